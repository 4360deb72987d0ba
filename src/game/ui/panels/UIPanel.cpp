/*
 * Gives every screen the same show and hide sequence: the flag changes first, then the virtual
 * hook runs, then the event is raised. Hooks and listeners thus see the new state in IsShown.
 */
#include "game/ui/panels/UIPanel.h"

#include "engine/ui/Canvas.h"
#include "game/flow/GameManager.h"

namespace game {

void UIPanel::Describe(engine::Fields<UIPanel>& f) { f("content", &UIPanel::content); }

void UIPanel::Initialize(game::GameManager& gameManager) {
    GameManager = gameManager;
    OnInitialize();
}

void UIPanel::ShowPanel() {
    _isShown = true;
    OnShowPanel();
    OnPanelShown();
}

void UIPanel::HidePanel() {
    _isShown = false;
    OnHidePanel();
    OnPanelHidden();
}

void UIPanel::OnHidePanel() {
    Group().SetShown(false);
    if (content) content->SetActive(false);
}

void UIPanel::OnShowPanel() {
    Group().SetShown(true);
    if (content) content->SetActive(true);
}

engine::CanvasGroup& UIPanel::Group() { return node().GetOrAdd<engine::CanvasGroup>(); }

int UIPanel::Gold() const { return engine::ToInt(GameManager->GetGoldCount()); }

void UIPanel::ChangeGold(int amount) {
    // Added as double, so a large total cannot overflow int in the sum. A price is passed as a
    // negative amount.
    GameManager->SetGoldCountOnFinish(engine::ToInt(static_cast<double>(Gold()) + amount));
}

}  // namespace game
