/*
 * Drives the runner's floating display from the events of its PlayerManager. A collected live
 * refreshes the progress bar and starts a pop, a short number that moves, swells and fades. The
 * gain and loss pops share one start height and one reset routine, which is run before each new
 * pop and again when a fade ends. _isComboActive decides whether pops may start at all.
 */
#include "game/ui/panels/PlayerUI.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerManager.h"

namespace game {

void PlayerProgressBar::Describe(engine::Fields<PlayerProgressBar>& f) {
    f("filledImage", &PlayerProgressBar::filledImage);
}

void PlayerProgressBar::UpdateProgressBar(float percent) { filledImage->fillAmount = engine::Clamp01(percent); }

void PlayerUI::Describe(engine::Fields<PlayerUI>& f) {
    f("playerManager", &PlayerUI::playerManager)("playerBar", &PlayerUI::playerBar)("nickname", &PlayerUI::nickname);
    f("goodComboTransform", &PlayerUI::goodComboTransform)("goodComboText", &PlayerUI::goodComboText);
    f("badComboTransform", &PlayerUI::badComboTransform)("badComboText", &PlayerUI::badComboText);
    f("comboYDistance", &PlayerUI::comboYDistance)("comboMaxScale", &PlayerUI::comboMaxScale);
    f("comboPopEase", &PlayerUI::comboPopEase)("comboMaxDuration", &PlayerUI::comboMaxDuration);
}

void PlayerUI::OnCreate() {
    // Has to be settled before the subscriptions below, which go through it.
    if (!playerManager) playerManager = node().GetInParents<PlayerManager>();
    playerManager->OnLiveCollected.Subscribe(this, [this](float value) {
        ProgressBarUpdate();
        PopCollectableAnim(value);
    });
    playerManager->OnGetNickname.Subscribe(this, &PlayerUI::SetNickname);
    playerManager->StagesCompleted.Subscribe(this, &PlayerUI::ClosePlayerUI);
    // The colours are taken before any fade has run, since ResetPop uses them to bring back the
    // alpha.
    _good = {goodComboTransform, goodComboText, goodComboText->color};
    _bad = {badComboTransform, badComboText, badComboText->color};
    // The loss pop's height serves as the start for both pops.
    _comboInitialPosY = badComboTransform->LocalPosition().y;
}

void PlayerUI::SetOpen(bool open) {
    playerBar->node().SetActive(open);
    nickname->node().SetActive(open);
    _isComboActive = open;
}

void PlayerUI::OpenProgressBar() { playerBar->node().SetActive(true); }

void PlayerUI::CloseProgressBar() { playerBar->node().SetActive(false); }

void PlayerUI::SetProgressBar(float percent) { playerBar->UpdateProgressBar(percent); }

void PlayerUI::GameplayStart() {
    nickname->node().SetActive(true);
    ProgressBarUpdate();
}

void PlayerUI::ProgressBarUpdate() {
    // The share of the current level's span that is already covered: 30 of 120 lives gives 0.25.
    // UpdateProgressBar limits it to 0..1.
    SetProgressBar(playerManager->GetCurrentLiveCountDiffer() / playerManager->GetThresholdDiffer());
}

void PlayerUI::SetNickname(const std::string& nick) { nickname->text = nick; }

void PlayerUI::ResetUI() {
    ResetPops();
    SetOpen(false);
    playerBar->ResetProgressBar();
    // SetOpen(false) has just blocked the pops, so they are allowed again here, while the bar and
    // nickname stay hidden.
    _isComboActive = true;
}

void PlayerUI::PopCollectableAnim(float value) {
    if (!_isComboActive) return;
    // Clears a pop that is still running, so that two never overlap and each starts from the same
    // height, scale and colour.
    ResetPops();
    // Zero counts as a loss.
    const bool isGood = value > 0;
    // A reference to a member, so the tween callbacks can still use it after this method has
    // returned.
    const ComboPop& pop = isGood ? _good : _bad;
    pop.transform->SetActive(true);
    pop.text->text = engine::FormatNumber(std::abs(value));

    // With a distance of 60, a gain climbs 60 and a loss sinks 120.
    const float rise = isGood ? comboYDistance : -2 * comboYDistance;
    pop.transform->TweenPosition(engine::Axis::Y, _comboInitialPosY + rise, comboMaxDuration, engine::Space::Local);
    // With a duration of 0.6 s, it grows for 0.18 s and shrinks for 0.54 s, ending together with
    // the 0.72 s fade.
    pop.transform->TweenScale(comboMaxScale, 0.3f * comboMaxDuration)
        .WithEase(comboPopEase)
        .OnComplete(this,
                    [this, &pop] { pop.transform->TweenScale(1, 0.9f * comboMaxDuration).WithEase(comboPopEase); });
    pop.text->TweenAlpha(0, 1.2f * comboMaxDuration).WithEase(engine::Ease::InQuart).OnComplete(this, [this, &pop] {
        ResetPop(pop);
    });
}

void PlayerUI::ResetPop(const ComboPop& pop) {
    // Tweens go first, or one still running could overwrite the values restored below.
    pop.transform->KillTweens();
    pop.transform->SetLocalPosition(engine::Axis::Y, _comboInitialPosY);
    pop.transform->SetLocalScale(1);
    pop.transform->SetActive(false);
    pop.text->KillTweens();
    pop.text->color = pop.color;
}

void PlayerUI::ResetPops() {
    ResetPop(_good);
    ResetPop(_bad);
}

}  // namespace game
