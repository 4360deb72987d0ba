/*
 * Runs the menu before a level: it shows its buttons, passes their clicks on, and displays the day
 * and the currency. The flag needNickname separates its two states. OpenNickNameModel sets it and
 * puts the name entry in place of the buttons; NicknameDone clears it, restores the menu and hands
 * the name on through OnGotNickname.
 */
#include "game/ui/panels/MenuPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/panels/NicknameModel.h"
#include "game/ui/panels/SettingsPopup.h"
#include "widgets/CurrencyHudWidget.h"

namespace game {

void MenuPanel::Describe(engine::Fields<MenuPanel>& f) {
    f.Base<UIPanel>();
    f("startButton", &MenuPanel::startButton)("homeButton", &MenuPanel::homeButton);
    f("settingsButton", &MenuPanel::settingsButton)("storeButton", &MenuPanel::storeButton);
    f("settingsPopup", &MenuPanel::settingsPopup)("nicknameModel", &MenuPanel::nicknameModel);
    f("chooseDoorInfo", &MenuPanel::chooseDoorInfo)("levelText", &MenuPanel::levelText);
    f("currencyHudWidget", &MenuPanel::currencyHudWidget);
}

void MenuPanel::OnStart() {
    settingsPopup->Hide();
    startButton->OnClick.Subscribe(this, &MenuPanel::StartButtonClicked);
    homeButton->OnClick.Subscribe(this, &MenuPanel::HomeButtonClicked);
    settingsButton->OnClick.Subscribe(settingsPopup.Get(), &SettingsPopup::Show);
    storeButton->OnClick.Subscribe(this, [this] { OnStoreButtonClicked(); });
    nicknameModel->OnModelDown.Subscribe(this, &MenuPanel::NicknameDone);
}

void MenuPanel::OnShowPanel() {
    UIPanel::OnShowPanel();
    // SetButtonsShown leaves the store button out, so it is switched off here on each showing.
    storeButton->node().SetActive(false);
    // While a name is still wanted the menu stays bare; NicknameDone later does the two steps
    // skipped here.
    if (needNickname) return;
    chooseDoorInfo->SetActive(true);
    SetButtonsShown(true);
}

void MenuPanel::OnHidePanel() {
    UIPanel::OnHidePanel();
    SetButtonsShown(false);
}

void MenuPanel::SetButtonsShown(bool shown) {
    for (const auto& button : {startButton, homeButton, settingsButton}) button->node().SetActive(shown);
}

void MenuPanel::SetCurrency(float amount) { currencyHudWidget->SetCurrencyAmount(engine::ToInt(amount)); }

void MenuPanel::UpdateLevel(int levelCount) { levelText->text = fmt::format("Day {}", levelCount); }

void MenuPanel::StartButtonClicked() {
    if (GameManager) return GameManager->StartGameplay();
    game::GameManager::Instance->StartGameplay();
    engine::log::Error("GameManager is Null");
}

void MenuPanel::HomeButtonClicked() {
    chooseDoorInfo->SetActive(false);
    GameManager->GoHome();
}

void MenuPanel::OpenNickNameModel() {
    needNickname = true;
    nicknameModel->node().SetActive(true);
    nicknameModel->Open();
    // The menu may already be on show when the name is asked for, so what OnShowPanel switched on
    // is taken away again.
    chooseDoorInfo->SetActive(false);
    SetButtonsShown(false);
}

void MenuPanel::NicknameDone(const std::string& nickname) {
    needNickname = false;
    SetButtonsShown(true);
    nicknameModel->node().SetActive(false);
    chooseDoorInfo->SetActive(true);
    // Comes last, so a listener finds the menu restored and needNickname cleared; if it shows the
    // panel again, the buttons appear.
    OnGotNickname(nickname);
}

}  // namespace game
