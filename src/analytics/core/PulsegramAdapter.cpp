/*
 * Turns the marketing SDK's callbacks into Pulsegram calls. Construction only waits for the SDK's
 * managers, and their arrival brings the subscriptions to remote configuration, consent,
 * notification and analytics events. Initialize is a separate path: its answer adds the
 * new-session subscription and makes the first sign-up attempt. The signed-up mark is kept in the
 * engine's preferences, while the last notification id is held in the object. Level events, user
 * blocks from level updates and notification consent apply only when IsHyperCasual() holds.
 */
#include "analytics/core/PulsegramAdapter.h"

#include <stdexcept>

#include "MarketingSDK/Core/AppTracking/AppTrackingManager.h"
#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Notification/NotificationManager.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Core/UI/AdminPanel.h"
#include "MarketingSDK/Core/Utilities/GenericUtilities.h"
#include "MarketingSDK/Core/Utilities/UserUtils.h"
#include "analytics/core/Pulsegram.h"
#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace pulsegram {

// These names follow the pattern that SetABDataFromRemote builds, "ABTestConfig" plus 1 to 10.
// Adding or renaming a slot means changing the struct, this list and that loop together.
void ABRemoteConfigs::Describe(engine::Fields<ABRemoteConfigs>& f) {
    f("ABTestConfig1", &ABRemoteConfigs::ABTestConfig1)("ABTestConfig2", &ABRemoteConfigs::ABTestConfig2)(
        "ABTestConfig3", &ABRemoteConfigs::ABTestConfig3)("ABTestConfig4", &ABRemoteConfigs::ABTestConfig4)(
        "ABTestConfig5", &ABRemoteConfigs::ABTestConfig5)("ABTestConfig6", &ABRemoteConfigs::ABTestConfig6)(
        "ABTestConfig7", &ABRemoteConfigs::ABTestConfig7)("ABTestConfig8", &ABRemoteConfigs::ABTestConfig8)(
        "ABTestConfig9", &ABRemoteConfigs::ABTestConfig9)("ABTestConfig10", &ABRemoteConfigs::ABTestConfig10);
}

}  // namespace pulsegram

using namespace pulsegram;
using marketing::MarketingSDK;

// The other subscriptions wait for the handler, because the managers that own those events need
// not exist yet when the adapter is constructed.
PulsegramAdapter::PulsegramAdapter() {
    MarketingSDK::OnManagersCreated().Subscribe(this, &PulsegramAdapter::MarketingSDK_OnManagersCreated);
}

bool PulsegramAdapter::IsHyperCasual() {
    const marketing::Settings* settings = MarketingSDK::Settings();
    // Missing settings count as hyper-casual, so the level and user-block handling still runs
    // without them.
    return !settings || settings->GameType == marketing::GameType::HyperCasual;
}

// Only a stored 1 means signed up; any other value leaves the sign-up open.
bool PulsegramAdapter::IsSignedUp() { return engine::Prefs().GetInt(SignUpPrefKey) == 1; }
void PulsegramAdapter::SetIsSignedUp(bool signedUp) { engine::Prefs().SetInt(SignUpPrefKey, signedUp ? 1 : 0); }

bool PulsegramAdapter::IsGdprCountry() {
    // Only Applies gives true, so any other result, whatever its reason, is reported as not a GDPR
    // country.
    return MarketingSDK::DataCollectionManager().GDPRComplianceResult() == marketing::GDPRComplianceResult::Applies;
}

bool PulsegramAdapter::IsDataSharable() { return MarketingSDK::DataCollectionManager().IsDataSharable(); }

void PulsegramAdapter::Initialize() {
    // The callback captures this, so the adapter must still exist when the answer comes.
    Pulsegram::Initialize([this](bool initialized) { OnInitialized(initialized); });
}

// The result is ignored on purpose of the signature: after a failed initialization the
// subscription and the sign-up attempt go ahead just as after a successful one.
void PulsegramAdapter::OnInitialized(bool) {
    if (marketing::AdminPanel* panel = MarketingSDK::AdminPanel()) {
        panel->AddAdminPanelItemWithLineItem("Pulsegram User Id", Pulsegram::UserId());
    }
    Pulsegram::OnNewSession().Resubscribe(this, [this] { Pulsegram_OnNewSession(); });
    // Until this is set, SetHyperCasualUserData stores user blocks but sends no sign-up, which
    // leaves the first attempt to the next line.
    _initializeAnswered = true;
    if (!IsSignedUp()) SendSignUpEvent(false, "");
}

