/*
 * Lays out one store page as a row of group grids with pagination dots, and passes clicks and
 * scrolling on to its owner. Initialize fills `page` and `groups`, on which the other methods
 * rely.
 */
#include "game/ui/store/StoreScrollItem.h"

#include "engine/ui/ScrollSnap.h"
#include "game/ui/store/StoreItem.h"
#include "game/ui/store/StorePageItem.h"

namespace game {

void StoreScrollItem::Describe(engine::Fields<StoreScrollItem>& f) {
    f("scrollSnap", &StoreScrollItem::scrollSnap)("pageItemPrefab", &StoreScrollItem::pageItemPrefab);
    f("paginationTogglePrefab", &StoreScrollItem::paginationTogglePrefab);
}

void StoreScrollItem::Initialize(std::shared_ptr<StorePage> storePage) {
    constexpr float kDotSpacing = 60;  // canvas units
    page = std::move(storePage);
    scrollSnap->OnPanelChanged.Subscribe(this, [this] { OnPanelGroupChanged(*this); });

    engine::Node& dots = *scrollSnap->pagination;
    for (const StoreItemGroup& itemGroup : page->storeItemGroups) {
        const float x = kDotSpacing * static_cast<float>(groups.size());
        // `groups` does not hold the new grid yet, so the first dot is at 0. Moving the parent
        // back by half the width keeps the row centred: three dots at 0, 60 and 120 under a parent
        // at -60 appear at -60, 0 and 60.
        paginationTogglePrefab.Instantiate(&dots).SetLocalPosition(engine::Axis::X, x);
        dots.SetLocalPosition(engine::Axis::X, -x / 2);

        engine::Node& grid = pageItemPrefab.Instantiate(scrollSnap->content.Get());
        StorePageItem& group = *groups.emplace_back(grid.Get<StorePageItem>());
        group.Initialize(itemGroup);
        group.OnStoreItemClicked.Subscribe(this, [this](StoreItem& tile) {
            // Set before the event, so that listeners already find the new selection in the page.
            page->SelectedItemId = tile.CustomizableData->id;
            OnStoreItemSelected(tile);
        });
    }
}

void StoreScrollItem::RefreshSelection() {
    for (const auto& group : groups) group->SetSelectedStoreItem();
}

StorePageItem* StoreScrollItem::CurrentGroup() const {
    return groups.empty() ? nullptr : groups.at(scrollSnap->TargetPanel()).Get();
}

}  // namespace game
