/*
 * Runs the registered settings checks and gathers their messages in one list, in the order of
 * registration.
 */
#include "MarketingSDK/Core/IntegrationCheck/IntegrationChecker.h"

#include "MarketingSDK/Core/MarketingSDK.h"

namespace marketing {

std::vector<std::unique_ptr<IIntegrationCheck>>& IntegrationChecker::GetIntegrationCheckInterfaces() {
    // Returned by reference, so that modules add to the one list which GetIntegrationMessages
    // reads.
    return engine::Shared<std::vector<std::unique_ptr<IIntegrationCheck>>>();
}

std::vector<IntegrationCheckMessage> IntegrationChecker::GetIntegrationMessages() {
    std::vector<IntegrationCheckMessage> messages;
    const Settings* settings = MarketingSDK::Settings();
    if (!settings) return messages;
    for (const auto& check : GetIntegrationCheckInterfaces()) {
        if (check->IsShouldIntegrationCheck(*settings)) {
            for (const IntegrationCheckMessage& message : check->IntegrationCheck(*settings))
                messages.push_back(message);
        } else {
            // A skipped check still leaves one warning, so that a disabled service is noticed. The
            // message points to the check without owning it, and is valid while the list keeps
            // that check.
            messages.push_back({check.get(), IntegrationCheckMessage::Type::Warning,
                                "Dummy platform selected or integration control turned off. Please make sure the "
                                "settings are correct."});
        }
    }
    return messages;
}

}  // namespace marketing
