/*
 * Fills a tile with a picture and turns a press into an event carrying the index given to Init, so
 * the tile needs no knowledge of its variant.
 */
#include "game/ui/home/HomeUpgradeItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void HomeUpgradeItem::Describe(engine::Fields<HomeUpgradeItem>& f) {
    f("itemVisual", &HomeUpgradeItem::itemVisual)("upgradeButton", &HomeUpgradeItem::upgradeButton);
    f("notification", &HomeUpgradeItem::notification)("border", &HomeUpgradeItem::border);
}

void HomeUpgradeItem::Init(std::shared_ptr<engine::Sprite> sprite, int index) {
    itemVisual->sprite = std::move(sprite);
    upgradeButton->OnClick.Subscribe(this, [this, index] { ItemClicked(index); });
}

}  // namespace game
