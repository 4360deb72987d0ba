/*
 * Runs the screen after a won level in two stages: the gold offer with its moving multiplier, then
 * the leaderboard. ActiveFinishPanel sets up the first stage, OnUpdate keeps the reward figure in
 * step with the chart until the pin stops, and GetMultiplyReward pays out and schedules the change
 * to the second. When the leaderboard reports that it is done, the game manager is told to finish
 * the level. The figures shown are built on levelGoldCount, which is fixed when the panel is
 * shown.
 */
#include "game/ui/panels/FinishSuccessPanel.h"

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/leaderboard/Leaderboard.h"
#include "game/ui/panels/PointMultiplyChart.h"
#include "game/ui/progress/CharacterProgressPanel.h"
#include "widgets/CurrencyHudWidget.h"
#include "widgets/NoThanksButton.h"
#include "widgets/UIParticleEffect.h"

namespace game {
namespace {

constexpr int kLeastLevelGold = 10;
constexpr int kMostRewardCoins = 200;
constexpr float kRewardCountSeconds = 0.5f;
constexpr float kSecondsToLeaderboard = 3;

void ShowGoldFigure(engine::Text& text, int gold) { text.text = fmt::format("{}X", gold); }

}  // namespace

void FinishSuccessPanel::Describe(engine::Fields<FinishSuccessPanel>& f) {
    using Self = FinishSuccessPanel;
    f.Base<UIPanel>();
    f("pointMultiplyChart", &Self::pointMultiplyChart)("leaderBoard", &Self::leaderBoard);
    f("progressionPanel", &Self::progressionPanel);
    f("completePanel", &Self::completePanel)("leaderBoardPanel", &Self::leaderBoardPanel);
    f("angelLevelCompletedIcon", &Self::angelLevelCompletedIcon);
    f("angelLocalizedLevelCompleted", &Self::angelLocalizedLevelCompleted);
    f("noThanksButton", &Self::noThanksButton)("moneyTextRectTransform", &Self::moneyTextRectTransform);
    f("moneyText", &Self::moneyText)("rewardText", &Self::rewardText)("getText", &Self::getText);
    f("confettiEffect", &Self::confettiEffect)("currencyPanel", &Self::currencyPanel);
}

void FinishSuccessPanel::OnCreate() {
    pointMultiplyChart->MultiplyEarned.Subscribe(this, &FinishSuccessPanel::GetMultiplyReward);
    pointMultiplyChart->PinStopped.Subscribe(this, [this] { _isMultiplierActive = false; });
    leaderBoard->UpdateCompleted.Subscribe(this, &FinishSuccessPanel::CompleteFinishPanel);
}

void FinishSuccessPanel::OnUpdate() {
    if (!_isMultiplierActive) return;
    bool changed = false;
    const int multiplier = pointMultiplyChart->GetMultiplier(changed);
    // The text is formatted again only when the multiplier has changed, not on every frame.
    if (changed) ShowGoldFigure(*rewardText, multiplier * levelGoldCount);
}

void FinishSuccessPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    ActiveFinishPanel();
}

void FinishSuccessPanel::OnHidePanel() {
    UIPanel::OnHidePanel();
    // Running routines and tweens are ended before the parts are hidden, so that a reward count
    // cut short by the hide does not go on behind it.
    StopRoutines();
    KillTweens();
    confettiEffect->Stop();
    _isMultiplierActive = false;
    SetDecorationsShown(false);
    HideLeaderBoard();
    HideCompletePanel();
    progressionPanel->HidePanel();
}

void FinishSuccessPanel::ActiveFinishPanel() {
    progressionPanel->ShowPanel();
    ShowCompletePanel();
    HideLeaderBoard();
    confettiEffect->Play();

    // A level that brought 3 gold is still offered as 10, so a multiplier of 4 then pays 40.
    levelGoldCount = std::max(kLeastLevelGold, engine::ToInt(GameManager->GetLevelGoldCount()));
    ShowGoldFigure(*moneyText, levelGoldCount);
    ShowGoldFigure(*getText, levelGoldCount);
    ShowGoldFigure(*rewardText, pointMultiplyChart->GetMultiplier() * levelGoldCount);

    pointMultiplyChart->Activate();
    noThanksButton->PlayFadeIn();
    _isMultiplierActive = true;
    SetDecorationsShown(true);
    // The counter starts from the gold owned before the reward, since GetMultiplyReward pays it
    // out only later.
    currencyPanel->SetCurrencyAmount(Gold());
}

void FinishSuccessPanel::SetDecorationsShown(bool shown) {
    angelLevelCompletedIcon->SetActive(shown);
    angelLocalizedLevelCompleted->SetActive(shown);
    currencyPanel->node().SetActive(shown);
}

void FinishSuccessPanel::GetMultiplyReward(int multiply) {
    ShowGoldFigure(*rewardText, pointMultiplyChart->GetMultiplier() * levelGoldCount);
    _isMultiplierActive = false;
    const int total = multiply * levelGoldCount;
    // The gold is booked in full here; the count and the coins that follow only display it, so
    // hiding the panel halfway does not cost the player the reward.
    ChangeGold(total);

    // With 10 gold and a multiplier of 3 the text runs from 10X to 30X, and then 30 coins fly.
    // Above 200 gold the number of coins stays at 200, while the counter still gains the whole
    // total.
    engine::TweenValue(*this, static_cast<float>(levelGoldCount), static_cast<float>(total), kRewardCountSeconds,
                       [this](float value) { ShowGoldFigure(*moneyText, engine::ToInt(value)); })
        .OnComplete(this, [this, total] {
            const engine::Vec2 from(moneyTextRectTransform->Position());
            currencyPanel->AddCurrencyWithAnimation(total, from, 1, std::min(total, kMostRewardCoins));
        });
    const auto goOn = [this] {
        progressionPanel->HidePanel();
        HideCompletePanel();
        ShowLeaderBoard();
    };
    // The wait starts at the claim and not at the end of the count, so the count-up uses up part
    // of these three seconds.
    Delay(kSecondsToLeaderboard, goOn, engine::Clock::Real);
}

void FinishSuccessPanel::ShowCompletePanel() { completePanel->SetShown(true); }

void FinishSuccessPanel::HideCompletePanel() { completePanel->SetShown(false); }

void FinishSuccessPanel::ShowLeaderBoard() {
    leaderBoardPanel->SetShown(true);
    // Must come before the next line: the listener fills in levelLiveCount, and without this call
    // the board would get the value of an earlier level.
    DemandPlayerLiveCountInLevel();
    leaderBoard->ActivateBoard(levelLiveCount);
}

void FinishSuccessPanel::HideLeaderBoard() { leaderBoardPanel->SetShown(false); }

void FinishSuccessPanel::CompleteFinishPanel() { GameManager->FullyFinishGameplay(); }

}  // namespace game
