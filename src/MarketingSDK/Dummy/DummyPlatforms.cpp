/*
 * Defines the small dummy platforms and registers one type for each module under the name that the
 * module's manager has for its dummy. DummySDKPlatformSet is the one place the names come from:
 * RegisterDummyPlatforms reads them there, so a configuration made of that set names registered
 * types. Where the base's own behaviour is enough, an alias or the ReadyAtOnce template takes the
 * place of a written class; the others override just the calls that need an answer.
 */
#include "MarketingSDK/Dummy/DummyPlatforms.h"

#include "MarketingSDK/Core/Analytics/AnalyticsPlatformBase.h"
#include "MarketingSDK/Core/DataCollection/ConsentPlatforms.h"
#include "MarketingSDK/Core/Managers.h"
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigPlatformBase.h"
#include "MarketingSDK/Dummy/DummyAdPlatform.h"
#include "MarketingSDK/Dummy/DummyAppGroupPlatform.h"
#include "MarketingSDK/Dummy/DummyLocalNotificationPlatform.h"

namespace marketing {

namespace {

/// A platform that does what its base does, and is ready at once.
template <class Base>
class ReadyAtOnce : public Base {
public:
    using Base::Base;

    // The base depends on the template parameter, so without "this->" the compiler would not look
    // for InitializeFinished in it.
    void Initialize(bool) override { this->InitializeFinished(); }
};

using DummyAnalyticsPlatform = ReadyAtOnce<AnalyticsPlatformBase>;
using DummyRemoteNotificationPlatform = ReadyAtOnce<RemoteNotificationPlatformBase>;
using DummySocialGroupPlatform = ReadyAtOnce<SocialGroupPlatformBase>;

// These never report that they are ready.
using DummyAppTrackingPlatform = AppTrackingPlatformBase;
using DummyATTPlatform = ATTPlatformBase;
using DummyAudioAdPlatform = AudioAdPlatformBase;
using DummyNativeAdPlatform = NativeAdPlatformBase;

// Initialize comes from ReadyAtOnce. ForceInitialize is a second way to become ready, with a
// caller who waits for a result.
class DummyBackendServicePlatform : public ReadyAtOnce<BackendServicePlatformBase> {
public:
    using ReadyAtOnce::ReadyAtOnce;

    void ForceInitialize(std::function<void(bool)> onComplete) override {
        // The caller hears false before InitializeFinished runs. An empty callback is allowed.
        if (onComplete) onComplete(false);
        InitializeFinished();
    }

    // The texts and numbers are dropped, as nothing is cached here. The flag alone decides whether
    // anything happens.
    void SyncData(Text, Text, Text, std::int64_t, std::int64_t, bool syncImmediately) override {
        SyncCachedData(syncImmediately);
    }

    void SyncCachedData(bool forceUpdateUserData) override {
        // A forced update is still reported, with null in place of user data. Without the flag the
        // call does nothing.
        if (forceUpdateUserData) UserDataUpdated(nullptr);
    }
};

class DummyGDPRPlatform : public GDPRPlatformBase {
public:
    using GDPRPlatformBase::GDPRPlatformBase;

    // Reports inside the call, without looking anything up.
    void Fetch() override { OnGDPRComplianceResult(GDPRComplianceResult::Unknown, UnknownCountry); }
};

/// Counts as fetched, with the defaults.
class DummyRemoteConfigPlatform : public RemoteConfigPlatformBase {
public:
    using RemoteConfigPlatformBase::RemoteConfigPlatformBase;

    void Initialize(bool) override {
        // Ready first, fetched second: code that reacts to the fetch finds the platform already
        // initialized.
        InitializeFinished();
        RemoteFetched();
    }
};

}  // namespace

// The analytics entry is a list, while the others are single names. Designated initializers must
// follow the order in which the struct declares its members, so a new entry has to go in at its
// declared place.
SDKPlatformSet DummySDKPlatformSet() {
    return {
        .AnalyticsPlatformTypeName = {AnalyticsManager::DummyPlatformTypeName},
        .AdPlatformTypeName = AdManager::DummyPlatformTypeName,
        .NativeAdPlatformTypeName = NativeAdManager::DummyPlatformTypeName,
        .AudioAdPlatformTypeName = AudioAdManager::DummyPlatformTypeName,
        .AppTrackingPlatformTypeName = AppTrackingManager::DummyPlatformTypeName,
        .RemoteConfigPlatformTypeName = RemoteConfigManager::DummyPlatformTypeName,
        .GDPRPlatformTypeName = DataCollectionManager::DummyGDPRPlatformTypeName,
        .ATTPlatformTypeName = DataCollectionManager::DummyATTPlatformTypeName,
        .AppGroupPlatformTypeName = AppGroupManager::DummyPlatformTypeName,
        .LocalNotificationPlatformTypeName = NotificationManager::DummyLocalPlatformTypeName,
        .RemoteNotificationPlatformTypeName = NotificationManager::DummyRemotePlatformTypeName,
        .BackendServicePlatformTypeName = BackendServiceManager::DummyPlatformTypeName,
        .SocialGroupPlatformTypeName = SocialGroupManager::DummyPlatformTypeName,
    };
}

// Types and names are paired by hand, so a new module needs a line here as well as an entry in
// DummySDKPlatformSet.
void RegisterDummyPlatforms() {
    const SDKPlatformSet names = DummySDKPlatformSet();
    RegisterPlatform<DummyAnalyticsPlatform>(names.AnalyticsPlatformTypeName.front());
    RegisterPlatform<DummyAdPlatform>(names.AdPlatformTypeName);
    RegisterPlatform<DummyNativeAdPlatform>(names.NativeAdPlatformTypeName);
    RegisterPlatform<DummyAudioAdPlatform>(names.AudioAdPlatformTypeName);
    RegisterPlatform<DummyAppTrackingPlatform>(names.AppTrackingPlatformTypeName);
    RegisterPlatform<DummyRemoteConfigPlatform>(names.RemoteConfigPlatformTypeName);
    RegisterPlatform<DummyGDPRPlatform>(names.GDPRPlatformTypeName);
    RegisterPlatform<DummyATTPlatform>(names.ATTPlatformTypeName);
    RegisterPlatform<DummyAppGroupPlatform>(names.AppGroupPlatformTypeName);
    RegisterPlatform<DummyLocalNotificationPlatform>(names.LocalNotificationPlatformTypeName);
    RegisterPlatform<DummyRemoteNotificationPlatform>(names.RemoteNotificationPlatformTypeName);
    RegisterPlatform<DummyBackendServicePlatform>(names.BackendServicePlatformTypeName);
    RegisterPlatform<DummySocialGroupPlatform>(names.SocialGroupPlatformTypeName);
}

}  // namespace marketing
