/*
 * Keeps the user's identity, location, advertising and notification facts in one shared state
 * object, with preferences behind the id and the location so that they survive a restart. The user
 * id is found or made on first use and then served from memory. A location request sets the status
 * to Requesting, then to Success or Failed, and answers the waiting completions together; success
 * lasts for the run, whereas a failure lets the next caller try again. The advertising and
 * notification getters return defaults until the matching Get method has asked the device.
 */
#include "MarketingSDK/Core/Utilities/UserUtils.h"

#include <nlohmann/json.hpp>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Core/Server/TervalonHttpClient.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Core/Utilities/SecurityUtils.h"
#include "MarketingSDK/Core/Utilities/Utils.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace marketing {

namespace {

constexpr const char* kEncryptedUserIdKey = "MarketingSDK_EncryptedUserID";
constexpr const char* kCountryCodeKey = "DataCollectionCountryCode";
constexpr const char* kGdprAppliesKey = "UserUtils_GDPRApplies";
constexpr const char* kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";
constexpr float kLocationTimeout = 3;  // seconds

enum class LocationRequestStatus { None, Requesting, Success, Failed };

// The defaults are what the getters give before the device is asked: tracking limited, no
// advertising id, notifications authorized.
struct UserState : engine::Object {
    std::string userId;
    std::string advertisingId = kNoAdvertisingId;
    bool limitAdTracking = true;
    NotificationStatus notificationStatus = NotificationStatus::Authorized;
    LocationRequestStatus locationRequestStatus = LocationRequestStatus::None;
    engine::Event<bool, Text> OnLocationInfoRequested;
};

UserState& User() { return engine::Shared<UserState>(); }

/// Empty when none is stored, or it cannot be read.
std::string StoredUserId(Text key) {
    const std::string stored = engine::Prefs().GetString(kEncryptedUserIdKey);
    if (stored.empty()) return {};
    try {
        // A wrong key passes the padding check once in 256 times, and then gives bytes that are not text.
        std::string id = SecurityUtils::Decrypt(stored, key);
        // Thrown inside the try, so that it ends in the same handler as a failed decipher and the
        // caller gets an empty id.
        if (engine::EncodeUtf8(engine::DecodeUtf8(id)) != id) throw std::invalid_argument("It is not text.");
        return id;
    } catch (const std::invalid_argument& error) {
        SDKLog::Error(fmt::format("The stored user id cannot be read and is replaced. {}", error.what()), "UserId");
        return {};
    }
}

bool StoreLocation(const TervalonHttpClientResponse& answer) {
    if (answer.result != TervalonHttpClientResponse::Result::Success || answer.response.empty()) return false;
    try {
        const auto body = nlohmann::json::parse(answer.response);
        // Both values are read before either is stored: a missing gdpr_applies or a country_code
        // of the wrong type throws first, and the earlier answer stays. A country_code that is
        // absent or null is stored as an empty text.
        const bool applies = body.at("gdpr_applies");
        const nlohmann::json country = body.value("country_code", nlohmann::json());
        engine::Prefs().SetString(kCountryCodeKey, country.is_null() ? "" : country.get<std::string>());
        engine::Prefs().SetInt(kGdprAppliesKey, applies);
        return true;
    } catch (const nlohmann::json::exception& error) {
        SDKLog::Exception(error);
        return false;
    }
}

void FinishLocationRequest(bool success) {
    User().locationRequestStatus = success ? LocationRequestStatus::Success : LocationRequestStatus::Failed;
    // Taken out first, since a completion may ask again.
    const auto waiting = std::exchange(User().OnLocationInfoRequested, {});
    // After a failure the completions get false and an empty code, even if preferences still hold
    // an earlier answer.
    waiting(success && UserUtils::GdprApplies(), success ? UserUtils::CountryCode() : "");
}

void StartRequestLocationInfo() {
    const Settings* settings = MarketingSDK::Settings();
    // Without a service address the request fails at once, before this function returns.
    if (!settings || settings->GDPRLocationUrl.empty()) return FinishLocationRequest(false);
    // Set before the request goes out, so calls made meanwhile wait for this answer instead of
    // sending their own.
    User().locationRequestStatus = LocationRequestStatus::Requesting;
    TervalonHttpClient::Get(User(), JoinUrl(settings->GDPRLocationUrl, "/gdpr"),
                            [](const auto& answer) { FinishLocationRequest(StoreLocation(answer)); },
                            {.timeout = kLocationTimeout});
}

}  // namespace

