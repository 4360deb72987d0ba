#include "analytics/events/Records.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "analytics/events/GlobalData.h"
#include "analytics/events/UserData.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"

namespace pulsegram {

std::string NormalizeTwoLetters(std::string_view text) {
    if (text.size() < 2) return "zz";
    std::string letters(text.substr(0, 2));
    std::ranges::transform(letters, letters.begin(), [](unsigned char c) { return std::tolower(c); });
    return letters;
}

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

template <class E>
std::string LowerName(E member) {
    return Lower(engine::EnumName(member));
}

}  // namespace

GlobalData::GlobalData(std::string userId, std::int64_t sessionId, std::string eventUuid, std::string appName,
                       std::string appId, MarketName market, bool isAdmin, std::string_view osName,
                       std::string_view deviceLanguage, std::string advertisingId, std::string vendorId,
                       std::int64_t appVersion, GameType gameType, std::string serverRegion, std::int64_t sessionTime,
                       std::shared_ptr<ABTestMap> abTests)
    : ab_test_obj(std::move(abTests)),
      user_id(std::move(userId)),
      session_id(sessionId),
      event_uuid(std::move(eventUuid)),
      app_name(std::move(appName)),
      app_id(std::move(appId)),
      market_name(market),
      is_admin(isAdmin),
      os_name(Lower(osName)),
      device_language(NormalizeTwoLetters(deviceLanguage)),
      idfa_gps_adid(std::move(advertisingId)),
      idfv(std::move(vendorId)),
      app_version(appVersion),
      game_type(gameType),
      server_region(std::move(serverRegion)),
      session_time(sessionTime) {}

std::string GlobalData::EventTimestamp() {
    const auto now = engine::Time().wallClock().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

HyperCasualUserData::HyperCasualUserData(std::int64_t levelNumber) : level{"level", levelNumber} {
    network_reachability = engine::Device().reachability();
}

HyperCasualLiteUserData::HyperCasualLiteUserData(std::int64_t levelNumber) : level{"level", levelNumber} {
    network_reachability = engine::Device().reachability();
}

HyperCasualLevelData::HyperCasualLevelData(std::int64_t oldLevel, std::int64_t newLevel, ProgressType progressType,
                                           std::string levelId, std::optional<float> levelTime,
                                           std::optional<std::string> progressDetail)
    : level_id(std::move(levelId)), level_time(levelTime) {
    old_level = oldLevel;
    new_level = newLevel;
    progress_type = progressType;
    progress_detail = std::move(progressDetail);
}

Identifications::Identifications(const std::optional<AttributionInfo>& attribution,
                                 std::optional<std::string> facebookId, std::optional<std::string> gameAnalyticsId,
                                 const std::optional<MediationInfo>& mediation,
                                 std::optional<std::string> firebaseInstallationId,
                                 std::optional<std::string> storeLoginId)
    : facebook_id(std::move(facebookId)),
      firebase_installation_uuid(std::move(firebaseInstallationId)),
      game_analyst_id(std::move(gameAnalyticsId)),
      store_login_id(std::move(storeLoginId)) {
    if (attribution) {
        TrackingIdentification entry;
        entry.name = LowerName(attribution->platform);
        entry.id = attribution->id;
        entry.network_name = attribution->networkName;
        entry.campaign_name = attribution->campaignName;
        entry.ad_set_name = attribution->adSetName;
        entry.ad_name = attribution->adName;
        entry.is_organic = attribution->isOrganic;
        attribution_id = std::vector{entry};
    }
    if (mediation) mediation_id = std::vector{Identification(LowerName(mediation->platform), mediation->id)};
}

SessionData::SessionData(std::string clientIp, Identifications identifications, bool isNotificationLogin,
                         std::string notificationId, std::string_view country, std::string osVersion,
                         bool notificationsEnabled, bool isGdprCountry, bool gdpr, ATTStatus attStatus,
                         std::optional<std::string> username, std::optional<std::string> installSource)
    : client_ip(std::move(clientIp)),
      identifications(std::move(identifications)),
      is_notification_login(isNotificationLogin),
      notification_id(std::move(notificationId)),
      country(NormalizeTwoLetters(country)),
      os_version(std::move(osVersion)),
      notifications_enabled(notificationsEnabled),
      is_gdpr_country(isGdprCountry),
      gdpr(gdpr),
      att_status(attStatus),
      username(std::move(username)),
      install_source(std::move(installSource)) {}

}  // namespace pulsegram
