/*
 * Gives the program one access point to the player's data on a server and forwards nearly
 * everything to the platform it owns. Requests answer through the completion they are given, while
 * changes to the player's data and the server are announced by events. The start is set for
 * InternetConnected, and ForceInitialize is the way round that wait.
 */
#pragma once

#include "MarketingSDK/Core/BackendService/BackendServicePlatformBase.h"
#include "MarketingSDK/Core/ManagerBase.h"

namespace marketing {

/// The player's data on the studio's backend.
class BackendServiceManager : public ManagerBase {
public:
    using OnAnswer = BackendServicePlatformBase::OnAnswer;

    static constexpr const char* DummyPlatformTypeName =
        "Tervalon.MarketingSDK.Dummy.BackendService.DummyBackendServicePlatform";

    engine::Event<> OnInitialized, OnUserDataUpdated;
    engine::Event<Text, bool, bool> OnServerChanged;  // its address; first sign-in; first connection of the session

    BackendServiceManager(engine::Object& monoHandler, marketing::Settings& settings);

    // Tells whether the service has finished starting, not whether Initialize was called.
    bool IsInitialized() const { return _platform->IsInitialized; }
    bool IsAdmin() const { return _platform->IsAdmin(); }
    // A reference into the platform, whose contents are replaced at each update, so copy what has
    // to last. Until the first update it is a JSON null, unless the platform fills it itself.
    const nlohmann::json& UserDataObject() const { return _platform->UserDataObject; }

    /// Starts without waiting for the network.
    void ForceInitialize(std::function<void(bool)> onComplete);
    void ClearCacheFiles() { _platform->ClearCacheFiles(); }
    // The three texts and the two numbers can each be swapped without a compiler error, so keep to
    // the order reward, consumeType, source, value, count.
    void SyncData(Text reward, Text consumeType, Text source, std::int64_t value, std::int64_t count,
                  bool syncImmediately) {
        _platform->SyncData(reward, consumeType, source, value, count, syncImmediately);
    }
    void SyncCachedData(bool forceUpdateUserData) { _platform->SyncCachedData(forceUpdateUserData); }

    // A platform that doesn't override this or one of the requests below refuses it, so callers
    // must be ready for a failure even when the server is well.
    void SetUsername(Text username, Completion<std::string> done) { _platform->SetUsername(username, done); }
    void GetUserDataRequestWithAllKeys(OnAnswer done) { _platform->GetUserDataRequestWithAllKeys(done); }
    void GetUserDataRequestWithSpecificKeys(OnAnswer done, const std::vector<std::string>& dataKeys) {
        _platform->GetUserDataRequestWithSpecificKeys(done, dataKeys);
    }
    void GetEventData(Text eventId, Completion<EventData> done) { _platform->GetEventData(eventId, done); }
    void GetBundleData(Text bundleId, Completion<BundleData> done) { _platform->GetBundleData(bundleId, done); }
    // The request is passed by reference, so a platform that sends it later has to keep its own
    // copy.
    void SendQuery(const BackendRequest& query, OnAnswer done) { _platform->SendQuery(query, done); }
    void SendMutation(const BackendRequest& mutation, OnAnswer done) { _platform->SendMutation(mutation, done); }
    void SendAction(const BackendRequest& action, Text actionId, OnAnswer done) {
        _platform->SendAction(action, actionId, done);
    }

    void Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) override;
    // Focus, shutdown and network changes are passed on without a look at IsInitialized, so the
    // platform has to cope with them before its start has finished.
    void HandleFocus(bool hasFocus) override { _platform->HandleFocus(hasFocus); }
    void Shutdown() override { _platform->Shutdown(); }
    void OnNetworkReachabilityChanged(engine::Reachability old, engine::Reachability now) override {
        _platform->OnNetworkReachabilityChanged(old, now);
    }

private:
    void OnDataSharableChanged(bool dataSharable) override { _platform->TellConsent(dataSharable); }

    std::unique_ptr<BackendServicePlatformBase> _platform;
};

}  // namespace marketing