const std::string& UserUtils::UserId() {
    std::string& id = User().userId;
    if (!id.empty()) return id;
    const Settings* settings = MarketingSDK::Settings();
    const std::string key = settings ? settings->UserIdKey : "";
    id = StoredUserId(key);
    if (!id.empty()) return id;

    engine::Preferences& prefs = engine::Prefs();
    // An id under either of these unenciphered keys is taken over before a new one is made; the
    // first key wins, as the second only supplies its default.
    id = prefs.GetString("MarketingSDK_UserID", prefs.GetString("PULSEGRAM_USERID"));
    if (id.empty()) id = Utils::GenerateUUID();
    // Stored for the next launch, where StoredUserId can read it as long as the key stays the
    // same.
    prefs.SetString(kEncryptedUserIdKey, SecurityUtils::Encrypt(id, key));
    return id;
}

void UserUtils::RequestLocationInfo(const engine::Object* owner, OnLocationInfo onComplete) {
    if (User().locationRequestStatus == LocationRequestStatus::Success) return onComplete(GdprApplies(), CountryCode());
    // Subscribed before the request starts, since that may finish before StartRequestLocationInfo
    // returns, and a later subscriber would miss the answer.
    User().OnLocationInfoRequested.Subscribe(owner, std::move(onComplete));
    if (User().locationRequestStatus != LocationRequestStatus::Requesting) StartRequestLocationInfo();
}

bool UserUtils::GdprApplies() { return engine::Prefs().GetInt(kGdprAppliesKey) == 1; }
std::string UserUtils::CountryCode() { return engine::Prefs().GetString(kCountryCodeKey); }

void UserUtils::GetAdvertisingId(const std::function<void(const std::string&, bool)>& callback) {
    const engine::DeviceFacts& device = engine::Device();
    if (device.platform == engine::Platform::Android && device.advertisingId.empty()) {
        SDKLog::Error("[IdfaHelper.RequestAdvertisingId] appInfo NULL trying to get advertising id and tracking",
                      "IdfaHelperAndroid");
    }
    UserState& user = User();
    // A missing id counts as limited tracking, so a real id is given only together with false.
    user.limitAdTracking = device.limitAdTracking || device.advertisingId.empty();
    user.advertisingId = user.limitAdTracking ? kNoAdvertisingId : device.advertisingId;
    if (callback) callback(user.advertisingId, user.limitAdTracking);
}

const std::string& UserUtils::AdvertisingId() { return User().advertisingId; }
bool UserUtils::LimitAdTracking() { return User().limitAdTracking; }

// The enum is qualified because inside the class its bare name means the member function.
void UserUtils::GetNotificationStatus(const std::function<void(marketing::NotificationStatus)>& callback) {
    using Status = marketing::NotificationStatus;
    // The device gives a plain yes or no, so just two of the enum's values are set here.
    User().notificationStatus = engine::Device().notificationsEnabled ? Status::Authorized : Status::Denied;
    if (callback) callback(User().notificationStatus);
}

NotificationStatus UserUtils::NotificationStatus() { return User().notificationStatus; }

std::string UserUtils::GetLocaleCountry() { return engine::Device().country; }
std::string UserUtils::GetLocaleLanguage() { return engine::Device().language; }

}  // namespace marketing
