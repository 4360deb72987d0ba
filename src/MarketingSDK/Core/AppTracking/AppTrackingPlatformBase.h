/*
 * Sets out what an attribution service can be asked and told. Every method has a default that does
 * nothing or gives an empty answer, so a service overrides only what it supports.
 * AppTrackingManager owns the platform and forwards its calls here.
 */
#pragma once

#include <optional>

#include "MarketingSDK/Core/PlatformBase.h"

namespace marketing {

// Enough for the reference below. A service that calls the manager has to include its header.
class DataCollectionManager;

/// Where an install came from.
struct AppTrackingConversionData {
    std::string Id;
    std::string Name;  // of the attribution service
    std::string NetworkName, CampaignName, AdSetName, AdName;
    bool IsOrganic = false;
};

struct AdRevenue {
    std::string platformID;
    double revenue = 0;  // US dollars
    std::string networkName, adUnitId, placement, adType;
};

/// An install-attribution service. It gets every call whether or not it has started.
class AppTrackingPlatformBase : public PlatformBase {
public:
    using Factory = PlatformFactory<AppTrackingPlatformBase, marketing::DataCollectionManager&>;

    // Shares its name with its type, so inside the class the type has to be written with
    // marketing:: in front. The platform doesn't own the manager, which must outlive it.
    marketing::DataCollectionManager& DataCollectionManager;

    AppTrackingPlatformBase(engine::Object& monoHandler, marketing::Settings& settings,
                            marketing::DataCollectionManager& dataCollection)
        : PlatformBase(monoHandler, settings), DataCollectionManager(dataCollection) {}

    virtual std::string AppTrackingUserId() { return {}; }
    // An empty optional says that there is no data, which IsOrganic being false couldn't tell.
    virtual std::optional<marketing::AppTrackingConversionData> AppTrackingConversionData() { return {}; }
    virtual void SetCustomerUserId(Text /*userId*/) {}

    virtual void TrackInterstitialClickEvent() {}
    virtual void TrackInterstitialImpressionEvent() {}
    virtual void TrackInterstitialMissedOpportunityEvent() {}
    virtual void TrackRewardedImpressionEvent() {}
    virtual void TrackRewardedMissedOpportunityEvent() {}
    virtual void TrackBannerImpressionEvent() {}
    virtual void TrackAdRevenueEvent(const AdRevenue& /*ad*/) {}
    // From AppTrackingManager this gets 0 in the first session and then the rounded value, at most
    // 63.
    virtual void UpdateConversionValue(int /*value*/) {}
};

}  // namespace marketing
