#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// The tile of one variant in the home panel's list.
class HomeUpgradeItem : public engine::Component {
public:
    engine::Ref<engine::Image> itemVisual;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Node> notification;  // the variant is not owned yet, and the gold is enough
    engine::Ref<engine::Node> border;
    engine::Event<int> ItemClicked;

    static void Describe(engine::Fields<HomeUpgradeItem>& f);

    void Init(std::shared_ptr<engine::Sprite> sprite, int index);
};

}  // namespace game
