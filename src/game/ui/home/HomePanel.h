#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/ui/panels/UIPanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace widgets {
class CurrencyHudWidget;
}

namespace game {

class HomeItem;
class HomeUpgradeItem;
struct HomeItemData;

/// The screen over the home: the gold, the way out, and the variants of the decoration that the camera has reached.
class HomePanel : public UIPanel {
public:
    engine::Ref<engine::Button> exitButton, backButton, inUseButton, useButton, upgradeButton, rewardButton;
    engine::Ref<engine::Text> upgradeCostText, categoryText;
    engine::Ref<engine::Image> categoryIcon;
    engine::Template upgradeItemPrefab;
    engine::Ref<widgets::CurrencyHudWidget> currencyHudWidget;
    engine::Ref<engine::Node> layout, upgradePanel, chooseDoorInfo;
    std::vector<engine::Ref<HomeUpgradeItem>> activeItems;

    static void Describe(engine::Fields<HomePanel>& f);

    void OnStart() override;
    void UpdateGold();
    void SetCurrency(float amount);
    void UpdateHomeItemData(HomeItem& item);
    /// The variant picked in the list, while it is open.
    const HomeItemData& SelectedData() const;

private:
    void OnShowPanel() override;
    void SetListShown(bool shown);
    void OnItemSelected(int index);
    void Use();
    void Upgrade(bool isRewarded);
    void Back();

    engine::Ref<HomeItem> _currentItem;
    int _selectedIndex = 0;
};

}  // namespace game
