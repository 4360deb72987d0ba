/*
 * Offers a way on after a lost level and lets a countdown decide when the player does not. Showing
 * the panel starts the clock and arms _isNeedCountDown; either button disarms it. The retry button
 * and the expired clock share one path, NoAdsButtonClicked, while the other button goes through a
 * rewarded video whose result comes back in OnRewardedVideoResult.
 */
#include "game/ui/panels/FinishFailPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/RewardedVideo.h"
#include "widgets/CountdownClockWidget.h"
#include "widgets/NoThanksButton.h"

namespace game {

void FinishFailPanel::Describe(engine::Fields<FinishFailPanel>& f) {
    f.Base<UIPanel>();
    f("checkPointPanel", &FinishFailPanel::checkPointPanel)("controlPanel", &FinishFailPanel::controlPanel);
    f("skipPanel", &FinishFailPanel::skipPanel)("checkPointContinue", &FinishFailPanel::checkPointContinue);
    f("checkPointRetry", &FinishFailPanel::checkPointRetry)("clock", &FinishFailPanel::clock);
    f("countDownTime", &FinishFailPanel::countDownTime);
}

void FinishFailPanel::OnInitialize() {
    for (const auto& layout : {controlPanel, skipPanel}) {
        if (layout) layout->SetActive(false);
    }
    checkPointPanel->SetActive(true);
    checkPointRetry->OnClick.Subscribe(this, &FinishFailPanel::NoAdsButtonClicked);
    checkPointContinue->OnClick.Subscribe(this, &FinishFailPanel::RewardedButtonClicked);
    clock->OnCountdownFinished.Subscribe(this, &FinishFailPanel::OnCountDownCompleted);
}

void FinishFailPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    clock->timerText->text = engine::FormatNumber(countDownTime);
    clock->StartCountdown(countDownTime);
    _isNeedCountDown = true;
    if (auto* decline = node().GetInChildren<widgets::NoThanksButton>()) decline->PlayFadeIn();
}

void FinishFailPanel::NoAdsButtonClicked() {
    _isNeedCountDown = false;
    GameManager->RetryGameplay(true);
}

void FinishFailPanel::OnCountDownCompleted() {
    // Nothing in this class stops the clock when a button is pressed or the panel hides, so its
    // end counts only while the flag is set and the panel is shown.
    if (_isNeedCountDown && IsShown()) NoAdsButtonClicked();
}

void FinishFailPanel::RewardedButtonClicked() {
    _isNeedCountDown = false;
    ShowRewarded(this, "FinishFailPanel", "finish_fail_panel", [this](bool earned) { OnRewardedVideoResult(earned); });
}

void FinishFailPanel::OnRewardedVideoResult(bool isRewarded) {
    // A video that earned nothing leaves the panel as it is, with the countdown already disarmed,
    // so the next step is again a button press.
    if (isRewarded) GameManager->RestartOnCheckPoint();
}

}  // namespace game
