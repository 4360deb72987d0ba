/*
 * Registers the UI's types: components and item data with the engine, save types with the
 * SaveManager. RegisterUiTypes is the one entry point, and it calls four helpers in an unnamed
 * namespace, grouped as panels, store, progress and home. A new type needs a line in one of those
 * helpers.
 */
#include "game/Register.h"

#include "game/ui/home/HomeItem.h"
#include "game/ui/home/HomeManager.h"
#include "game/ui/home/HomePanel.h"
#include "game/ui/home/HomeUpgradeItem.h"
#include "game/ui/home/ItemUI.h"
#include "game/ui/leaderboard/Leaderboard.h"
#include "game/ui/leaderboard/LeaderboardItem.h"
#include "game/ui/panels/FinishFailPanel.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/GameplayPanel.h"
#include "game/ui/panels/LiveEmojies.h"
#include "game/ui/panels/LoadingPanel.h"
#include "game/ui/panels/MenuPanel.h"
#include "game/ui/panels/NicknameModel.h"
#include "game/ui/panels/PlayerUI.h"
#include "game/ui/panels/PointMultiplyChart.h"
#include "game/ui/panels/SettingsPopup.h"
#include "game/ui/panels/TiktokLiveController.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/progress/CharacterProgressManager.h"
#include "game/ui/progress/CharacterProgressPanel.h"
#include "game/ui/progress/UnlockProgressUI.h"
#include "game/ui/store/CharacterItemData.h"
#include "game/ui/store/CollectableItemData.h"
#include "game/ui/store/ProgressionPanel.h"
#include "game/ui/store/StoreItem.h"
#include "game/ui/store/StoreManager.h"
#include "game/ui/store/StorePageItem.h"
#include "game/ui/store/StorePanel.h"
#include "game/ui/store/StoreScrollItem.h"
#include "game/ui/store/StoreTab.h"
#include "utility/save/SaveManager.h"

namespace game {
namespace {

// Each string is written by hand beside its class and the compiler checks the class only, so a
// rename has to change both to keep them equal.
void RegisterPanelTypes() {
    engine::RegisterComponent<FinishFailPanel>("FinishFailPanel");
    engine::RegisterComponent<FinishSuccessPanel>("FinishSuccessPanel");
    engine::RegisterComponent<GameplayPanel>("GameplayPanel");
    engine::RegisterComponent<Leaderboard>("Leaderboard");
    engine::RegisterComponent<LeaderboardItem>("LeaderboardItem");
    engine::RegisterComponent<LiveEmojies>("LiveEmojies");
    engine::RegisterComponent<LoadingPanel>("LoadingPanel");
    engine::RegisterComponent<MenuPanel>("MenuPanel");
    engine::RegisterComponent<NicknameModel>("NicknameModel");
    // No include bears the name PlayerProgressBar, so the class comes in through one of the other
    // headers.
    engine::RegisterComponent<PlayerProgressBar>("PlayerProgressBar");
    engine::RegisterComponent<PlayerUI>("PlayerUI");
    engine::RegisterComponent<PointMultiplyChart>("PointMultiplyChart");
    engine::RegisterComponent<SettingsPopup>("SettingsPopup");
    engine::RegisterComponent<TiktokLiveController>("TiktokLiveController");
    engine::RegisterComponent<UIManager>("UIManager");
}

// Takes the name from the item class itself, so no string is repeated here; an Item without a
// kTypeName fails to compile.
template <class Item>
void RegisterStoreItemClass() {
    engine::Assets().RegisterClass<Item>(std::string(Item::kTypeName));
}

// Three kinds of type meet here: the save goes to the SaveManager, the item data to the assets as
// classes, and the rest are components.
void RegisterStoreTypes() {
    utility::SaveManager::Register<StoreSave>("StoreSave");
    RegisterStoreItemClass<CharacterItemData>();
    RegisterStoreItemClass<CollectableItemData>();
    // No condition surrounds this line, so TestItemData is registered in every build, like the
    // other items.
    RegisterStoreItemClass<TestItemData>();
    engine::RegisterComponent<ProgressionPanel>("ProgressionPanel");
    engine::RegisterComponent<StoreItem>("StoreItem");
    engine::RegisterComponent<StoreManager>("StoreManager");
    engine::RegisterComponent<StorePageItem>("StorePageItem");
    engine::RegisterComponent<StorePanel>("StorePanel");
    engine::RegisterComponent<StoreScrollItem>("StoreScrollItem");
    engine::RegisterComponent<StoreTab>("StoreTab");
}

void RegisterProgressTypes() {
    // A save type rather than a component, so it goes to the SaveManager and not to the engine.
    utility::SaveManager::Register<CharacterProgressSave>("CharacterProgressSave");
    engine::RegisterComponent<CharacterProgressManager>("CharacterProgressManager");
    engine::RegisterComponent<CharacterProgressPanel>("CharacterProgressPanel");
    engine::RegisterComponent<UnlockProgressUI>("UnlockProgressUI");
}

// Home registers components only; it has no save type or item class here.
void RegisterHomeTypes() {
    engine::RegisterComponent<HomeItem>("HomeItem");
    engine::RegisterComponent<HomeManager>("HomeManager");
    engine::RegisterComponent<HomePanel>("HomePanel");
    engine::RegisterComponent<HomeUpgradeItem>("HomeUpgradeItem");
    engine::RegisterComponent<ItemUI>("ItemUI");
}

}  // namespace

// A helper left out of this list would still compile, yet none of its types would be registered.
void RegisterUiTypes() {
    RegisterPanelTypes();
    RegisterStoreTypes();
    RegisterProgressTypes();
    RegisterHomeTypes();
}

}  // namespace game
