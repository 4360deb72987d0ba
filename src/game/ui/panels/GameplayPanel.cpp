/*
 * Drives the HUD of a run: the gold counter, the flight hint and the viewer counter, whose value
 * is a live count times a saved multiplier. During the run, updates set _liveCountOnLevel and pass
 * it to the widget, at a door spread over physics steps. At the finish a routine takes the counter
 * over, counts it down from _liveCountOnLevel while it follows the player, and hides it; ClearLive
 * brings it back on the next show. _doorCount and _finishCount hold the running routines, so that
 * a newer update can stop an older one.
 */
#include "game/ui/panels/GameplayPanel.h"

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/panels/TiktokLiveController.h"
#include "utility/input/InputHandler.h"
#include "widgets/CurrencyHudWidget.h"

namespace game {
namespace {

constexpr char kLiveMultiplierKey[] = "LevelStartingLiveCountUI";
constexpr char kTutorialShownKey[] = "TutorialShownCount";
constexpr int kEmojiGold = 10;
constexpr int kEmojiCoins = 5;
constexpr float kCounterFollowSpeed = 7;  // a second
constexpr float kRugCountSeconds = 2.1f;
constexpr int kRugBursts = 18;
constexpr float kRugBurstInterval = 0.1f;

}  // namespace

void GameplayPanel::Describe(engine::Fields<GameplayPanel>& f) {
    f.Base<UIPanel>();
    f("tiktokLiveController", &GameplayPanel::tiktokLiveController);
    f("currencyHudWidget", &GameplayPanel::currencyHudWidget)("liveHudWidget", &GameplayPanel::liveHudWidget);
    f("particleHudWidget", &GameplayPanel::particleHudWidget)("particleContainer", &GameplayPanel::particleContainer);
    f("levelText", &GameplayPanel::levelText)("tapToFlyTutorial", &GameplayPanel::tapToFlyTutorial);
    f("minusAnimOnLive", &GameplayPanel::minusAnimOnLive)("plusAnimOnLive", &GameplayPanel::plusAnimOnLive);
    f("recordLight", &GameplayPanel::recordLight)("chooseDoorInfo", &GameplayPanel::chooseDoorInfo);
    f("main", &GameplayPanel::main);
    f("levelInitialMultiplierForUILive", &GameplayPanel::levelInitialMultiplierForUILive);
    f("minTimeToHold", &GameplayPanel::minTimeToHold)("maxTutorialShownCount", &GameplayPanel::maxTutorialShownCount);
}

void GameplayPanel::OnStart() {
    // The place to which ClearLive returns the counter after a finish has moved it.
    _defaultHudPosition = liveHudWidget->node().LocalPosition();
    tiktokLiveController->OnLiveEmojiPopped.Subscribe(this, &GameplayPanel::GetCurrency);
    _tutorialShownCount = engine::Prefs().GetInt(kTutorialShownKey);
}

void GameplayPanel::OnUpdate() {
    if (!_isTutorialActive) return;
    const double now = engine::Time().now;
    if (!utility::InputHandler::GetMouseButton()) {
        // Without a press the start of the hold keeps moving up to the present, so only an
        // unbroken hold counts. With a limit of 1 second, letting go after 0.9 starts the time
        // over.
        _currentTimeToHold = now;
    } else if (now - _currentTimeToHold > minTimeToHold) {
        SetTutorialActive(false);
    }
}

void GameplayPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    ClearLive();  // a restart at the checkpoint does not pass the menu
    recordLight->SetActive(true);
    SetTutorialActive(false);
    currencyHudWidget->node().SetActive(true);
    LoadMultiplier();
}

void GameplayPanel::OnHidePanel() {
    UIPanel::OnHidePanel();
    SetTutorialActive(false);
    chooseDoorInfo->SetActive(false);
    currencyHudWidget->node().SetActive(true);
    // The saved multiplier is read again before the raise, so the step is added to the stored
    // value: a stored 4 is saved as 5 after a win.
    LoadMultiplier();
    // Adding in double keeps the sum from overflowing an int before it is converted.
    if (isLevelUp) levelInitialMultiplierForUILive = engine::ToInt(levelInitialMultiplierForUILive + 1.0);
    // The flag is left true after each hide, so a later hide raises the multiplier unless
    // GameplayFinished(false) came before it.
    isLevelUp = true;
    engine::Prefs().SetInt(kLiveMultiplierKey, levelInitialMultiplierForUILive);
}

void GameplayPanel::LoadMultiplier() {
    const int stored = engine::Prefs().GetInt(kLiveMultiplierKey);
    // Zero or less is not taken over, because as a factor it would turn the viewer counts to zero
    // or below.
    if (stored > 0) levelInitialMultiplierForUILive = stored;
}

