#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "game/ui/store/StorePage.h"

namespace game {

struct StoreSave {
    std::optional<std::vector<std::string>> UnlockedStoreItemIds{std::in_place};  // in unlock order
    std::optional<std::vector<std::string>> SelectedStoreItemIds{std::in_place};  // in page order
    std::optional<std::string> ProgressItemId;
    float ProgressPercent = 0;

    static void Describe(engine::Fields<StoreSave>& f);

    bool IsUnlocked(const std::string& id) const;
    bool IsSelected(const std::string& id) const;
};

/// The store's model: what is unlocked and what is selected. Every change is stored at once.
class StoreManager : public engine::Component {
public:
    struct StorePageInfo {
        std::string storeItemType;  // the TypeName of the page's items
        std::shared_ptr<StorePage> storePage;

        static void Describe(engine::Fields<StorePageInfo>& f);
    };

    static inline engine::Ref<StoreManager> instance;

    std::vector<StorePageInfo> storePageInfos;
    int storeFreeGoldAmount = 0;  // for a rewarded video
    StoreItemList progressItems, progressChar, coinCollectible;
    engine::Event<> OnStoreSaved, OnStoreLoaded;
    /// The tile is null until the store screen is built.
    engine::Event<StoreItem*> OnProgressItemUnlocked, OnStoreItemUnlocked, OnRewardedUnlocked;

    static void Describe(engine::Fields<StoreManager>& f);

    void OnCreate() override { instance = this; }
    void OnStart() override;

    void Initialize() { LoadStore(); }
    void LoadStore();
    void SaveStore();
    void UnlockStoreItem(const CustomizableItemData& item);
    void UnlockProgressItem(const CustomizableItemData& item);
    void SelectedItemChange(const CustomizableItemData& /*item*/) { SaveStore(); }
    void UnlockAllCharacters();
    void ClearStore();

    /// The selected item of the first page of that type, or null.
    CustomizableItemData* GetSelectedItem(std::string_view storeItemType) const;
    template <class Item>
    Item* GetSelectedItem() const {
        return dynamic_cast<Item*>(GetSelectedItem(Item::kTypeName));
    }
    /// Whether a page of that type has an unlocked item.
    bool CheckLockedItem(std::string_view storeItemType) const;

    // The item that is being earned by playing.
    CustomizableItemData* GetProgressItem(std::string_view storeItemType);
    CustomizableItemData* GetRandomLockedProgressItem();
    bool IsProgressItemsCollectedFully() const;
    void SaveForPercent(float percent);
    void ProgressCompleted();
    void ClearProgress();

private:
    void SetList();
    void LoadPage(StorePage& page);
    void StoreAndReload();
};

}  // namespace game
