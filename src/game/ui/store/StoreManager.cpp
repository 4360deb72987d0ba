/*
 * Keeps the shared StoreSave and the items of the store pages in agreement. Changes go into the
 * save first; StoreAndReload then writes it out and runs LoadStore, which sets the items' flags
 * and the pages' selection from it again. The progress methods choose the item being earned, store
 * its percent and, when its turn is over, move it back in the queue. The item lists share their
 * objects with the pages, so a flag set through one shows in the other.
 */
#include "game/ui/store/StoreManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/ui/store/CharacterItemData.h"
#include "game/ui/store/CollectableItemData.h"
#include "game/ui/store/StoreItem.h"
#include "utility/save/SaveManager.h"

namespace game {
namespace {

StoreSave& SavedStore() { return engine::Shared<StoreSave>(); }

bool ListsId(const std::optional<std::vector<std::string>>& ids, const std::string& id) {
    return ids && std::ranges::find(*ids, id) != ids->end();
}

bool IsItemUnlocked(const std::shared_ptr<CustomizableItemData>& item) { return item->IsUnlocked; }

bool CanBeUnlocked(const std::shared_ptr<CustomizableItemData>& item) {
    return !item->IsUnlocked && !item->isComingSoon;
}

// With no id stored, no item matches.
bool IsBeingEarned(const std::shared_ptr<CustomizableItemData>& item) {
    return item->id == SavedStore().ProgressItemId;
}

void AppendItems(StoreItemList& list, const StoreItemList& more) { list.insert(list.end(), more.begin(), more.end()); }

}  // namespace

void StoreSave::Describe(engine::Fields<StoreSave>& f) {
    f("UnlockedStoreItemIds", &StoreSave::UnlockedStoreItemIds);
    f("SelectedStoreItemIds", &StoreSave::SelectedStoreItemIds);
    f("ProgressItemId", &StoreSave::ProgressItemId)("ProgressPercent", &StoreSave::ProgressPercent);
}

bool StoreSave::IsUnlocked(const std::string& id) const { return ListsId(UnlockedStoreItemIds, id); }

bool StoreSave::IsSelected(const std::string& id) const { return ListsId(SelectedStoreItemIds, id); }

void StoreManager::StorePageInfo::Describe(engine::Fields<StorePageInfo>& f) {
    f("storeItemType", &StorePageInfo::storeItemType)("storePage", &StorePageInfo::storePage);
}

void StoreManager::Describe(engine::Fields<StoreManager>& f) {
    f("storePageInfos", &StoreManager::storePageInfos)("storeFreeGoldAmount", &StoreManager::storeFreeGoldAmount);
}

void StoreManager::OnStart() {
    LoadStore();
    SetList();
}

// Appends to the lists, so a second call would enter the items twice.
void StoreManager::SetList() {
    for (const auto& [type, page] : storePageInfos) {
        if (type == CharacterItemData::kTypeName) AppendItems(progressChar, page->Items(StoreGroupType::Progress));
        if (type == CollectableItemData::kTypeName) AppendItems(coinCollectible, page->Items(StoreGroupType::Coin));
    }
}

void StoreManager::LoadStore() {
    for (const StorePageInfo& info : storePageInfos) LoadPage(*info.storePage);
    OnStoreLoaded();
}

// Brings one page in line with the save. The last saved selection in page order wins; without one,
// the last unlocked item is selected: if a and c of a, b, c are unlocked, that is c. With nothing
// unlocked the id is empty.
void StoreManager::LoadPage(StorePage& page) {
    std::string lastUnlocked;
    std::optional<std::string> selected;
    for (const auto& item : page.Items()) {
        // For a default item that isn't listed yet, this saves and loads the whole store again
        // from within the loop. The nested load finds the id listed, which ends the recursion.
        if (item->isDefault) UnlockStoreItem(*item);
        if (SavedStore().IsUnlocked(item->id)) {
            item->IsUnlocked = true;
            lastUnlocked = item->id;
        }
        if (SavedStore().IsSelected(item->id)) selected = item->id;
    }
    page.SelectedItemId = selected.value_or(lastUnlocked);
}

// Rebuilds the saved selection from the pages' SelectedItemId, which has to be set before the
// call. Other saves reload that id and so replace a selection that wasn't stored.
void StoreManager::SaveStore() {
    std::vector<std::string>& selected = SavedStore().SelectedStoreItemIds.emplace();
    for (const StorePageInfo& info : storePageInfos) selected.push_back(info.storePage->SelectedItemId);
    StoreAndReload();
}

// Handlers of OnStoreSaved run before the items are refreshed, those of OnStoreLoaded after.
void StoreManager::StoreAndReload() {
    utility::SaveManager::SaveClass<StoreSave>();
    OnStoreSaved();
    LoadStore();
}

void StoreManager::UnlockStoreItem(const CustomizableItemData& item) {
    if (SavedStore().IsUnlocked(item.id)) return;
    auto& ids = SavedStore().UnlockedStoreItemIds;
    if (!ids) ids.emplace();
    ids->push_back(item.id);
    StoreAndReload();
}

// The event goes out even when the item was already unlocked and nothing was saved.
void StoreManager::UnlockProgressItem(const CustomizableItemData& item) {
    UnlockStoreItem(item);
    OnProgressItemUnlocked(item.storeItem.Get());
}

void StoreManager::UnlockAllCharacters() {
    ClearProgress();
    for (const StorePageInfo& info : storePageInfos) {
        for (const auto& item : info.storePage->Items()) {
            if (!item->isComingSoon && !SavedStore().IsUnlocked(item->id)) UnlockProgressItem(*item);
        }
    }
}

void StoreManager::ClearStore() { utility::SaveManager::DeleteSaveClass<StoreSave>(); }

CustomizableItemData* StoreManager::GetSelectedItem(std::string_view storeItemType) const {
    const auto info = std::ranges::find(storePageInfos, storeItemType, &StorePageInfo::storeItemType);
    return info == storePageInfos.end() ? nullptr : info->storePage->GetSelectedCustomizableData();
}

bool StoreManager::CheckLockedItem(std::string_view storeItemType) const {
    return std::ranges::any_of(storePageInfos, [&](const StorePageInfo& info) {
        return info.storeItemType == storeItemType && std::ranges::any_of(info.storePage->Items(), IsItemUnlocked);
    });
}

// Resumes the stored item if it is in progressItems, which GetRandomLockedProgressItem fills;
// otherwise the first candidate that can be unlocked becomes the stored one.
CustomizableItemData* StoreManager::GetProgressItem(std::string_view storeItemType) {
    if (const auto stored = std::ranges::find_if(progressItems, IsBeingEarned); stored != progressItems.end()) {
        return stored->get();
    }
    const StoreItemList& candidates = storeItemType == CharacterItemData::kTypeName ? progressChar : coinCollectible;
    const auto next = std::ranges::find_if(candidates, CanBeUnlocked);
    if (next == candidates.end()) return nullptr;
    SavedStore().ProgressItemId = (*next)->id;
    StoreAndReload();
    // The iterator is still valid after the reload, as LoadStore changes items but not the
    // candidate lists.
    return next->get();
}

CustomizableItemData* StoreManager::GetRandomLockedProgressItem() {
    progressItems.clear();
    for (const StorePageInfo& info : storePageInfos) {
        AppendItems(progressItems, info.storePage->Items(StoreGroupType::Progress));
    }
    StoreItemList locked;
    std::ranges::remove_copy_if(progressItems, std::back_inserter(locked), IsItemUnlocked);
    if (locked.empty()) return nullptr;
    CustomizableItemData& item = *engine::Random().Pick(locked);
    // Marked in memory alone; the save isn't touched here.
    item.IsUnlocked = true;
    return &item;
}

bool StoreManager::IsProgressItemsCollectedFully() const {
    // An empty list counts as not collected, though all_of alone would be true for it.
    return !progressItems.empty() && std::ranges::all_of(progressItems, IsItemUnlocked);
}

void StoreManager::SaveForPercent(float percent) {
    SavedStore().ProgressPercent = percent;
    StoreAndReload();
}

void StoreManager::ProgressCompleted() {
    // Looked up before ClearProgress, which drops the id that IsBeingEarned compares. The rotation
    // puts the item last and keeps the rest in order: with b earned, a, b, c becomes a, c, b.
    const auto earned = std::ranges::find_if(progressChar, IsBeingEarned);
    if (earned != progressChar.end()) std::rotate(earned, earned + 1, progressChar.end());
    ClearProgress();
    StoreAndReload();
}

// Changes the save in memory; writing it out is left to the caller.
void StoreManager::ClearProgress() {
    SavedStore().ProgressItemId.reset();
    SavedStore().ProgressPercent = 0;
}

}  // namespace game
