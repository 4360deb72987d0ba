/*
 * Shows how far a won level has brought the next character, and unlocks it once the bar is full.
 * Showing the panel stores the new percent and then starts the fill; the unlock waits for the
 * widget's OnTimedFillFinished, to which OnStart subscribes. With no character left, the panel
 * turns to its "Coming Soon" state and starts no fill.
 */
#include "game/ui/progress/CharacterProgressPanel.h"

#include "engine/ui/Text.h"
#include "game/presentation/AutoAnimation.h"
#include "game/ui/progress/CharacterProgressManager.h"
#include "game/ui/progress/UnlockProgressUI.h"
#include "widgets/UIParticleEffect.h"

namespace game {

void CharacterProgressPanel::Describe(engine::Fields<CharacterProgressPanel>& f) {
    using Self = CharacterProgressPanel;
    f.Base<UIPanel>();
    f("progressWidget", &Self::progressWidget)("confettiEffect", &Self::confettiEffect);
    f("unlockAnimation", &Self::unlockAnimation)("characterTitle", &Self::characterTitle);
    f("comingSoonSprite", &Self::comingSoonSprite)("unlockedBanner", &Self::unlockedBanner);
}

void CharacterProgressPanel::OnStart() {
    progressWidget->OnTimedFillFinished.Subscribe(this, &CharacterProgressPanel::OpenButtons);
}

bool CharacterProgressPanel::HasEnemyProgressItem() const {
    return CharacterProgressManager::instance->GetProgressionCharacter() != nullptr;
}

void CharacterProgressPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    unlockedBanner->SetActive(false);
    CharacterProgressManager& manager = *CharacterProgressManager::instance;
    const auto character = manager.GetProgressionCharacter();
    if (!character) return NoProgressCharacterLeft();

    progressWidget->SetSprite(character->progressVisual, character->backgroundVisual);
    characterTitle->text = character->characterName;
    const float before = manager.GetProgressPercent();
    progressWidget->SetFill(before / 100, true);
    // The sum is held within 0 to 100, so a surplus isn't carried over: 90 plus 25 gives 100,
    // while 40 plus 25 gives 65 and a fill of 0.65.
    _percent = std::clamp(engine::ToInt(before) + manager.GetUnitProgressPercentForCurrentCharacter(), 0, 100);
    // Stored before the bar moves, so leaving during the fill doesn't lose the step.
    manager.SaveForPercent(_percent);
    progressWidget->SetFill(static_cast<float>(_percent) / 100, false);
}

void CharacterProgressPanel::NoProgressCharacterLeft() {
    progressWidget->node().SetActive(false);
    CharacterProgressManager::instance->HasNoCharacterLeft();
    characterTitle->text = "Coming Soon";
    comingSoonSprite->SetActive(true);
}

void CharacterProgressPanel::OpenButtons() {
    // The event also comes for a bar that stops short, such as at 65.
    if (_percent < 100) return;
    CharacterProgressManager::instance->UnlockCharacter();
    unlockAnimation->Play();
    confettiEffect->Play();
    unlockedBanner->SetActive(true);
}

}  // namespace game
