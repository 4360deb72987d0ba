/*
 * Declares the panel that fills a picture of the next character and unlocks it when full; the
 * lasting progress is in CharacterProgressManager, not here.
 */
#pragma once

#include "game/ui/panels/UIPanel.h"

namespace engine {
class Text;
}

namespace widgets {
class UIParticleEffect;
}

namespace game {

class AutoAnimation;
class UnlockProgressUI;

/// The success screen's way to the next character.
class CharacterProgressPanel : public UIPanel {
public:
    engine::Ref<UnlockProgressUI> progressWidget;
    engine::Ref<widgets::UIParticleEffect> confettiEffect;
    engine::Ref<AutoAnimation> unlockAnimation;
    engine::Ref<engine::Text> characterTitle;
    engine::Ref<engine::Node> comingSoonSprite;
    engine::Ref<engine::Node> unlockedBanner;

    static void Describe(engine::Fields<CharacterProgressPanel>& f);

    void OnStart() override;
    bool HasEnemyProgressItem() const;

private:
    void OnShowPanel() override;
    void NoProgressCharacterLeft();
    void OpenButtons();

    // Set by OnShowPanel and read by OpenButtons when the fill ends, on a scale of 0 to 100.
    int _percent = 0;  // that the bar is filling to
};

}  // namespace game
