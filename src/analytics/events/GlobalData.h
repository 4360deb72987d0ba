#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "analytics/events/AnalyticData.h"

namespace pulsegram {

/// An A/B entry, carried in every event.
struct ABTestData {
    bool is_for_new_user = false;
    std::int64_t test_id = 0;
    std::string test_name;
    std::string test_variant;

    template <class K>
    void Keys(K& k) {
        k("is_for_new_user", is_for_new_user)("test_id", test_id, AtLeast(std::int64_t{0}))("test_name", test_name)(
            "test_variant", test_variant);
    }

    void From(const ABTestData& other) { *this = other; }
    ABTestData Clone() const { return *this; }
    static ABTestData FromJson(std::string_view text) { return ReadJson<ABTestData>(text); }
};

/// The live A/B entries, under "ab_test_1", "ab_test_2", ... in order of addition.
struct ABTestMap {
    std::vector<std::pair<std::string, ABTestData>> entries;

    void Visit(JsonWriter& writer) const {
        for (const auto& [key, entry] : entries) writer(key, entry);
    }
    void Visit(JsonReader& reader) {
        entries.clear();
        for (const auto& [key, value] : reader.object.items()) {
            JsonReader::Decode(value, entries.emplace_back(key, ABTestData{}).second);
        }
    }
};

/// The outer object of every event: app, device, user and session.
class GlobalData : public Record<GlobalData> {
public:
    std::shared_ptr<ABTestMap> ab_test_obj = std::make_shared<ABTestMap>();
    std::string user_id;
    std::int64_t session_id = 0;
    std::string event_uuid;
    std::string app_name;
    std::string app_id;
    MarketName market_name = MarketName::Unknown;
    bool is_admin = false;
    std::string os_name;
    std::string device_language;
    std::string idfa_gps_adid;
    std::string idfv;
    std::int64_t app_version = 0;
    GameType game_type = GameType::HyperCasual;
    std::string server_region;
    std::int64_t session_time = 0;

    GlobalData() = default;
    GlobalData(std::string userId, std::int64_t sessionId, std::string eventUuid, std::string appName,
               std::string appId, MarketName market, bool isAdmin, std::string_view osName,
               std::string_view deviceLanguage, std::string advertisingId, std::string vendorId,
               std::int64_t appVersion, GameType gameType, std::string serverRegion, std::int64_t sessionTime,
               std::shared_ptr<ABTestMap> abTests);

    template <class K>
    void Keys(K& k) {
        static const std::regex digits("^[0-9]{10}$");
        k("ab_test_obj", ab_test_obj)("user_id", user_id, Text(36, 36, &Uuid4Pattern()))("session_id", session_id)(
            "event_uuid", event_uuid, Text(36, 36, &Uuid4Pattern()))("app_name", app_name, Text(1))(
            "app_id", app_id, Text(1))("market_name", market_name);
        k.Constant("event_ts", EventTimestamp(), Text(10, 10, &digits));
        k.Constant("global_schema_version", std::int64_t{1});
        k("is_admin", is_admin)("os_name", os_name, Text(1, 10))("device_language", device_language, Text(2, 2))(
            "idfa_gps_adid", idfa_gps_adid, Text(36, 36, &UuidPattern()))("idfv", idfv)("app_version", app_version)(
            "game_type", game_type)("server_region", server_region)("session_time", session_time,
                                                                    AtLeast(std::int64_t{0}));
    }

    /// Whole UTC seconds since 1970, now.
    static std::string EventTimestamp();
};

/// The same keys under a serializer of its own; nothing makes one.
class GlobalLiteData : public Record<GlobalLiteData, GlobalData> {
public:
    using Record::Record;
};

}  // namespace pulsegram
