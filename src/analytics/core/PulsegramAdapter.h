#pragma once

#include <optional>
#include <string>

#include "MarketingSDK/Core/Analytics/Parameters.h"
#include "MarketingSDK/Core/DataCollection/Consent.h"
#include "MarketingSDK/Core/Notification/NotificationInfo.h"
#include "analytics/events/Records.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace pulsegram {

/// The A/B definitions that arrive with the remote configuration: one entry's JSON each.
struct ABRemoteConfigs {
    std::string ABTestConfig1, ABTestConfig2, ABTestConfig3, ABTestConfig4, ABTestConfig5, ABTestConfig6, ABTestConfig7,
        ABTestConfig8, ABTestConfig9, ABTestConfig10;

    static void Describe(engine::Fields<ABRemoteConfigs>& f);
};

enum class ConsentResult { accept, reject };
enum class GameScreen { sign_up };

}  // namespace pulsegram

/// Follows the marketing SDK's events and turns them into user blocks, A/B entries and session, consent and sign-up
/// events.
class PulsegramAdapter : public engine::Object {
public:
    static constexpr const char* SignUpPrefKey = "Pulsegram_IsSignedUpKey";

    PulsegramAdapter();

    void Initialize();
    static bool IsSignedUp();
    static void SetIsSignedUp(bool signedUp);
    static bool IsGdprCountry();
    static bool IsDataSharable();

    void SendSignUpEvent(bool isReferred, const std::string& referenceToken);
    void SendSessionEvent();
    void SendLevelEvent(int levelProgressIndex, marketing::LevelStatus status, const std::string& levelId,
                        std::optional<float> time);
    void SetHyperCasualUserData(int level);
    void SetABDataFromRemote();
    pulsegram::Identifications GetIdentifications();

private:
    static bool IsHyperCasual();
    static void SendConsentEvent(std::string action, std::string type);
    void MarketingSDK_OnManagersCreated();
    void OnInitialized(bool initialized);

    // The marketing SDK's events, once its managers exist.
    void RemoteConfig_OnLoadingCompleted();
    void DataCollectionManager_OnATTDialogResult(marketing::ATTStatus status);
    void DataCollectionManager_OnGDPRConsentStatusChanged(marketing::ConsentStatus status);
    void NotificationManager_OnPermissionChanged(marketing::PermissionStatus status);
    void Analytics_OnLevelUpdated(int level);
    void Analytics_OnABTestDataUpdated(const std::string& testName, const std::string& variantName);
    void Pulsegram_OnNewSession();

    std::optional<std::optional<int>> _lastNotificationId;  // outer: none remembered yet
    bool _initializeAnswered = false;
};
