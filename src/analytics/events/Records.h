#pragma once

#include <memory>
#include <vector>

#include "analytics/events/AnalyticData.h"

// The event records: each begins with its event name and schema version, then its own keys in order.
namespace pulsegram {

/// The two keys that every event record begins with.
template <class K>
void EventHead(K& k, std::string_view name, TextRule nameRule = {}) {
    k.Constant("event_name", std::string(name), nameRule);
    k.Constant("event_schema_version", std::int64_t{1});
}

template <class Self, UserBlock Needs, class Base = IAnalyticData>
class EventRecord : public Record<Self, Base> {
public:
    std::optional<UserBlock> DependencyTypes() const override { return Needs; }
};

struct AdImpressionData : EventRecord<AdImpressionData, UserBlock::Lite> {
    std::string ad_name;
    AdType ad_type = AdType::Banner;
    std::string placement_id;
    double cpm = 0;
    std::string cpm_currency;
    std::string network;
    std::string screen_name;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "ad_impression");
        k("ad_name", ad_name, Text(1, 100))("ad_type", ad_type)("placement_id", placement_id)("cpm", cpm, AtLeast(0.0))(
            "cpm_currency", cpm_currency, Text(3, 3))("network", network, Text(1, 256))("screen_name", screen_name);
    }
};

struct ClickData : EventRecord<ClickData, UserBlock::Lite> {
    std::string screen_name;
    std::string button_name;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "click");
        k("screen_name", screen_name, Text(1))("button_name", button_name, Text(1));
    }
};

struct ConsentData : EventRecord<ConsentData, UserBlock::Lite> {
    bool is_gdpr_country = false;
    bool gdpr = false;
    bool notifications_enabled = false;
    ATTStatus att_status = ATTStatus::NotDetermined;
    std::string action;
    std::string type;
    std::string screen;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "consent");
        k("is_gdpr_country", is_gdpr_country)("gdpr", gdpr)("notifications_enabled", notifications_enabled)(
            "att_status", att_status)("action", action, Text(0, 256))("type", type, Text(0, 256))("screen", screen,
                                                                                                  Text(0, 256));
    }
};

/// An item source or sink of the game's economy.
struct DiffData : EventRecord<DiffData, UserBlock::Full> {
    DiffType diff_type = DiffType::Sink;
    std::string item_id;
    std::string item_type;
    std::int64_t item_amount = 0;
    std::string reason;
    std::string reason_action;
    std::optional<std::string> reason_id;
    std::optional<std::int64_t> reason_step;
    std::optional<std::string> reason_event_uuid;
    std::optional<std::string> transaction_id;
    std::int64_t last_value = 0;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "diff");
        k("diff_type", diff_type)("item_id", item_id, Text(1, 50))("item_type", item_type, Text(2, 50))(
            "item_amount", item_amount)("reason", reason, Text(1, 50))("reason_action", reason_action, Text(2, 50))(
            "reason_id", reason_id, Text(1, 50))("reason_step", reason_step)(
            "reason_event_uuid", reason_event_uuid, Text(1, 50))("transaction_id", transaction_id, Text(36, 256))(
            "last_value", last_value);
    }
};

/// A live-operations event and its missions.
struct EventData : EventRecord<EventData, UserBlock::Full> {
    std::int64_t event_id = 0;
    std::string event_type;
    std::string join_type;
    std::int64_t mission_id = 0;
    std::string mission_type;
    std::int64_t claimed_missions = 0;
    std::int64_t total_missions = 0;
    std::string mission_status;
    std::int64_t join_count = 0;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "event", Text(0, 50));
        k("event_id", event_id)("event_type", event_type)("join_type", join_type, Text(0, 50))(
            "mission_id", mission_id)("mission_type", mission_type, Text(0, 50))("claimed_missions", claimed_missions)(
            "total_missions", total_missions)("mission_status", mission_status, Text(0, 50))("join_count", join_count,
                                                                                             AtLeast(std::int64_t{0}));
    }
};

