#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace game {

class HomeManager;
class ItemUI;

/// One variant of a decoration.
struct HomeItemData {
    std::shared_ptr<engine::Sprite> sprite;
    float cost = 0;  // gold
    engine::Ref<engine::Node> item;
    std::string dataName;  // the start of its preference keys

    static void Describe(engine::Fields<HomeItemData>& f);

    bool IsOwned() const;
    bool IsActive() const;
};

/// A decoration of the home. It is unlocked once its first variant is owned.
class HomeItem : public engine::Component {
public:
    enum class HomeItemType { wall, floor, pet, middleArea, closets, streamerCorner, wallobjects, selfieRings };

    HomeItemType homeItemType = HomeItemType::wall;
    engine::Ref<engine::Node> lookPoint;  // the camera's pose while it is edited
    bool defaultUnlock = false;
    std::shared_ptr<engine::Sprite> itemIcon;
    std::string itemName;
    std::vector<HomeItemData> upgrades;
    std::vector<engine::Ref<engine::Node>> upgradeReferances;  // parallel to `upgrades`
    engine::Ref<ItemUI> itemUI;

    static void Describe(engine::Fields<HomeItem>& f);

    void InitItem(engine::Ref<engine::Camera> homeCamera, HomeManager& manager);
    void RefleshItem();
    void UpgradeItem(const HomeItemData& data, bool isRewarded);
    void UpdateActiveItem(const HomeItemData& data);
    /// Previews a variant without storing anything.
    void ShowUpgradeItem(int index);
    void UpgradeCompleted();
    void SetUIState(bool shown);

    bool IsUnlocked() const { return upgrades.front().IsOwned(); }
    /// -1 when none is active.
    int GetActiveItemIndex() const;
    float GetUnlockCost() const { return upgrades.front().cost; }

private:
    void OnBuyClicked();
    void OnRewardedCompleted();
    void UnlockItem();
    void Acquire(const HomeItemData& data);

    engine::Ref<HomeManager> _manager;
};

}  // namespace game
