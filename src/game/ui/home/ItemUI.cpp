/*
 * Shows a decoration's offer and passes presses on as events. HomeItem calls InitUI once and then
 * RefleshUI whenever the gold or the ownership changes.
 */
#include "game/ui/home/ItemUI.h"

#include "engine/camera/Camera.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardedVideo.h"

namespace game {

void ItemUI::Describe(engine::Fields<ItemUI>& f) {
    f("buyButton", &ItemUI::buyButton)("rewardButton", &ItemUI::rewardButton)("upgradeButton", &ItemUI::upgradeButton);
    f("buyText", &ItemUI::buyText)("objectIcon", &ItemUI::objectIcon)("objectIconCanvas", &ItemUI::objectIconCanvas);
}

void ItemUI::InitUI(engine::Ref<engine::Camera> homeCamera, std::shared_ptr<engine::Sprite> icon) {
    _homeCamera = homeCamera;
    objectIcon->sprite = std::move(icon);
    buyButton->OnClick.Subscribe(this, [this] { BuyClicked(); });
    rewardButton->OnClick.Subscribe(this, [this] {
        ShowRewarded(this, "HomeItem", "item_ui", [this](bool isRewarded) {
            // A video that earned nothing raises no event, so the item stays locked.
            if (isRewarded) RewardedCompleted();
        });
    });
}

void ItemUI::RefleshUI(bool isUnlocked, bool isBuyable, float cost) {
    // One button shows at a time: upgrade when unlocked, buy when locked with enough gold, and the
    // video otherwise.
    buyButton->node().SetActive(!isUnlocked && isBuyable);
    rewardButton->node().SetActive(!isUnlocked && !isBuyable);
    upgradeButton->node().SetActive(isUnlocked);
    objectIcon->node().SetActive(!isUnlocked);
    objectIconCanvas->node().SetActive(!isUnlocked);
    buyText->text = engine::FormatNumber(cost);
}

// Copies the camera's rotation, so the buttons keep facing the view while it turns.
void ItemUI::OnLateUpdate() { node().SetRotation(_homeCamera->node().Rotation()); }

}  // namespace game
