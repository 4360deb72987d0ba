#pragma once

#include <memory>
#include <string>
#include <vector>

namespace marketing {

class IIntegrationCheck;
struct Settings;

struct IntegrationCheckMessage {
    enum class Type { Warning, Error };

    const IIntegrationCheck* integrationCheck;
    Type type;
    std::string description;
};

/// Looks for mistakes in the settings of one service.
class IIntegrationCheck {
public:
    virtual ~IIntegrationCheck() = default;
    virtual bool IsShouldIntegrationCheck(const Settings& settings) const = 0;
    virtual std::vector<IntegrationCheckMessage> IntegrationCheck(const Settings& settings) const = 0;
};

/// For tools that check the settings before a release; the running game does not ask.
struct IntegrationChecker {
    /// A module adds its check to this list when it registers its types.
    static std::vector<std::unique_ptr<IIntegrationCheck>>& GetIntegrationCheckInterfaces();
    /// Empty without a settings asset.
    static std::vector<IntegrationCheckMessage> GetIntegrationMessages();
};

}  // namespace marketing
