/*
 * Declares the panel that takes the player from the reward offer to the leaderboard. Its
 * references are the scene parts that Describe lists by name. Of the two counts, levelGoldCount is
 * worked out when the panel is shown, while levelLiveCount comes from outside, through
 * SetLevelLiveCount or the event raised just before the board starts.
 */
#pragma once

#include "game/ui/panels/UIPanel.h"

namespace engine {
class Text;
}

namespace widgets {
class CurrencyHudWidget;
class NoThanksButton;
class UIParticleEffect;
}  // namespace widgets

namespace game {

class CharacterProgressPanel;
class Leaderboard;
class PointMultiplyChart;

/// After a won level: the unlock bar and the multiplier offer, then the reward, then the leaderboard.
class FinishSuccessPanel : public UIPanel {
public:
    engine::Ref<PointMultiplyChart> pointMultiplyChart;
    engine::Ref<Leaderboard> leaderBoard;
    engine::Ref<CharacterProgressPanel> progressionPanel;
    engine::Ref<engine::CanvasGroup> completePanel, leaderBoardPanel;
    engine::Ref<engine::Node> angelLevelCompletedIcon, angelLocalizedLevelCompleted;
    engine::Ref<widgets::NoThanksButton> noThanksButton;
    engine::Ref<engine::Node> moneyTextRectTransform;  // where the coins start
    engine::Ref<engine::Text> moneyText, rewardText, getText;
    engine::Ref<widgets::UIParticleEffect> confettiEffect;
    engine::Ref<widgets::CurrencyHudWidget> currencyPanel;
    // The gold before multiplying, at least 10 once the panel has been shown.
    int levelGoldCount = 0;
    int levelLiveCount = 0;
    engine::Event<> DemandPlayerLiveCountInLevel;  // the listener sets `levelLiveCount`

    static void Describe(engine::Fields<FinishSuccessPanel>& f);

    void OnCreate() override;
    void OnUpdate() override;

    void SetLevelLiveCount(int liveCount) { levelLiveCount = liveCount; }
    void ShowCompletePanel();
    virtual void HideCompletePanel();
    void ShowLeaderBoard();
    void HideLeaderBoard();

private:
    void OnShowPanel() override;
    void OnHidePanel() override;
    void ActiveFinishPanel();
    void SetDecorationsShown(bool shown);
    void GetMultiplyReward(int multiply);
    void CompleteFinishPanel();

    // True from the showing until the pin stops, the reward is claimed or the panel hides;
    // meanwhile OnUpdate keeps the reward text up to date.
    bool _isMultiplierActive = false;
};

}  // namespace game
