/*
 * Puts one attribution platform behind calls that the advert code can make without knowing the
 * service. The conversion value and the counts are read from the preferences at each call, not
 * from fields, so they carry over between sessions. Call Initialize before tracking impressions,
 * as it sets the start of the 24 hours.
 */
#pragma once

#include "MarketingSDK/Core/AppTracking/AppTrackingPlatformBase.h"
#include "MarketingSDK/Core/ManagerBase.h"

namespace marketing {

/// Reports adverts to the attribution service. On an iPhone it also keeps the conversion value, which grows with every
/// impression of the first 24 hours.
class AppTrackingManager : public ManagerBase {
public:
    static constexpr const char* DummyPlatformTypeName =
        "Tervalon.MarketingSDK.Dummy.AppTracking.DummyAppTrackingPlatform";

    // Raised for each counted impression, even if its factor was 0 and the value stayed the same.
    engine::Event<> OnConversionValueUpdated;

    AppTrackingManager(engine::Object& monoHandler, marketing::Settings& settings,
                       DataCollectionManager& dataCollection);

    std::string AppTrackingUserId() const { return _platform->AppTrackingUserId(); }
    auto AppTrackingConversionData() const { return _platform->AppTrackingConversionData(); }
    void SetCustomerUserId(Text userId) { _platform->SetCustomerUserId(userId); }

    void TrackInterstitialClickEvent();
    void TrackInterstitialImpressionEvent();
    void TrackInterstitialMissedOpportunityEvent();
    void TrackRewardedImpressionEvent();
    void TrackRewardedMissedOpportunityEvent();
    void TrackBannerImpressionEvent();
    void TrackAdRevenueEvent(AdRevenue ad);

    // The plain sum of the factors, which may go past 63.
    float ConversionValue() const;
    /// Rounded, and at most 63.
    int ConversionValueInt() const;
    // Looks at the time alone, so it can be true on a device that isn't an iPhone, where the value
    // never grows.
    bool IsConversionValueUpdatable() const;
    // This and the next two count only the impressions that were allowed to raise the value, not
    // everything shown.
    int ShownBannerCount() const;
    int ShownInterstitialCount() const;
    int ShownRewardedCount() const;

    void Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) override;

private:
    void OnDataSharableChanged(bool dataSharable) override { _platform->TellConsent(dataSharable); }
    void UpdateConversionValueForImpression(const char* countKey, const std::vector<float>& factors);

    std::unique_ptr<AppTrackingPlatformBase> _platform;
    UtcTime _firstSessionTime;
};

}  // namespace marketing
