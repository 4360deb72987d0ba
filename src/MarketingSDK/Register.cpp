/*
 * Gathers the SDK's registrations in one call: components and remote configs first, then the
 * review service, and last the dummy and production platforms. It should run before anything looks
 * these up.
 */
#include "MarketingSDK/Register.h"

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Native/ReviewService.h"
#include "MarketingSDK/Core/RemoteConfig/MarketingSDKRemoteConfigs.h"
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigDefinition.h"
#include "MarketingSDK/Core/Service.h"
#include "MarketingSDK/Core/UI/AdminPanel.h"
#include "MarketingSDK/Core/UI/InfoDialogPanel.h"
#include "MarketingSDK/Core/UI/PrivacyPolicyPanel.h"
#include "MarketingSDK/Dummy/DummyPlatforms.h"
#include "MarketingSDK/Dummy/PlaceholderAds.h"
#include "MarketingSDK/Modules/AppsFlyer/AppsFlyerService.h"
#include "MarketingSDK/Modules/ProductionPlatforms.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace marketing {

void RegisterTypes() {
    // The text is the name the engine knows the component by, given apart from the C++ type.
    // Renaming a class therefore leaves the name valid, while changing the text breaks whatever
    // refers to it.
    engine::RegisterComponent<MarketingSDK>("MarketingSDK");
    engine::RegisterComponent<AdminPanel>("AdminPanel");
    engine::RegisterComponent<LineItemAdminPanelItem>("LineItemAdminPanelItem");
    engine::RegisterComponent<InfoDialogPanel>("InfoDialogPanel");
    engine::RegisterComponent<PrivacyPolicyPanel>("PrivacyPolicyPanel");
    engine::RegisterComponent<DummyBannerAd>("DummyBannerAd");
    engine::RegisterComponent<DummyInterstitialAd>("DummyInterstitialAd");
    engine::RegisterComponent<DummyRewardedAd>("DummyRewardedAd");

    RegisterRemoteConfig<MarketingSDKRemoteConfigs>();
    RegisterRemoteConfig<NotificationRemoteConfigs>();

    BindService<ReviewService, LocalReviewService>();
    engine::RegisterComponent<AppsflyerConversionEventHandler>("AppsflyerConversionEventHandler");

    RegisterDummyPlatforms();
    // Also binds the service interfaces that the production platforms use, so those need no
    // binding here.
    RegisterProductionPlatforms();
}

}  // namespace marketing
