/*
 * Declares the menu screen, which takes the gold figure and level number in through SetCurrency
 * and UpdateLevel and sends the player's choices out as events. UIManager connects both
 * directions, so the panel needs no knowledge of the store screen.
 */
#pragma once

#include <string>

#include "game/ui/panels/UIPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace widgets {
class CurrencyHudWidget;
}

namespace game {

class NicknameModel;
class SettingsPopup;

/// The screen between levels. On the first start it asks for a nickname before anything else.
class MenuPanel : public UIPanel {
public:
    engine::Ref<engine::Button> startButton, homeButton, settingsButton, storeButton;
    engine::Ref<SettingsPopup> settingsPopup;
    engine::Ref<NicknameModel> nicknameModel;
    engine::Ref<engine::Node> chooseDoorInfo;
    engine::Ref<engine::Text> levelText;
    engine::Ref<widgets::CurrencyHudWidget> currencyHudWidget;
    bool needNickname = false;
    engine::Event<const std::string&> OnGotNickname;
    engine::Event<> OnStoreButtonClicked;

    static void Describe(engine::Fields<MenuPanel>& f);

    void OnStart() override;
    // Bound by UIManager to the game manager's OnNeedNickname, so it runs on that event and not
    // merely because the panel is shown.
    void OpenNickNameModel();
    void SetCurrency(float amount);
    void UpdateLevel(int levelCount);

private:
    // The base version switches the canvas group and content, so an override has to call it for
    // the panel to appear.
    void OnShowPanel() override;
    void OnHidePanel() override;
    void SetButtonsShown(bool shown);
    void StartButtonClicked();
    void HomeButtonClicked();
    void NicknameDone(const std::string& nickname);
};

}  // namespace game
