#pragma once

#include <memory>

#include "MarketingSDK/Core/ABTest/ABTestController.h"
#include "MarketingSDK/Core/Ads/AdManager.h"
#include "MarketingSDK/Core/Analytics/AnalyticsManager.h"
#include "MarketingSDK/Core/DataCollection/DataCollectionManager.h"
#include "MarketingSDK/Core/Native/NativeController.h"
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigManager.h"
#include "engine/scene/Component.h"

namespace marketing {

class AdminPanel;
class AppTrackingManager;
class AudioAdManager;
class BackendServiceManager;
class EventRouter;
class InfoDialogPanel;
class NativeAdManager;
class NotificationManager;
class SocialGroupManager;
struct Managers;

/// The one persistent component that carries the SDK: it makes the managers and starts each at its time.
///
/// The accessors are always safe to call. Without an SDK they answer managers that were never started: nothing is
/// sent, an interstitial completes at once and a rewarded video reports false.
class MarketingSDK : public engine::Component {
public:
    static constexpr const char* Version = "4.6.0";
    static constexpr const char* SettingsFileName = "MarketingSettings";

    static inline engine::Ref<MarketingSDK> Instance;

    MarketingSDK();
    ~MarketingSDK() override;

    static AdManager& Ads();
    static AnalyticsManager& Analytics();
    static RemoteConfigManager& RemoteConfig();
    static marketing::DataCollectionManager& DataCollectionManager();
    static ABTestController& AbTestController();
    static NativeController& Native();
    static NativeAdManager& NativeAds();
    static AudioAdManager& AudioAds();
    static AppTrackingManager& AppTracking();
    static marketing::NotificationManager& NotificationManager();
    static marketing::BackendServiceManager& BackendServiceManager();
    static marketing::SocialGroupManager& SocialGroupManager();

    /// Null while the asset is missing.
    static marketing::Settings* Settings();
    /// Null before the first frame.
    static marketing::AdminPanel* AdminPanel();
    static bool IsConnectedToInternet();
    static bool IsFirstSession();

    static engine::Event<>& OnManagersCreated();
    static engine::Event<engine::Reachability, engine::Reachability>& OnNetworkReachabilityChanged();
    /// These two are raised before the managers hear of the change.
    static engine::Event<bool>& OnApplicationPrePause();
    static engine::Event<bool>& OnApplicationPreFocus();

    void ShowInfoDialogPanel(Text message);

    int ExecutionOrder() const override { return -100; }
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

private:
    static Managers& Current();

    void CreateManagers(marketing::Settings& settings);
    void CreatePanels(const marketing::Settings& settings);
    void StartManagers(ManagerInitializeTime time);
    engine::Routine DelayedManagerInitialize(ManagerBase& manager);
    engine::Routine CheckNetworkReachability();
    void ChangeReachability(engine::Reachability now);
    void GDPRController_OnConsentCheckFinished();

    std::unique_ptr<Managers> _managers;
    std::unique_ptr<EventRouter> _router;
    std::vector<ManagerBase*> _allManagers;
    engine::Ref<marketing::AdminPanel> _adminPanel;
    engine::Ref<InfoDialogPanel> _infoDialogPanel;
    engine::Reachability _networkReachability = engine::Reachability::NotReachable;
    bool _isFirstSession = false;
    bool _wasEverConnected = false;
    bool _initialConsentCheckDone = false;
};

}  // namespace marketing