void GameplayPanel::StartLive(bool isSuccess) {
    _isGoodDoor = isSuccess;
    tiktokLiveController->StartLive(isSuccess);
}

void GameplayPanel::StopLive() { tiktokLiveController->StopLive(); }

void GameplayPanel::UpdateLevel(int levelCount) {
    levelText->text = fmt::format("Day {}", levelCount);
    StopLive();
}

void GameplayPanel::EnteredChooseDoor() { chooseDoorInfo->SetActive(false); }

void GameplayPanel::SetTutorialActive(bool active) {
    _isTutorialActive = active;
    tapToFlyTutorial->SetActive(active);
}

void GameplayPanel::AddCurrency(int count, engine::Vec3 worldPos, int particleCount) {
    // With no particles there is nothing to launch, so worldPos is not used.
    if (particleCount <= 0) return currencyHudWidget->AddCurrencyWithTextAnimation(count);
    currencyHudWidget->AddCurrencyWithAnimation(count, engine::Vec2(main->WorldToScreen(worldPos)), 1, particleCount);
}

void GameplayPanel::SetCurrency(float amount) { currencyHudWidget->SetCurrencyAmount(engine::ToInt(amount)); }

void GameplayPanel::GetCurrency(engine::Vec2 emojiPosition) {
    // Emoji popped after a bad door earn nothing. After a good one the same ten gold go to the
    // counter, to the player's gold and to the sum kept for this level, which must stay in step.
    if (!_isGoodDoor) return;
    currencyHudWidget->AddCurrencyWithAnimation(kEmojiGold, emojiPosition, 1, kEmojiCoins);
    ChangeGold(kEmojiGold);
    GameManager->AddGameplayGoldCount(kEmojiGold);
}

void GameplayPanel::AddLive(float count) {
    StopDoorCount();
    // Here count is the new total and not an increment; the multiplied result replaces the old
    // value.
    _liveCountOnLevel = engine::ToInt(static_cast<float>(levelInitialMultiplierForUILive) * count);
    // The widget wants a difference. It is measured from the amount the widget is heading for, so
    // an animation still under way is not counted twice: multiplier 3 and count 20 make 60, and a
    // widget heading for 45 gets 15.
    liveHudWidget->AddCurrencyWithTextAnimation(_liveCountOnLevel - liveHudWidget->TargetAmount());
}

void GameplayPanel::SetLive(float count) {
    StopDoorCount();
    // The count is made whole before it is multiplied, whereas AddLive multiplies first, so the
    // two can differ for a count with a fraction.
    _liveCountOnLevel = engine::ToInt(static_cast<double>(levelInitialMultiplierForUILive) * engine::ToInt(count));
    liveHudWidget->SetCurrencyAmount(_liveCountOnLevel);
}

void GameplayPanel::ChangeLiveWhileDoor(int targetValueDiff, float animTime) {
    StopDoorCount();
    _doorCount = Run(LostLiveOnDoor(targetValueDiff, animTime));
}

engine::Routine GameplayPanel::LostLiveOnDoor(int targetLiveDiff, float animTime) {
    const double from = liveHudWidget->CurrencyAmount();
    const double diff = static_cast<double>(targetLiveDiff) * levelInitialMultiplierForUILive;
    // The end value is settled before the first step, so LiveCountOnLevel does not wait for the
    // animation. It stops at zero: 12 viewers, a difference of -5 and a multiplier of 3 would give
    // -3, which becomes 0.
    _liveCountOnLevel = std::max(0, engine::ToInt(_liveCountOnLevel + diff));
    const engine::Ref<engine::Node> sign = diff < 0 ? minusAnimOnLive : plusAnimOnLive;
    sign->SetActive(true);
    // At least one step, so that a time of zero still reaches the target and the division below is
    // never by zero.
    const int steps = std::max(1, engine::ToInt(std::round(animTime / engine::FrameClock::kPhysicsStep)));
    for (int step = 1; step <= steps; ++step) {
        // From 60 to 30 in 10 steps, the first write is 57 and the last is exactly 30. Because
        // from is a double, the division keeps its fraction.
        liveHudWidget->SetCurrencyAmount(engine::ToInt(from + (_liveCountOnLevel - from) * step / steps));
        co_await engine::NextPhysicsStep();
    }
    sign->SetActive(false);
}

void GameplayPanel::StopDoorCount() {
    // A routine stopped halfway never reaches the line that hides its sign, so both signs are
    // hidden here.
    _doorCount.Stop();
    minusAnimOnLive->SetActive(false);
    plusAnimOnLive->SetActive(false);
}

