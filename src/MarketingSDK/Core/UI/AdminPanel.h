#pragma once

#include <optional>

#include "engine/scene/Template.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace marketing {

class AdminPanelItem : public engine::Component {
public:
    void Initialize() { OnInitialized(); }

protected:
    virtual void OnInitialized() = 0;
};

/// A title and a value that can be copied.
class LineItemAdminPanelItem : public AdminPanelItem {
public:
    engine::Ref<engine::Text> idText;
    engine::Ref<engine::Button> copyButton;

    static void Describe(engine::Fields<LineItemAdminPanelItem>& f);

    void UpdateInfo(const std::string& idTitle, const std::string& id);
    /// Shows the value masked. It is still copied whole.
    void UpdateSecret(const std::string& idTitle, const std::string& secret);
    void CopyToClipboard();

    void OnCreate() override;

private:
    void OnInitialized() override {}

    std::string _id;
};

/// The diagnostics screen, opened from the debug console.
class AdminPanel : public engine::Component {
public:
    engine::Ref<engine::Node> adminPanelItemParent;
    engine::Template lineItemAdminPanelPrefab;
    engine::Ref<engine::Button> closeButton;

    static void Describe(engine::Fields<AdminPanel>& f);

    void ShowPanel() { node().SetActive(true); }
    /// These two add at the end unless they are given a place.
    LineItemAdminPanelItem& AddAdminPanelItemWithLineItem(const std::string& title, const std::string& message,
                                                          std::optional<int> siblingIndex = {});
    void AddAdminPanelItemWithPrefab(const std::string& adminPanelItemName, std::optional<int> siblingIndex = {});

    void OnCreate() override;

private:
    engine::Node& AddItem(const engine::Template& item, std::optional<int> siblingIndex);
};

}  // namespace marketing
