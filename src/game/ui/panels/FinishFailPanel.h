#pragma once

#include "game/ui/panels/UIPanel.h"

namespace engine {
class Button;
}

namespace widgets {
class CountdownClockWidget;
}

namespace game {

/// After a lost level: go on from the checkpoint for a rewarded video, or retry, which the countdown does by itself.
class FinishFailPanel : public UIPanel {
public:
    engine::Ref<engine::Node> checkPointPanel;
    engine::Ref<engine::Node> controlPanel, skipPanel;  // optional other layouts, which are switched off
    engine::Ref<engine::Button> checkPointContinue, checkPointRetry;
    engine::Ref<widgets::CountdownClockWidget> clock;
    float countDownTime = 8;  // seconds of game time

    static void Describe(engine::Fields<FinishFailPanel>& f);

private:
    void OnInitialize() override;
    void OnShowPanel() override;
    void NoAdsButtonClicked();
    void OnCountDownCompleted();
    void RewardedButtonClicked();
    void OnRewardedVideoResult(bool isRewarded);

    bool _isNeedCountDown = false;
};

}  // namespace game
