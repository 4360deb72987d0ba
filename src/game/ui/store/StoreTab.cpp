/*
 * Shows a page's name and sprites on a tab and reports clicks together with the page's view. The
 * view must be initialized first, since the tab reads its `page`.
 */
#include "game/ui/store/StoreTab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/store/StoreScrollItem.h"

namespace game {

void StoreTab::Describe(engine::Fields<StoreTab>& f) {
    f("button", &StoreTab::button)("buttonImage", &StoreTab::buttonImage)("lineImage", &StoreTab::lineImage);
    f("nameText", &StoreTab::nameText);
}

void StoreTab::Initialize(StoreScrollItem& view, int pageIndex) {
    constexpr float kTabSpacing = 210, kTabMargin = 27;  // canvas units
    _view = view;
    const StoreTabData& data = view.page->storeTabData;
    buttonImage->sprite = data.tabSprite;
    lineImage->sprite = data.tabLineSprite;
    nameText->text = data.tabName;
    // The place comes from the page index, not from the sibling order, which Click changes. Index
    // 2 gives 210 * 2 + 27 = 447.
    button->node().SetLocalPosition(engine::Axis::X, kTabSpacing * static_cast<float>(pageIndex) + kTabMargin);
    button->OnClick.Subscribe(this, &StoreTab::Click);
}

void StoreTab::Click() {
    node().SetSiblingIndex(static_cast<int>(node().Parent()->Children().size()));
    OnStoreTabClicked(*_view);
}

}  // namespace game
