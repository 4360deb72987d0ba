#pragma once

#include <functional>

#include "MarketingSDK/Core/DataCollection/Consent.h"
#include "MarketingSDK/Core/PlatformBase.h"

namespace marketing {

/// Finds out whether the data-protection rules apply where the player is.
class GDPRPlatformBase : public PlatformBase {
public:
    using Factory = PlatformFactory<GDPRPlatformBase>;
    using PlatformBase::PlatformBase;

    static constexpr const char* UnknownCountry = "ZZ";

    engine::Event<GDPRComplianceResult, Text> OnGDPRComplianceResult;  // with the country code

    virtual void Fetch() = 0;
};

/// The system's tracking permission. By default there is none to ask for.
class ATTPlatformBase : public PlatformBase {
public:
    using Factory = PlatformFactory<ATTPlatformBase>;
    using PlatformBase::PlatformBase;

    engine::Event<ATTStatus> OnATTStatus;

    virtual ATTStatus GetATTStatus() const { return ATTStatus::NotAvailable; }
    virtual void ShowATTDialogOrGetStatus(std::function<void(ATTStatus)> onComplete) {
        if (onComplete) onComplete(GetATTStatus());
    }
};

}  // namespace marketing