struct EventJoinData : EventRecord<EventJoinData, UserBlock::Lite> {
    std::int64_t event_id = 0;
    std::string event_type;
    std::string join_type;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "event_join");
        k("event_id", event_id)("event_type", event_type)("join_type", join_type, Text(0, 50));
    }
};

struct IAPItemData {
    std::int64_t item_amount = 0;
    std::int64_t item_id = 0;
    std::string item_type;

    template <class K>
    void Keys(K& k) {
        k("item_amount", item_amount)("item_id", item_id)("item_type", item_type, Text(1, 50));
    }
};

struct BundleJoinData : EventRecord<BundleJoinData, UserBlock::Full> {
    std::string bundle_id;
    std::string bundle_type;
    std::string bundle_name;
    std::string screen_name;
    std::optional<std::vector<IAPItemData>> items;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "bundle_join");
        k("bundle_id", bundle_id, Text(0, 128))("bundle_type", bundle_type, Text(1, 50))(
            "bundle_name", bundle_name, Text(1, 200))("screen_name", screen_name)("items", items);
    }
};

/// A purchase.
struct IAPData : EventRecord<IAPData, UserBlock::Full> {
    std::string product_name;
    std::string product_id;
    std::string product_type;
    double price = 0;
    std::optional<double> local_price;
    std::optional<std::string> local_currency;
    std::string receipt_info;
    std::optional<std::vector<IAPItemData>> items;
    std::optional<bool> duplicate_receipt;
    std::optional<std::string> screen_name;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "iap");
        k("product_name", product_name, Text(1, 128))("product_id", product_id, Text(1, 128))(
            "product_type", product_type, Text(1, 50))("price", price, AtLeast(0.0))(
            "local_price", local_price, AtLeast(0.0))("local_currency", local_currency, Text(3, 3))(
            "receipt_info", receipt_info, Text(0, 8192))("items", items)("duplicate_receipt", duplicate_receipt)(
            "screen_name", screen_name, Text(0, 128));
    }
};

struct LevelData : EventRecord<LevelData, UserBlock::Lite> {
    std::int64_t old_level = 0;
    std::int64_t new_level = 1;
    ProgressType progress_type = ProgressType::Start;
    std::optional<std::string> progress_detail;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "level");
        k("old_level", old_level, AtLeast(std::int64_t{0}))("new_level", new_level, AtLeast(std::int64_t{1}))(
            "progress_type", progress_type)("progress_detail", progress_detail, Text(1, 50));
    }
};

struct HyperCasualLevelData : EventRecord<HyperCasualLevelData, UserBlock::Lite, LevelData> {
    std::string level_id;
    std::optional<float> level_time;  // seconds

    HyperCasualLevelData() = default;
    HyperCasualLevelData(std::int64_t oldLevel, std::int64_t newLevel, ProgressType progressType, std::string levelId,
                         std::optional<float> levelTime, std::optional<std::string> progressDetail);

    template <class K>
    void Keys(K& k) {
        LevelData::Keys(k);
        k("level_id", level_id, Text(1))("level_time", level_time);
    }
};

/// The message of a log event; this base kind has no keys.
struct MessageData {
    virtual ~MessageData() = default;
    virtual void Visit(JsonWriter&) const {}
    virtual void Visit(JsonReader&) {}
};

template <class Self>
struct Message : MessageData {
    void Visit(JsonWriter& writer) const override { const_cast<Self&>(static_cast<const Self&>(*this)).Keys(writer); }
    void Visit(JsonReader& reader) override { static_cast<Self&>(*this).Keys(reader); }
};

struct AdErrorMessageData : Message<AdErrorMessageData> {
    std::string ad_error_name;
    std::int64_t ad_error_code = 0;
    std::optional<std::string> network;
    AdType ad_type = AdType::Banner;
    std::string ad_name;
    std::optional<std::string> placement_id;