void PulsegramAdapter::MarketingSDK_OnManagersCreated() {
    MarketingSDK::RemoteConfig().OnLoadingCompleted.Subscribe(this, &PulsegramAdapter::RemoteConfig_OnLoadingCompleted);
    MarketingSDK::DataCollectionManager().OnATTDialogResult.Subscribe(
        this, &PulsegramAdapter::DataCollectionManager_OnATTDialogResult);
    MarketingSDK::DataCollectionManager().OnConsentStatusChanged.Subscribe(
        this, &PulsegramAdapter::DataCollectionManager_OnGDPRConsentStatusChanged);
    MarketingSDK::NotificationManager().OnPermissionChanged.Subscribe(
        this, &PulsegramAdapter::NotificationManager_OnPermissionChanged);
    MarketingSDK::Analytics().OnLevelUpdated.Subscribe(this, &PulsegramAdapter::Analytics_OnLevelUpdated);
    MarketingSDK::Analytics().OnABTestDataUpdated.Subscribe(this, &PulsegramAdapter::Analytics_OnABTestDataUpdated);
}

// Both flags are read at the moment of sending, so the event shows the consent state as it is
// then. The screen is the same for each kind of consent.
void PulsegramAdapter::SendConsentEvent(std::string action, std::string type) {
    Pulsegram::SendConsentEvent(IsGdprCountry(), IsDataSharable(), std::move(action), std::move(type),
                                std::string(engine::EnumName(GameScreen::sign_up)));
}

void PulsegramAdapter::RemoteConfig_OnLoadingCompleted() {
    // The A/B entries are stored before the session event is sent, so they are already in place
    // when that event is built.
    SetABDataFromRemote();
    SendSessionEvent();
}

void PulsegramAdapter::DataCollectionManager_OnATTDialogResult(marketing::ATTStatus status) {
    const std::string_view name = engine::EnumName(status);
    // A status without an enumerator name is sent as its number, so an unnamed 9 would go out as
    // "9" and not as an empty action.
    SendConsentEvent(name.empty() ? std::to_string(static_cast<int>(status)) : std::string(name), "att_status");
}

void PulsegramAdapter::DataCollectionManager_OnGDPRConsentStatusChanged(marketing::ConsentStatus status) {
    // Anything but Rejected counts as accept. The enumerator names themselves are sent as text, so
    // renaming one changes the event data.
    const ConsentResult result =
        status == marketing::ConsentStatus::Rejected ? ConsentResult::reject : ConsentResult::accept;
    SendConsentEvent(std::string(engine::EnumName(result)), "gdpr");
}

void PulsegramAdapter::NotificationManager_OnPermissionChanged(marketing::PermissionStatus status) {
    if (!IsHyperCasual()) return;
    // The default is the reverse of the GDPR handler's: only Authorized counts as accept, and
    // every other status is sent as reject.
    const ConsentResult result =
        status == marketing::PermissionStatus::Authorized ? ConsentResult::accept : ConsentResult::reject;
    SendConsentEvent(std::string(engine::EnumName(result)), "notification");
}

void PulsegramAdapter::Analytics_OnLevelUpdated(int level) {
    if (IsHyperCasual()) SetHyperCasualUserData(level);
}

void PulsegramAdapter::Analytics_OnABTestDataUpdated(const std::string& testName, const std::string& variantName) {
    // This source brings only two names, so the other two values are fixed; entries from the
    // remote configuration take theirs from the JSON.
    Pulsegram::AddOrUpdateABTestData({false, 0, testName, variantName});
}

void PulsegramAdapter::Pulsegram_OnNewSession() { SendSessionEvent(); }

void PulsegramAdapter::SetHyperCasualUserData(int level) {
    // New blocks are built for each level and the old ones are left alone, so a holder of an
    // earlier pointer keeps the earlier level.
    Pulsegram::SetUserData(std::make_shared<HyperCasualUserData>(level),
                           std::make_shared<HyperCasualLiteUserData>(level));
    // A sign-up that found no user block is sent as soon as there is one.
    if (_initializeAnswered && !IsSignedUp()) SendSignUpEvent(false, "");
}

void PulsegramAdapter::SendSignUpEvent(bool isReferred, const std::string& referenceToken) {
    // Callers inside this class have tested this already, but the method is public and must not
    // send a second sign-up for an outside caller.
    if (IsSignedUp()) return;
    // Only an event that reached the cache counts, or a dropped one would never be sent again.
    if (Pulsegram::SendSignUpEvent(isReferred, referenceToken)) SetIsSignedUp(true);
}

