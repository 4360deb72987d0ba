#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "game/ui/panels/UIPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace widgets {
class CurrencyHudWidget;
}

namespace game {

class StoreItem;
class StoreScrollItem;
class StoreTab;
struct StorePage;

/// The store screen, built once from the StoreManager's pages.
class StorePanel : public UIPanel {
public:
    static inline engine::Ref<StorePanel> instance;

    engine::Template storeTabPrefab, storeScrollPrefab;
    engine::Ref<engine::Node> tabContainer, pageContainer;
    engine::Ref<engine::Button> unlockButton, rewardButton, closeButton;
    engine::Ref<engine::Text> unlockButtonText, rewardButtonText, infoText;
    engine::Ref<widgets::CurrencyHudWidget> currencyHudWidget;
    std::vector<engine::Ref<StoreTab>> tabs;
    std::vector<engine::Ref<StoreScrollItem>> views;
    engine::Event<> OnStoreClosed;

    static void Describe(engine::Fields<StorePanel>& f);

    void OnCreate() override;
    /// Builds the pages, and puts the saved selection to use.
    void PostInitialize();
    /// Buys the marked tile of the current group, or a random locked one.
    void OnClickedUnlockButton(bool isRandom);

private:
    void OnShowPanel() override;
    void OnHidePanel() override;
    void CreateStorePage(std::shared_ptr<StorePage> page, int pageIndex);
    void LoadStoreSave();
    void UseItem(StoreItem& tile);
    void OnClickedRewardCurrencyButton();
    void OnClickedCloseButton();
    void UpdateUnlockButtonState();
    void StoreTab_OnStoreTabClicked(StoreScrollItem& view);
    void StoreScrollItem_OnPanelGroupChanged(StoreScrollItem& view);
    void OnStoreItemPurchaseRequested(StoreItem& tile);
    void OnProgressItemUnlocked(StoreItem* tile);

    engine::Ref<StoreScrollItem> _currentView;
};

}  // namespace game