void GameplayPanel::ClearLive() {
    // The routine and the tweens must end before the counter is reset, or they would go on moving
    // and scaling it. The text pulse repeats forever and ends only when killed.
    _finishCount.Stop();
    _textTween.Kill();
    _hudTween.Kill();
    engine::Node& counter = liveHudWidget->node();
    counter.SetLocalPosition(_defaultHudPosition);
    counter.SetLocalScale(1);
    counter.SetActive(true);
    liveHudWidget->poppedTransform->SetLocalScale(1);
    levelText->node().SetActive(true);
}

void GameplayPanel::FollowPlayer(engine::Node& player, float topY) {
    if (_tutorialShownCount < maxTutorialShownCount) {
        SetTutorialActive(true);
        // The hold is timed from this moment. An old start time would dismiss the hint at once if
        // the player is already pressing.
        _currentTimeToHold = engine::Time().now;
        // The showing is saved as soon as it begins, so it counts even if the run is broken off.
        engine::Prefs().SetInt(kTutorialShownKey, ++_tutorialShownCount);
    }
    levelText->node().SetActive(false);
    _finishCount.Stop();
    _finishCount = Run(LostLiveOnFinish(topY, player));
}

void GameplayPanel::ClearFollower(engine::Node& player, engine::Node& rulo) {
    levelText->node().SetActive(false);
    _finishCount.Stop();
    _finishCount = Run(ClearLiveOnFinish(player));
    Run(BurstRuloParticle(rulo));
}

engine::Routine GameplayPanel::LostLiveOnFinish(float topY, engine::Ref<engine::Node> target) {
    recordLight->SetActive(false);
    const float start = static_cast<float>(_liveCountOnLevel);
    PulseCounterText(1.2f, 1.25f);
    while (target->Position().y > 0.1f) {
        const engine::Vec3 position = target->Position();
        // The number follows the height: with 300 viewers and a topY of 20, a player at height 5
        // shows 75K. The loop ends just above the ground, at 0.1.
        ShowCounterAt(start * position.y / topY, position + engine::Vec3(-0.5f, 6.1f, 0));
        co_await engine::EndOfFrame();
    }
    HideCounter();
}

engine::Routine GameplayPanel::ClearLiveOnFinish(engine::Ref<engine::Node> target) {
    const float start = static_cast<float>(_liveCountOnLevel);
    PulseCounterText(1, 1.3f);
    _hudTween = liveHudWidget->node().TweenScale(1.25f, 1);
    // This countdown follows time instead of height: with 1.05 of the 2.1 seconds left, half the
    // viewers are shown.
    for (float left = kRugCountSeconds; left > 0; left -= engine::Time().delta) {
        const engine::Vec3 above = target->Position() + 3.8f * engine::kUp - 0.5f * target->Right();
        ShowCounterAt(start * left / kRugCountSeconds, above);
        co_await engine::EndOfFrame();
    }
    HideCounter();
}

engine::Routine GameplayPanel::BurstRuloParticle(engine::Ref<engine::Node> rulo) {
    // Eighteen bursts 0.1 seconds apart take about 1.8 seconds, a little less than the countdown
    // that runs beside them.
    for (int burst = 0; burst < kRugBursts; ++burst) {
        // The source is placed again for each burst, because the node it follows may have moved
        // since the last one.
        particleContainer->SetPosition(WorldToUISpace(rulo->Position() + 1.75f * engine::kUp));
        particleHudWidget->AddCurrencyWithAnimation(1, engine::Screen().size * engine::Vec2(0.5f, 0.9f), 1, 0);
        co_await engine::Seconds(kRugBurstInterval);
    }
}

void GameplayPanel::PulseCounterText(float from, float to) {
    // The widget's own count would write over the countdown.
    liveHudWidget->SetCurrencyAmount(_liveCountOnLevel);
    _textTween.Kill();
    liveHudWidget->poppedTransform->SetLocalScale(from);
    _textTween = liveHudWidget->poppedTransform->TweenScale(to, 0.2f).Yoyo(engine::Tween::kForever);
}

void GameplayPanel::ShowCounterAt(float viewers, engine::Vec3 worldPos) {
    liveHudWidget->currencyAmountText->text = fmt::format("{}K", engine::ToInt(viewers));
    engine::Node& counter = liveHudWidget->node();
    // Each frame covers a share of the way that is left, so the counter trails its target
    // smoothly: a frame of 0.02 seconds closes 14 percent of the gap.
    const float share = engine::Time().delta * kCounterFollowSpeed;
    counter.SetPosition(engine::Lerp(counter.Position(), WorldToUISpace(worldPos), share));
}

void GameplayPanel::HideCounter() {
    liveHudWidget->SetCurrencyAmount(0);
    liveHudWidget->node().SetActive(false);
    SetTutorialActive(false);
}

engine::Vec3 GameplayPanel::WorldToUISpace(engine::Vec3 worldPos) const {
    // The depth is dropped, so the result lies at z = 0.
    return {engine::Vec2(main->WorldToScreen(worldPos)), 0};
}

}  // namespace game