void PulsegramAdapter::SendSessionEvent() {
    const std::optional<marketing::NotificationInfo> info =
        MarketingSDK::NotificationManager().GetLastNotificationInfo();
    std::string notificationId;
    bool notificationLogin = false;
    // A notification counts as the cause of a login once per id. With id 5 the first session
    // reports it, the next one with id 5 does not, and id 6 counts again. One without an id counts
    // each time, and it also replaces the remembered id, so a later 5 would count anew. Empty data
    // never counts.
    if (info && !info->Data.empty() && (!info->Id || !_lastNotificationId || *_lastNotificationId != info->Id)) {
        notificationId = info->Data;
        _lastNotificationId = info->Id;
        notificationLogin = true;
    }
    // A player who has set no name is reported under the user id, so the username field is filled
    // from one of the two.
    const std::string username = Pulsegram::Username().empty() ? Pulsegram::UserId() : Pulsegram::Username();
    Pulsegram::SendSessionEvent(GetIdentifications(), notificationLogin, notificationId, IsGdprCountry(),
                                IsDataSharable(), marketing::UserUtils::CountryCode(), username, std::string());
}

void PulsegramAdapter::SendLevelEvent(int levelProgressIndex, marketing::LevelStatus status, const std::string& levelId,
                                      std::optional<float> time) {
    if (!IsHyperCasual()) return;
    const int number = static_cast<int>(status);
    // The number indexes the table below, so it is checked first; a status outside 0 to 3 throws
    // instead of reading past the array.
    if (number < 0 || number > 3) throw std::out_of_range("status");
    // Ordered by the numeric value of marketing::LevelStatus: 0 is Fail, 1 Finish, 2 Start and 3
    // Skip. If that enum is reordered, this table must follow.
    static constexpr ProgressType kProgress[] = {ProgressType::Fail, ProgressType::Finish, ProgressType::Start,
                                                 ProgressType::Skip};
    // The previous level is always taken as one below the current one: index 5 is sent as a step
    // from 4 to 5, whatever was played before.
    Pulsegram::SendEvent(HyperCasualLevelData(levelProgressIndex - 1, levelProgressIndex, kProgress[number], levelId,
                                              time, std::string("experience")));
}

void PulsegramAdapter::SetABDataFromRemote() {
    for (int i = 1; i <= 10; ++i) {
        const std::string key = "ABTestConfig" + std::to_string(i);
        const std::string json =
            marketing::GenericUtilities::GetStaticFieldWithReflection<ABRemoteConfigs>(key, std::string());
        if (json.empty()) continue;
        // The try block sits inside the loop, so one malformed entry is logged with its key and
        // text and the remaining slots are still read.
        try {
            const ABTestData entry = ABTestData::FromJson(json);
            Pulsegram::AddOrUpdateABTestData(entry);
            if (marketing::AdminPanel* panel = MarketingSDK::AdminPanel()) {
                panel->AddAdminPanelItemWithLineItem(
                    "AB Test Name: " + entry.test_name,
                    fmt::format("Test Id: {} - Variant: {}", entry.test_id, entry.test_variant));
            }
        } catch (const std::exception&) {
            engine::log::Error("Given ABTestConfig json is not valid. Please check your configuration! -> {}-{}", key,
                               json);
        }
    }
}

Identifications PulsegramAdapter::GetIdentifications() {
    const marketing::Settings* settings = MarketingSDK::Settings();
    AttributionInfo attribution;
    // The name is lowercased before the search, so a name like "AdjustPlatform" matches wherever
    // the word stands. Missing settings or any other name fall through to Appsflyer.
    attribution.platform =
        settings && engine::ToLower(settings->AppTrackingPlatformTypeName).find("adjust") != std::string::npos
            ? AppTrackingPlatform::Adjust
            : AppTrackingPlatform::Appsflyer;
    // A first value that stands only while there is no conversion data; once there is, its own id
    // replaces this one along with the campaign fields.
    attribution.id = MarketingSDK::AppTracking().AppTrackingUserId();
    if (const auto conversion = MarketingSDK::AppTracking().AppTrackingConversionData()) {
        attribution.id = conversion->Id;
        attribution.networkName = conversion->NetworkName;
        attribution.campaignName = conversion->CampaignName;
        attribution.adSetName = conversion->AdSetName;
        attribution.adName = conversion->AdName;
        attribution.isOrganic = conversion->IsOrganic;
    }
    // Stays empty when no platform name contains "firebase"; with several matches the first one
    // wins.
    std::string firebase;
    for (const auto& [platform, userId] : MarketingSDK::Analytics().GetUserIdsEachPlatform()) {
        if (engine::ToLower(platform).find("firebase") != std::string::npos) {
            firebase = userId;
            break;
        }
    }
    MediationInfo mediation;
    // The same kind of search as for attribution: "ironsource" anywhere in the name selects
    // IronSource, and everything else, missing settings included, becomes ApplovinMax.
    mediation.platform =
        settings && engine::ToLower(settings->AdPlatformTypeName).find("ironsource") != std::string::npos
            ? AdMediationPlatform::IronSource
            : AdMediationPlatform::ApplovinMax;
    mediation.id = marketing::UserUtils::UserId();
    return Identifications(attribution, std::string(), std::string(), mediation, firebase, std::nullopt);
}
