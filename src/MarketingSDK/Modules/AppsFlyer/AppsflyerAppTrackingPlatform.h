/*
 * Declares an install attribution platform that hands its work to one AppsFlyerService. The inline
 * overrides forward user ids and consent straight to that service and keep no copy here. Advert
 * events go out under the token constants. Conversion data is held in an optional member, so a
 * caller asking for it must be ready to find none.
 */
#pragma once

#include "MarketingSDK/Core/AppTracking/AppTrackingPlatformBase.h"
#include "MarketingSDK/Modules/AppsFlyer/AppsFlyerService.h"

namespace marketing {

/// Install attribution: advert events under fixed tokens, ad revenue twice, and where the install came from.
class AppsflyerAppTrackingPlatform : public AppTrackingPlatformBase {
public:
    static constexpr const char* InterstitialClickEventToken = "tn_inter_click";
    static constexpr const char* InterstitialImpressionEventToken = "tn_inter_imp";
    static constexpr const char* InterstitialMissedOpportunityEventToken = "tn_inter_miss_opp";
    static constexpr const char* RewardedImpressionEventToken = "tn_rew_imp";
    static constexpr const char* RewardedMissedOpportunityEventToken = "tn_rew_miss_opp";
    static constexpr const char* BannerImpressionEventToken = "tn_banner_imp";

    std::string AppsflyerDevKey, AppsflyerAppID;
    bool AppsflyerIsDebug;

    AppsflyerAppTrackingPlatform(engine::Object& monoHandler, marketing::Settings& settings,
                                 marketing::DataCollectionManager& dataCollection);

    // Asks the service on each call, so the answer follows whatever id the service holds at that
    // moment.
    std::string AppTrackingUserId() override { return _service.GetAppsFlyerId(); }
    std::optional<marketing::AppTrackingConversionData> AppTrackingConversionData() override;
    void Initialize(bool dataSharable) override;
    // The flag is inverted on the way: sharable true becomes AnonymizeUser(false), and sharable
    // false becomes AnonymizeUser(true).
    void DataSharableChanged(bool dataSharable) override { _service.AnonymizeUser(!dataSharable); }
    void SetCustomerUserId(Text userId) override { _service.SetCustomerUserId(userId); }

    void TrackInterstitialClickEvent() override;
    void TrackInterstitialImpressionEvent() override;
    void TrackInterstitialMissedOpportunityEvent() override;
    void TrackRewardedImpressionEvent() override;
    void TrackRewardedMissedOpportunityEvent() override;
    void TrackBannerImpressionEvent() override;
    void TrackEvent(Text eventToken);
    /// Throws std::invalid_argument for an advert platform it does not know.
    void TrackAdRevenueEvent(const AdRevenue& ad) override;
    void UpdateConversionValue(int value) override;

    bool IsIOS145OrNewer() const { return false; }

private:
    void ConversionDataReceived(Text data);
    void TrackAdRevenueAsEvent(const AdRevenue& ad);
    void LogAdRevenue(const AdRevenue& ad);

    // Held by reference, so this class does not own the service, which must outlive it.
    AppsFlyerService& _service;
    // Starts without a value, as no initializer is given.
    std::optional<marketing::AppTrackingConversionData> _appTrackingConversionData;
};

}  // namespace marketing
