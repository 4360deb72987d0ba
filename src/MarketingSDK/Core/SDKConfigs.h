/*
 * Holds the app's identifiers, keys and addresses for outside services as plain strings, all empty
 * until something fills them. Describe exposes them by name, except for the one member that the
 * SDK writes itself.
 */
#pragma once

#include <string>

#include "engine/core/Type.h"

namespace marketing {

/// What each outside service knows the app by.
struct SDKConfigs {
    std::string GameID, PublisherName, IOSAppId;
    std::string AdjustAppToken, AdjustInterstitialClickEvent, AdjustInterstitialImpressionEvent;
    std::string AdjustInterstitialMissedOpportunityEvent, AdjustRewardedImpressionEvent;
    std::string AdjustRewardedMissedOpportunityEvent, AdjustBannerImpressionEvent;
    std::string AppsflyerDevKey, AppsflyerAndroidAppID, AppsflyerIOSAppID;
    std::string ApplovinMaxSdkKey;
    // Android and iOS have separate members throughout, so code that uses them has to pick the one
    // for its platform.
    std::string AppLovinAndroidBannerAdUnitId, AppLovinAndroidInterstitialAdUnitId,
        AppLovinAndroidRewardedVideoAdUnitId;
    std::string AppLovinIOSBannerAdUnitId, AppLovinIOSInterstitialAdUnitId, AppLovinIOSRewardedVideoAdUnitId;
    std::string IronSourceAndroidAppId, IronSourceIOSAppId;
    std::string AnzuAndroidAppKey, AnzuIOSAppKey;
    std::string AudioMobApiKey;
    std::string AdMobAndroidAppId, AdMobIOSAppId;
    std::string FacebookAppId, FacebookClientToken;
    std::string GameAnalyticsAndroidGameKey, GameAnalyticsAndroidSecretKey;
    std::string GameAnalyticsIOSGameKey, GameAnalyticsIOSSecretKey;
    std::string TervalonBackendProdUrl, TervalonBackendProdApiKey;
    std::string PrivacyPolicyURL, TermsOfUseURL;
    std::string ABTestCohort;  // written by the SDK when it is created

    // A member added above stays invisible to code that works from descriptions until Describe
    // names it too.
    static void Describe(engine::Fields<SDKConfigs>& f);
};

}  // namespace marketing
