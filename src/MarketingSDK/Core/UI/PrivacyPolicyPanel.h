#pragma once

#include "MarketingSDK/Core/DataCollection/Consent.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace marketing {

/// Asks for consent, in the form of the data-protection rules or of a plain privacy notice.
class PrivacyPolicyPanel : public engine::Component {
public:
    engine::Ref<engine::Node> gdprPanel, privacyPanel;
    engine::Ref<engine::Text> gdprPanelTitleText;
    engine::Ref<engine::Button> gdprPanelRejectButton, gdprPanelAcceptButton;
    engine::Ref<engine::Button> gdprPanelTermsOfUseButton, gdprPanelPrivacyPolicyButton;
    engine::Ref<engine::Button> privacyPanelRejectButton, privacyPanelAcceptButton;
    engine::Ref<engine::Button> privacyPanelTermsOfUseButton, privacyPanelPrivacyPolicyButton;

    engine::Event<bool> OnPanelClosed;  // accepted
    engine::Event<> OnTermsOfUseRequested, OnPrivacyPolicyRequested;

    static void Describe(engine::Fields<PrivacyPolicyPanel>& f);

    void Show(ConsentRequirement form);

    void OnCreate() override;

private:
    void Close(bool accepted);
};

}  // namespace marketing