    template <class K>
    void Keys(K& k) {
        k("ad_error_name", ad_error_name)("ad_error_code", ad_error_code)("network", network)("ad_type", ad_type)(
            "ad_name", ad_name)("placement_id", placement_id);
    }
};

struct ErrorMessageData : Message<ErrorMessageData> {
    std::string error_type;
    std::optional<std::string> error_subtype;
    std::int64_t error_code = 0;
    std::optional<std::string> error_detail;
    std::string screen_name;

    template <class K>
    void Keys(K& k) {
        k("error_type", error_type)("error_subtype", error_subtype)("error_code", error_code)(
            "error_detail", error_detail)("screen_name", screen_name);
    }
};

/// Every key is written, as JSON null when it holds nothing.
struct AdImpressionReadyMessageData : Message<AdImpressionReadyMessageData> {
    std::optional<std::string> ad_name;
    std::optional<AdType> ad_type;
    std::optional<double> cpm;
    std::optional<std::string> cpm_currency;
    std::optional<std::string> network;
    std::optional<std::string> placement_id;
    std::optional<std::string> screen_name;

    template <class K>
    void Keys(K& k) {
        k.Nullable("ad_name", ad_name)
            .Nullable("ad_type", ad_type)
            .Nullable("cpm", cpm)
            .Nullable("cpm_currency", cpm_currency)
            .Nullable("network", network)
            .Nullable("placement_id", placement_id)
            .Nullable("screen_name", screen_name);
    }
};

struct LogData : EventRecord<LogData, UserBlock::Lite> {
    std::string log_type;
    std::shared_ptr<MessageData> message;  // null: no "message"

    LogData() = default;
    explicit LogData(std::string logType, std::shared_ptr<MessageData> message = nullptr)
        : log_type(std::move(logType)), message(std::move(message)) {}

    template <class K>
    void Keys(K& k) {
        EventHead(k, "log");
        k("log_type", log_type);
        if constexpr (std::is_same_v<K, JsonWriter>) {
            if (message) k("message", message);
        } else {
            std::optional<std::shared_ptr<MessageData>> read;
            k("message", read);
            message = read.value_or(nullptr);
        }
    }
};

struct Identification {
    std::string name;
    std::string id;

    Identification() = default;
    Identification(std::string name, std::string id) : name(std::move(name)), id(std::move(id)) {}

    template <class K>
    void Keys(K& k) {
        k("name", name)("id", id);
    }
};

struct TrackingIdentification : Identification {
    std::string network_name;
    std::string campaign_name;
    std::string ad_set_name;
    std::string ad_name;
    bool is_organic = true;

    template <class K>
    void Keys(K& k) {
        Identification::Keys(k);
        k("network_name", network_name)("campaign_name", campaign_name)("ad_set_name", ad_set_name)("ad_name", ad_name)(
            "is_organic", is_organic);
    }
};

enum class AppTrackingPlatform { Appsflyer, Adjust };
enum class AdMediationPlatform { ApplovinMax, IronSource };

struct AttributionInfo {
    AppTrackingPlatform platform = AppTrackingPlatform::Appsflyer;
    std::string id, networkName, campaignName, adSetName, adName;
    bool isOrganic = true;
};

struct MediationInfo {
    AdMediationPlatform platform = AdMediationPlatform::ApplovinMax;
    std::string id;
};

struct Identifications {
    std::optional<std::vector<TrackingIdentification>> attribution_id;
    std::optional<std::string> facebook_id;
    std::optional<std::string> firebase_installation_uuid;
    std::optional<std::string> game_analyst_id;
    std::optional<std::vector<Identification>> mediation_id;
    std::optional<std::string> store_login_id;

    Identifications() = default;
    Identifications(const std::optional<AttributionInfo>& attribution, std::optional<std::string> facebookId,
                    std::optional<std::string> gameAnalyticsId, const std::optional<MediationInfo>& mediation,
                    std::optional<std::string> firebaseInstallationId, std::optional<std::string> storeLoginId);

