/*
 * Turns a location lookup into a GDPR compliance result with a country, and passes both to
 * OnGDPRComplianceResult.
 */
#include "MarketingSDK/Modules/DataCollection/TervalonGDPRPlatform.h"

#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Utilities/UserUtils.h"

namespace marketing {

void TervalonGDPRPlatform::Fetch() {
    if (!_isInitialized) return;
    SDKLog::Info("TervalonGDPRPlatform - fetch gdpr status");
    UserUtils::RequestLocationInfo(this, [this](bool gdprApplies, const std::string& countryCode) {
        GDPRComplianceResult result = GDPRComplianceResult::Unknown;
        std::string country = UnknownCountry;
        // An empty country code means the lookup gave no place, so gdprApplies is ignored and the
        // result stays Unknown with UnknownCountry.
        if (!countryCode.empty()) {
            result = gdprApplies ? GDPRComplianceResult::Applies : GDPRComplianceResult::DoesNotApply;
            country = countryCode;
        }
        SDKLog::Info("TervalonGDPRPlatform - GDPR Status - " + NameOf(result), "Fetch");
        OnGDPRComplianceResult(result, country);
    });
}

}  // namespace marketing
