/*
 * Binds each configuration string to a name, so that generic code holding an engine::Fields can
 * reach the members without knowing the struct. The work is a single pass of registrations with no
 * validation: an identifier left empty stays empty.
 */
#include "MarketingSDK/Core/SDKConfigs.h"

#include "engine/core/Fields.h"

namespace marketing {

// The string and the member pointer are independent, and the compiler does not check that they
// agree. Renaming a member leaves its described name alone, while changing the string changes the
// name that generic code sees. Since all these members are std::string, a pointer to the wrong one
// would still compile.
void SDKConfigs::Describe(engine::Fields<SDKConfigs>& f) {
    f("GameID", &SDKConfigs::GameID);
    f("PublisherName", &SDKConfigs::PublisherName);
    f("IOSAppId", &SDKConfigs::IOSAppId);
    f("AdjustAppToken", &SDKConfigs::AdjustAppToken);
    f("AdjustInterstitialClickEvent", &SDKConfigs::AdjustInterstitialClickEvent);
    f("AdjustInterstitialImpressionEvent", &SDKConfigs::AdjustInterstitialImpressionEvent);
    f("AdjustInterstitialMissedOpportunityEvent", &SDKConfigs::AdjustInterstitialMissedOpportunityEvent);
    f("AdjustRewardedImpressionEvent", &SDKConfigs::AdjustRewardedImpressionEvent);
    f("AdjustRewardedMissedOpportunityEvent", &SDKConfigs::AdjustRewardedMissedOpportunityEvent);
    f("AdjustBannerImpressionEvent", &SDKConfigs::AdjustBannerImpressionEvent);
    f("AppsflyerDevKey", &SDKConfigs::AppsflyerDevKey);
    f("AppsflyerAndroidAppID", &SDKConfigs::AppsflyerAndroidAppID);
    f("AppsflyerIOSAppID", &SDKConfigs::AppsflyerIOSAppID);
    f("ApplovinMaxSdkKey", &SDKConfigs::ApplovinMaxSdkKey);
    // Ad units are kept per platform and per format, so a new format needs one entry for Android
    // and one for iOS.
    f("AppLovinAndroidBannerAdUnitId", &SDKConfigs::AppLovinAndroidBannerAdUnitId);
    f("AppLovinAndroidInterstitialAdUnitId", &SDKConfigs::AppLovinAndroidInterstitialAdUnitId);
    f("AppLovinAndroidRewardedVideoAdUnitId", &SDKConfigs::AppLovinAndroidRewardedVideoAdUnitId);
    f("AppLovinIOSBannerAdUnitId", &SDKConfigs::AppLovinIOSBannerAdUnitId);
    f("AppLovinIOSInterstitialAdUnitId", &SDKConfigs::AppLovinIOSInterstitialAdUnitId);
    f("AppLovinIOSRewardedVideoAdUnitId", &SDKConfigs::AppLovinIOSRewardedVideoAdUnitId);
    f("IronSourceAndroidAppId", &SDKConfigs::IronSourceAndroidAppId);
    f("IronSourceIOSAppId", &SDKConfigs::IronSourceIOSAppId);
    f("AnzuAndroidAppKey", &SDKConfigs::AnzuAndroidAppKey);
    f("AnzuIOSAppKey", &SDKConfigs::AnzuIOSAppKey);
    f("AudioMobApiKey", &SDKConfigs::AudioMobApiKey);
    f("AdMobAndroidAppId", &SDKConfigs::AdMobAndroidAppId);
    f("AdMobIOSAppId", &SDKConfigs::AdMobIOSAppId);
    f("FacebookAppId", &SDKConfigs::FacebookAppId);
    f("FacebookClientToken", &SDKConfigs::FacebookClientToken);
    f("GameAnalyticsAndroidGameKey", &SDKConfigs::GameAnalyticsAndroidGameKey);
    f("GameAnalyticsAndroidSecretKey", &SDKConfigs::GameAnalyticsAndroidSecretKey);
    f("GameAnalyticsIOSGameKey", &SDKConfigs::GameAnalyticsIOSGameKey);
    f("GameAnalyticsIOSSecretKey", &SDKConfigs::GameAnalyticsIOSSecretKey);
    f("TervalonBackendProdUrl", &SDKConfigs::TervalonBackendProdUrl);
    f("TervalonBackendProdApiKey", &SDKConfigs::TervalonBackendProdApiKey);
    f("PrivacyPolicyURL", &SDKConfigs::PrivacyPolicyURL);
    // ABTestCohort is left out of the description: the SDK fills it at run time, so it is not
    // among the values that can be reached by name.
    f("TermsOfUseURL", &SDKConfigs::TermsOfUseURL);
}

}  // namespace marketing