    template <class K>
    void Keys(K& k) {
        k("attribution_id", attribution_id)("facebook_id", facebook_id, Text(0, 256))(
            "firebase_installation_uuid", firebase_installation_uuid, Text(0, 256))(
            "game_analyst_id", game_analyst_id, Text(0, 256))("mediation_id", mediation_id)(
            "store_login_id", store_login_id, Text(0, 256));
    }
};

struct SessionData : EventRecord<SessionData, UserBlock::Full> {
    std::string client_ip;
    Identifications identifications;
    bool is_notification_login = false;
    std::string notification_id;
    std::string country;
    std::string os_version;
    bool notifications_enabled = false;
    bool is_gdpr_country = false;
    bool gdpr = false;
    ATTStatus att_status = ATTStatus::NotDetermined;
    std::optional<std::string> username;
    std::optional<std::string> install_source;

    SessionData() = default;
    SessionData(std::string clientIp, Identifications identifications, bool isNotificationLogin,
                std::string notificationId, std::string_view country, std::string osVersion, bool notificationsEnabled,
                bool isGdprCountry, bool gdpr, ATTStatus attStatus, std::optional<std::string> username,
                std::optional<std::string> installSource);

    template <class K>
    void Keys(K& k) {
        EventHead(k, "session");
        k("client_ip", client_ip, IpRule{})("identifications", identifications)(
            "is_notification_login", is_notification_login)("notification_id", notification_id, Text(0, 512))(
            "country", country, Text(2, 2))("os_version", os_version, Text(2, 100))(
            "notifications_enabled", notifications_enabled)("is_gdpr_country", is_gdpr_country)("gdpr", gdpr)(
            "att_status", att_status)("username", username, Text(1, 256))("install_source", install_source,
                                                                          Text(0, 50));
    }
};

struct SignUpData : EventRecord<SignUpData, UserBlock::Lite> {
    std::string client_ip;  // not checked as an address here
    bool is_referred = false;
    std::string reference_token;

    SignUpData() = default;
    SignUpData(std::string clientIp, bool isReferred, std::string referenceToken)
        : client_ip(std::move(clientIp)), is_referred(isReferred), reference_token(std::move(referenceToken)) {}

    template <class K>
    void Keys(K& k) {
        EventHead(k, "sign_up");
        k("client_ip", client_ip)("is_referred", is_referred)("reference_token", reference_token, Text(0, 512));
    }
};

struct SocialData : EventRecord<SocialData, UserBlock::Full> {
    std::string type, action, reason;
    std::optional<std::string> detail;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "social", Text(0, 50));
        k("type", type, Text(0, 50))("action", action, Text(0, 50))("reason", reason, Text(0, 50))("detail", detail,
                                                                                                   Text(0, 200));
    }
};

struct TutorialData : EventRecord<TutorialData, UserBlock::Full> {
    std::int64_t step = 0;
    std::string step_name;
    std::string tutorial_name;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "tutorial");
        k("step", step)("step_name", step_name)("tutorial_name", tutorial_name);
    }
};

struct UpgradeData : EventRecord<UpgradeData, UserBlock::Full> {
    std::string progression_type;
    std::int64_t progression_id = 0;
    std::int64_t progression_level = 0;
    UpgradeType upgrade_type = UpgradeType::Bundle;

    template <class K>
    void Keys(K& k) {
        EventHead(k, "upgrade");
        k("progression_type", progression_type, Text(1, 50))("progression_id", progression_id)(
            "progression_level", progression_level, AtLeast(std::int64_t{0}))("upgrade_type", upgrade_type);
    }
};

/// Kept with the records; nothing makes one.
struct Currency {
    std::string currency_name;
    std::int64_t currency_amount = 0;

    template <class K>
    void Keys(K& k) {
        k("currency_name", currency_name)("currency_amount", currency_amount);
    }
};

}  // namespace pulsegram
