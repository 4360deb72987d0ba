/*
 * Declares a component that presents a decoration's offer and reports the player's choice, leaving
 * gold and ownership to its listener.
 */
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {
class Button;
class Camera;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// The buttons that float at a decoration.
class ItemUI : public engine::Component {
public:
    engine::Ref<engine::Button> buyButton, rewardButton, upgradeButton;
    engine::Ref<engine::Text> buyText;
    engine::Ref<engine::Image> objectIcon, objectIconCanvas;
    // Neither event carries data. The upgrade press has no event here, because HomeItem subscribes
    // to that button itself.
    engine::Event<> RewardedCompleted, BuyClicked;

    static void Describe(engine::Fields<ItemUI>& f);

    void OnLateUpdate() override;
    void InitUI(engine::Ref<engine::Camera> homeCamera, std::shared_ptr<engine::Sprite> icon);
    void RefleshUI(bool isUnlocked, bool isBuyable, float cost);

private:
    engine::Ref<engine::Camera> _homeCamera;
};

}  // namespace game
