#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class StoreScrollItem;

/// The tab of one store page. The chosen one lies in front, so that its line covers the others'.
class StoreTab : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage, lineImage;
    engine::Ref<engine::Text> nameText;
    engine::Event<StoreScrollItem&> OnStoreTabClicked;

    static void Describe(engine::Fields<StoreTab>& f);

    void Initialize(StoreScrollItem& view, int pageIndex);
    void Click();

private:
    engine::Ref<StoreScrollItem> _view;
};

}  // namespace game
