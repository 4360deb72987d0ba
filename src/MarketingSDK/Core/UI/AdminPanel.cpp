/*
 * Fills the diagnostics panel with rows made from templates and wires its buttons. Both ways of
 * adding go through AddItem, which puts the new node under adminPanelItemParent; a line item then
 * gets its text, and a named prefab its Initialize call. Closing only deactivates the panel's
 * node, so the rows are still there when ShowPanel activates it again.
 */
#include "MarketingSDK/Core/UI/AdminPanel.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace marketing {

void LineItemAdminPanelItem::Describe(engine::Fields<LineItemAdminPanelItem>& f) {
    f("idText", &LineItemAdminPanelItem::idText);
    f("copyButton", &LineItemAdminPanelItem::copyButton);
}

// The value is kept apart from the label, so that copying gives the id without its title.
void LineItemAdminPanelItem::UpdateInfo(const std::string& idTitle, const std::string& id) {
    _id = id;
    idText->text = idTitle + " : \n" + id;
}

void LineItemAdminPanelItem::UpdateSecret(const std::string& idTitle, const std::string& secret) {
    // The mask has a fixed length and does not show how long the secret is. An empty secret stays
    // blank, which tells a missing value from a hidden one.
    UpdateInfo(idTitle, secret.empty() ? "" : "••••••••••••");
    // Must come after UpdateInfo, which has just set _id to the mask; in the other order the
    // button would copy the dots.
    _id = secret;
}

void LineItemAdminPanelItem::CopyToClipboard() { engine::Device().setClipboard(_id); }

void LineItemAdminPanelItem::OnCreate() {
    copyButton->OnClick.Subscribe(this, &LineItemAdminPanelItem::CopyToClipboard);
}

void AdminPanel::Describe(engine::Fields<AdminPanel>& f) {
    f("adminPanelItemParent", &AdminPanel::adminPanelItemParent);
    f("lineItemAdminPanelPrefab", &AdminPanel::lineItemAdminPanelPrefab);
    f("closeButton", &AdminPanel::closeButton);
}

LineItemAdminPanelItem& AdminPanel::AddAdminPanelItemWithLineItem(const std::string& title, const std::string& message,
                                                                  std::optional<int> siblingIndex) {
    const engine::Ref<LineItemAdminPanelItem> line =
        AddItem(lineItemAdminPanelPrefab, siblingIndex).Get<LineItemAdminPanelItem>();
    line->UpdateInfo(title, message);
    // The caller can keep the row to change it later, for example with UpdateSecret.
    return *line;
}

void AdminPanel::AddAdminPanelItemWithPrefab(const std::string& adminPanelItemName, std::optional<int> siblingIndex) {
    // Tested before anything is instantiated, so an unknown name adds no node to the panel.
    if (!engine::Assets().Exists(adminPanelItemName)) {
        return engine::log::Warning("{} not found at Resources folder!", adminPanelItemName);
    }
    if (auto* item = AddItem(engine::Template::Named(adminPanelItemName), siblingIndex).Get<AdminPanelItem>()) {
        item->Initialize();
    } else {
        engine::log::Warning("{} can't instantiate!", adminPanelItemName);
    }
}

engine::Node& AdminPanel::AddItem(const engine::Template& item, std::optional<int> siblingIndex) {
    engine::Node& added = item.Instantiate(adminPanelItemParent.Get());
    // 0 is a real index and counts as given, which is why the test is for a value and not for a
    // nonzero one.
    if (siblingIndex) added.SetSiblingIndex(*siblingIndex);
    return added;
}

void AdminPanel::OnCreate() {
    closeButton->OnClick.Subscribe(this, [this] { node().SetActive(false); });
}

}  // namespace marketing
