#pragma once

#include "engine/scene/Template.h"
#include "game/ui/store/StorePage.h"

namespace engine {
class ScrollSnap;
}

namespace game {

class StorePageItem;

/// The view of one store page: its groups side by side, with a dot for each.
class StoreScrollItem : public engine::Component {
public:
    engine::Ref<engine::ScrollSnap> scrollSnap;
    engine::Template pageItemPrefab, paginationTogglePrefab;
    std::shared_ptr<StorePage> page;
    std::vector<engine::Ref<StorePageItem>> groups;
    engine::Event<StoreScrollItem&> OnPanelGroupChanged;
    engine::Event<StoreItem&> OnStoreItemSelected;

    static void Describe(engine::Fields<StoreScrollItem>& f);

    void Initialize(std::shared_ptr<StorePage> storePage);
    void RefreshSelection();
    /// Null on a page without groups.
    StorePageItem* CurrentGroup() const;
};

}  // namespace game
