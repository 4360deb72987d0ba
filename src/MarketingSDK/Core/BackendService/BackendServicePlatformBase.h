#pragma once

#include <nlohmann/json.hpp>

#include "MarketingSDK/Core/PlatformBase.h"
#include "MarketingSDK/Core/Server/Completion.h"
#include "engine/platform/Device.h"

namespace marketing {

struct EventData {
    std::string id, name;
    bool status = false;
    std::string data;
    int remainingTime = 0;
};

struct BundleData : EventData {};

/// A GraphQL query, mutation or action.
struct BackendRequest {
    std::string document;
    nlohmann::json variables;  // of an action: its extra parameters
    bool isCancelableWhenInBackground = false;
};

/// Keeps the player's data on a server. By default every request fails.
class BackendServicePlatformBase : public PlatformBase {
public:
    using Factory = PlatformFactory<BackendServicePlatformBase>;
    using PlatformBase::PlatformBase;
    using OnAnswer = Completion<nlohmann::json>;

    nlohmann::json UserDataObject;
    engine::Event<> OnUserDataUpdated;
    engine::Event<Text, bool, bool> OnServerChanged;  // its address; first sign-in; first connection of the session

    virtual bool IsAdmin() const { return false; }
    virtual void ForceInitialize(std::function<void(bool)> onComplete) = 0;
    virtual void ClearCacheFiles() {}
    virtual void OnNetworkReachabilityChanged(engine::Reachability /*old*/, engine::Reachability /*now*/) {}

    virtual void SyncData(Text reward, Text consumeType, Text source, std::int64_t value, std::int64_t count,
                          bool syncImmediately) = 0;
    virtual void SyncCachedData(bool forceUpdateUserData) = 0;

    virtual void SetUsername(Text /*username*/, Completion<std::string> done) { Refuse(done); }
    virtual void GetUserDataRequestWithAllKeys(OnAnswer done) { Refuse(done); }
    virtual void GetUserDataRequestWithSpecificKeys(OnAnswer done, const std::vector<std::string>& /*dataKeys*/) {
        Refuse(done);
    }
    virtual void GetEventData(Text /*eventId*/, Completion<EventData> done) { Refuse(done); }
    virtual void GetBundleData(Text /*bundleId*/, Completion<BundleData> done) { Refuse(done); }
    virtual void SendQuery(const BackendRequest& /*query*/, OnAnswer done) { Refuse(done); }
    virtual void SendMutation(const BackendRequest& /*mutation*/, OnAnswer done) { Refuse(done); }
    virtual void SendAction(const BackendRequest& /*action*/, Text /*actionId*/, OnAnswer done) { Refuse(done); }

protected:
    /// Only the first time counts.
    void InitializeFinished() {
        if (!IsInitialized) PlatformBase::InitializeFinished();
    }

    void UserDataUpdated(nlohmann::json userData) {
        UserDataObject = std::move(userData);
        OnUserDataUpdated();
    }
};

}  // namespace marketing
