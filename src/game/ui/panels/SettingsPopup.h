#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace game {

/// The haptics switch, and the ways to the terms of use and the privacy policy.
class SettingsPopup : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton, termsOfUseButton, privacyPolicyButton;
    engine::Ref<engine::Toggle> vibrationToggle;
    engine::Ref<engine::Node> card;  // active while shown, so that it pops in each time

    static void Describe(engine::Fields<SettingsPopup>& f);

    void OnCreate() override;
    void Show();
    void Hide() { SetShown(false); }
    bool IsShown() const { return _isShown; }

private:
    void SetShown(bool shown);
    void VibrationToggleValueChanged(bool value);

    bool _isShown = false;
};

}  // namespace game
