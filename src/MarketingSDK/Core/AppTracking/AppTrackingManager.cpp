/*
 * Reports advert events to the attribution platform and keeps a conversion value and three
 * impression counts in the preferences. Clicks, missed opportunities and revenue go to the
 * platform without touching them. An impression first passes through
 * UpdateConversionValueForImpression, which raises the count, adds a factor from the remote
 * configuration, tells listeners and sends the rounded value on. Initialize has to come before the
 * impressions, because the time it stores decides whether the value may still grow.
 */
#include "MarketingSDK/Core/AppTracking/AppTrackingManager.h"

#include <cmath>

#include "MarketingSDK/Core/RemoteConfig/MarketingSDKRemoteConfigs.h"
#include "MarketingSDK/Core/Settings.h"
#include "engine/platform/Preferences.h"

namespace marketing {

namespace {

// The value and the counts outlast the session under these keys, so changing a key leaves behind
// what players have already stored.
constexpr const char* kConversionValueKey = "MarketingSDK_ConversionValue";
constexpr const char* kBannerCountKey = "MarketingSDK_ShownBannerCount";
constexpr const char* kInterstitialCountKey = "MarketingSDK_ShownInterstitialCount";
constexpr const char* kRewardedCountKey = "MarketingSDK_ShownRewardedCount";

// Looked up at every impression and returned by reference, so the factors are the ones in force at
// that moment.
const MarketingSDKRemoteConfigs& FactorTables() { return engine::Shared<MarketingSDKRemoteConfigs>(); }

}  // namespace

AppTrackingManager::AppTrackingManager(engine::Object& monoHandler, marketing::Settings& settings,
                                       DataCollectionManager& dataCollection)
    : ManagerBase(monoHandler, settings, ManagerInitializeTime::SDKInitialize, -3),
      _platform(CreatePlatform<AppTrackingPlatformBase>(*this, settings.AppTrackingPlatformTypeName,
                                                        DummyPlatformTypeName, dataCollection)) {
    SDKLog::Info("App Tracking Manager created.");
}

void AppTrackingManager::Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) {
    // Stored before the platform starts, so an impression that arrives during its start is already
    // measured against the right time.
    _firstSessionTime = firstSessionTime;
    SDKLog::Info("Initializing App Tracking Manager.");
    _platform->Initialize(dataSharable);
    // Gives the platform a starting value before the first impression. In later sessions it hears
    // nothing of the value until an impression changes it.
    if (isFirstSession) _platform->UpdateConversionValue(0);
}

void AppTrackingManager::TrackInterstitialClickEvent() {
    SDKLog::Info("Tracking interstitial click event.");
    _platform->TrackInterstitialClickEvent();
}

void AppTrackingManager::TrackInterstitialImpressionEvent() {
    // The value is updated first, so the platform learns the new conversion value before the
    // impression that raised it.
    UpdateConversionValueForImpression(kInterstitialCountKey, FactorTables().InterstitialConversionValueFactors);
    SDKLog::Info("Tracking interstitial impression event.");
    _platform->TrackInterstitialImpressionEvent();
}

void AppTrackingManager::TrackInterstitialMissedOpportunityEvent() {
    SDKLog::Info("Tracking interstitial missed opportunity event.");
    _platform->TrackInterstitialMissedOpportunityEvent();
}

void AppTrackingManager::TrackRewardedImpressionEvent() {
    UpdateConversionValueForImpression(kRewardedCountKey, FactorTables().RewardedConversionValueFactors);
    SDKLog::Info("Tracking rewarded impression event.");
    _platform->TrackRewardedImpressionEvent();
}

void AppTrackingManager::TrackRewardedMissedOpportunityEvent() {
    SDKLog::Info("Tracking rewarded missed opportunity event.");
    _platform->TrackRewardedMissedOpportunityEvent();
}

void AppTrackingManager::TrackBannerImpressionEvent() {
    UpdateConversionValueForImpression(kBannerCountKey, FactorTables().BannerConversionValueFactors);
    SDKLog::Info("Tracking banner impression event.");
    _platform->TrackBannerImpressionEvent();
}

void AppTrackingManager::TrackAdRevenueEvent(AdRevenue ad) {
    SDKLog::Info("Tracking revenue event.");
    // A negative revenue is reported as 0, so -0.5 becomes 0 while 0.02 stays. The argument is a
    // copy, and the caller's own record keeps its figure.
    ad.revenue = std::max(ad.revenue, 0.0);
    _platform->TrackAdRevenueEvent(ad);
}

float AppTrackingManager::ConversionValue() const { return engine::Prefs().GetFloat(kConversionValueKey); }
// The cap comes before the rounding: 80 gives 63 and 62.6 gives 63, while 62.5 gives 62, because
// lrint by default takes a half to the even number. The stored value itself isn't capped.
int AppTrackingManager::ConversionValueInt() const { return std::lrint(std::min(ConversionValue(), 63.f)); }
int AppTrackingManager::ShownBannerCount() const { return engine::Prefs().GetInt(kBannerCountKey); }
int AppTrackingManager::ShownInterstitialCount() const { return engine::Prefs().GetInt(kInterstitialCountKey); }
int AppTrackingManager::ShownRewardedCount() const { return engine::Prefs().GetInt(kRewardedCountKey); }

bool AppTrackingManager::IsConversionValueUpdatable() const {
    // The distance is absolute, so a first session that seems to lie less than a day ahead, as
    // after the clock was set back, still counts. Exactly 24 hours is already too late.
    return std::chrono::abs(UtcNow() - _firstSessionTime) < std::chrono::days(1);
}

void AppTrackingManager::UpdateConversionValueForImpression(const char* countKey, const std::vector<float>& factors) {
    // Past the first day, or on another device, the count stands still as well as the value. The
    // caller still reports the impression.
    if (!IsConversionValueUpdatable() || engine::Device().platform != engine::Platform::IPhone) return;
    const int count = engine::Prefs().GetInt(countKey) + 1;
    engine::Prefs().SetInt(countKey, count);
    // The count picks the factor, and the last one serves for all later impressions: with 0.5, 0.3
    // and 0.1, the first adds 0.5, the third 0.1 and the tenth 0.1 too. An empty table has to be
    // caught beforehand, since std::clamp requires a lower bound that isn't above the upper one.
    const float factor = factors.empty() ? 0 : factors[std::clamp<int>(count, 1, factors.size()) - 1];
    engine::Prefs().SetFloat(kConversionValueKey, ConversionValue() + factor);
    // Raised once the count and the value are stored, so listeners read the new figures, but
    // before the platform is told.
    OnConversionValueUpdated();
    SDKLog::Info("Updating conversion value.");
    _platform->UpdateConversionValue(ConversionValueInt());
}

}  // namespace marketing
