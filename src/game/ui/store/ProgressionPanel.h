#pragma once

#include "game/ui/panels/UIPanel.h"

namespace engine {
class Button;
}

namespace widgets {
class NoThanksButton;
class UIParticleEffect;
}  // namespace widgets

namespace game {

class AutoAnimation;
class UnlockProgressUI;
struct CustomizableItemData;

/// Fills toward the store's next progress item, and offers it for a rewarded video. No screen shows it at present.
class ProgressionPanel : public UIPanel {
public:
    engine::Ref<UnlockProgressUI> progressWidget;
    engine::Ref<engine::Button> claimButton, continueButton, noThanksButton;
    engine::Ref<widgets::NoThanksButton> noThanksWidget;
    engine::Ref<widgets::UIParticleEffect> confettiEffect;
    engine::Ref<AutoAnimation> unlockAnimation;
    float unlockPercent = 6;  // added by each showing

    static void Describe(engine::Fields<ProgressionPanel>& f);

    void OnStart() override;
    /// Takes the item to work toward; false when none is left.
    bool ProgressionActive();

private:
    void OnShowPanel() override;
    void SetOfferShown(bool shown);
    void OpenButtons();
    void ClaimItem();
    void Continue();
    void FinishAfter(float realSeconds);
    static void Finish();

    CustomizableItemData* _item = nullptr;
    bool _isFull = false;
};

}  // namespace game
