/*
 * Moves the store's progress item forward by a step at each showing and, once it is full, offers
 * it for a rewarded video. ProgressionActive has to run before the panel is shown, since it
 * fetches the item that the other methods use. OnShowPanel starts the fill, its end calls
 * OpenButtons, and from there a claim, a refusal or a short wait leads to Finish.
 */
#include "game/ui/store/ProgressionPanel.h"

#include "MarketingSDK/Core/MarketingSDK.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/presentation/AutoAnimation.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/progress/UnlockProgressUI.h"
#include "game/ui/store/CharacterItemData.h"
#include "game/ui/store/StoreManager.h"
#include "widgets/NoThanksButton.h"
#include "widgets/UIParticleEffect.h"

namespace game {

void ProgressionPanel::Describe(engine::Fields<ProgressionPanel>& f) {
    using Self = ProgressionPanel;
    f.Base<UIPanel>();
    f("progressWidget", &Self::progressWidget)("claimButton", &Self::claimButton);
    f("continueButton", &Self::continueButton)("noThanksButton", &Self::noThanksButton);
    f("noThanksWidget", &Self::noThanksWidget)("confettiEffect", &Self::confettiEffect);
    f("unlockAnimation", &Self::unlockAnimation)("unlockPercent", &Self::unlockPercent);
}

void ProgressionPanel::OnStart() {
    claimButton->OnClick.Subscribe(this, &ProgressionPanel::ClaimItem);
    continueButton->OnClick.Subscribe(this, &ProgressionPanel::Continue);
    noThanksButton->OnClick.Subscribe(this, &ProgressionPanel::Continue);
    progressWidget->OnTimedFillFinished.Subscribe(this, &ProgressionPanel::OpenButtons);
}

bool ProgressionPanel::ProgressionActive() {
    _item = StoreManager::instance->GetProgressItem(CharacterItemData::kTypeName);
    return _item != nullptr;
}

void ProgressionPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    SetOfferShown(false);
    continueButton->node().SetActive(false);
    if (const auto* character = dynamic_cast<CharacterItemData*>(_item)) {
        progressWidget->SetSprite(character->progressVisual, character->backgroundVisual);
    }

    const float before = engine::Shared<StoreSave>().ProgressPercent;
    progressWidget->SetFill(before / 100, true);
    const float fraction = engine::Clamp01((before + unlockPercent) / 100);
    // The margin lets a sum that rounding leaves just under 1 count as full. 94 plus 6 is full,
    // while 42 plus 6 gives 0.48 and is stored as 48.
    _isFull = 1 - fraction < 0.01f;
    // A full bar isn't stored: from 96 the save keeps 96 until ProgressCompleted clears it, so a
    // claim that brings no reward leaves the offer due at the next showing.
    if (!_isFull) StoreManager::instance->SaveForPercent(fraction * 100);
    progressWidget->SetFill(fraction, false);
}

void ProgressionPanel::SetOfferShown(bool shown) {
    claimButton->node().SetActive(shown);
    noThanksButton->node().SetActive(shown);
}

void ProgressionPanel::OpenButtons() {
    if (!_isFull || !_item) return FinishAfter(1);
    SetOfferShown(true);
    noThanksWidget->PlayFadeIn();
}

void ProgressionPanel::ClaimItem() {
    // Hidden first, so the buttons can't be pressed again while the video is awaited.
    SetOfferShown(false);
    if (!marketing::MarketingSDK::Ads().IsRewardedAvailable()) return Finish();
    ShowRewarded(this, "Progression", "progression_panel", [this](bool isRewarded) {
        if (!isRewarded) return Finish();
        StoreManager::instance->UnlockProgressItem(*_item);
        confettiEffect->Play();
        unlockAnimation->Play();
        StoreManager::instance->ProgressCompleted();
        FinishAfter(3);
    });
}

void ProgressionPanel::Continue() {
    SetOfferShown(false);
    // Refusing ends the item's turn: it stays locked, goes to the back of progressChar, and the
    // percent returns to 0.
    StoreManager::instance->ProgressCompleted();
    Finish();
}

void ProgressionPanel::FinishAfter(float realSeconds) { Delay(realSeconds, Finish, engine::Clock::Real); }

void ProgressionPanel::Finish() { game::GameManager::Instance->FullyFinishGameplay(); }

}  // namespace game
