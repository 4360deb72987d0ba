/*
 * Runs the SDK against the loopback servers and compares what reaches the stream with what the
 * cache logged. SetUp starts the app with the servers' addresses, the tests send events, and
 * AllArrived polls the stream until their uuids are there. Cached and Arrived give both sides by
 * uuid, which ExpectUnaltered compares as text. SetFaults makes the servers misbehave in between,
 * and the tests of quitting restart the app over the same data.
 */
#include <gtest/gtest.h>

#include <set>

#include "Envelope.h"
#include "LoopbackServers.h"
#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Register.h"
#include "analytics/Register.h"
#include "analytics/core/Pulsegram.h"
#include "analytics/core/PulsegramAdapter.h"
#include "analytics/core/PulsegramAnalyticsPlatform.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

/// The game's SDK with this one as its analytics platform, against the loopback servers.
class UploadTest : public testing::Test {
protected:
    // Declared before the app and so destroyed after it, which keeps the servers up while the app
    // shuts down.
    test::LoopbackServers servers;
    std::unique_ptr<test::TestApp> app;

    void SetUp() override {
        ASSERT_TRUE(servers.Started()) << "the loopback servers need Node and `npm ci` in tests/analytics/servers";
        // Built here and not as a plain member, because its setup needs the port that the servers
        // have just reported.
        app = std::make_unique<test::TestApp>([this] {
            marketing::RegisterTypes();
            RegisterTypes();
            marketing::Settings& settings = *marketing::MarketingSDK::Settings();
            settings.AnalyticsPlatformTypeName = {PulsegramAnalyticsPlatform::TypeName};
            settings.PulsegramConfigUrl = servers.Url("/config");
            settings.PulsegramIdentityUrl = servers.Url("/identity");
            settings.PulsegramStreamUrl = servers.Url("/stream");
            settings.LogLevel = marketing::LogLevel::Info;  // the cache names every event it takes
        });
        Start();
    }

    // Used by SetUp and again after a restart. A failed ASSERT leaves only this function, so a
    // test that calls it itself still runs on.
    void Start() {
        app->Spawn(R"({ "name": "SDK", "components": { "MarketingSDK": {} } })");
        // The level installs the user block, without which the sign-up would be dropped.
        marketing::MarketingSDK::Analytics().UpdateLevel(1);
        ASSERT_TRUE(app->WaitUntil([] { return Pulsegram::Initialized(); }));
    }

    /// The text of every event that the cache took, by event uuid, as the log gave it.
    std::map<std::string, std::string> Cached() const {
        static constexpr std::string_view kFrom = "Cache Event: ", kTo = " | FileSystemEventCacher";
        std::map<std::string, std::string> cached;
        for (const std::string& line : app->log.Lines(engine::log::Level::Info)) {
            // The end is searched from the back, as the event's own text might contain the same
            // words.
            const std::size_t from = line.find(kFrom), to = line.rfind(kTo);
            if (from == std::string::npos || to == std::string::npos) continue;
            // With the prefix at 0 and the suffix at 40, the 13 characters of kFrom are skipped
            // and 27 are kept.
            std::string text = line.substr(from + kFrom.size(), to - from - kFrom.size());
            // The right side of an assignment is evaluated first, but std::move is only a cast.
            // The text is therefore still whole when it is parsed for the key.
            cached[Json::parse(text).at("event_uuid")] = std::move(text);
        }
        return cached;
    }

    /// The records of the stream, by event uuid: each must be an envelope under its uuid as partition key.
    std::multimap<std::string, std::string> Arrived() {
        // A multimap, so that an event which arrived twice shows as two entries instead of hiding
        // one.
        std::multimap<std::string, std::string> arrived;
        const Json records = servers.Records();
        // ADD_FAILURE, because an ASSERT cannot be used in a function that returns a value. The
        // test fails even if a later poll can read the stream.
        if (!records.is_array()) ADD_FAILURE() << "the stream could not be read: " << records.dump();
        for (const Json& record : records) {
            const std::string data = record.value("data", std::string());
            const Json envelope = Json::parse(data, nullptr, false);
            if (!envelope.is_object() || !envelope.contains("event_uuid")) {
                ADD_FAILURE() << "not an envelope: " << record.dump();
                continue;
            }
            const std::string uuid = envelope["event_uuid"];
            EXPECT_EQ(record["partitionKey"], uuid);
            arrived.emplace(uuid, data);
        }
        return arrived;
    }

    // Reads the whole stream again at each poll. Further records do not matter, and an empty set
    // is fulfilled at once.
    bool AllArrived(const std::set<std::string>& uuids, float seconds = 20) {
        return app->WaitUntil(
            [&] {
                const auto arrived = Arrived();
                return std::ranges::all_of(uuids, [&](const std::string& uuid) { return arrived.contains(uuid); });
            },
            seconds);
    }

    /// Every record is byte for byte an event that the cache took.
    void ExpectUnaltered() {
        // Looks from the stream to the cache only. An event that never arrived is not noticed
        // here, which is why the tests call AllArrived first.
        const auto cached = Cached();
        for (const auto& [uuid, data] : Arrived()) {
            const auto found = cached.find(uuid);
            if (found == cached.end()) {
                ADD_FAILURE() << "never sent: " << data;
            } else {
                // Compares raw text, so a changed key order or number format would fail too.
                EXPECT_EQ(data, found->second);
            }
        }
    }

    /// Sends `count` click events and gives their uuids.
    std::set<std::string> SendClicks(int count) {
        std::set<std::string> uuids;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(Pulsegram::SendClickEvent("menu", "button_" + std::to_string(i)));
            // Global holds the uuid of the latest event only, so it has to be read after each
            // click.
            uuids.insert(Pulsegram::Instance()->Global()->event_uuid);
        }
        return uuids;
    }
};

TEST_F(UploadTest, APlayedLevelReachesTheStreamAsSent) {
    EXPECT_EQ(Pulsegram::Instance()->Client().Region()->region, "test-region-1");
    auto& analytics = marketing::MarketingSDK::Analytics();
    analytics.LogLevelEvent(1, "1", marketing::LevelStatus::Start);
    const std::string start = Pulsegram::Instance()->Global()->event_uuid;
    analytics.LogLevelEvent(1, "1", marketing::LevelStatus::Success, 31.5f);
    const std::string finish = Pulsegram::Instance()->Global()->event_uuid;
    Pulsegram::Instance()->Adapter().SendSessionEvent();
    const std::string session = Pulsegram::Instance()->Global()->event_uuid;
    ASSERT_TRUE(AllArrived({start, finish, session}));
    EXPECT_TRUE(PulsegramAdapter::IsSignedUp());
    ExpectUnaltered();

    std::map<std::string, Json> byName;
    for (const auto& [uuid, data] : Arrived()) {
        const Json envelope = Json::parse(data);
        const std::string name = envelope["event_name"];
        if (name == "consent") continue;  // the dummy consent's answers, before the first frame
        // Only the level event may come twice, once for the start and once for the finish.
        EXPECT_FALSE(byName.contains(name) && name != "level") << "twice: " << name;
        // The start is told apart by its uuid and gets a key of its own, which leaves "level" to
        // the finish whatever order they arrive in.
        byName[uuid == start ? "level start" : name] = envelope;
    }
    ASSERT_TRUE(byName.contains("sign_up"));
    ASSERT_TRUE(byName.contains("session"));
    for (const auto& [name, envelope] : byName) {
        SCOPED_TRACE(name);
        EXPECT_EQ(test::KeysOf(envelope), test::kEnvelopeKeys);
        EXPECT_EQ(envelope["server_region"], "test-region-1");
        EXPECT_EQ(envelope["session_id"], 1);
        EXPECT_EQ(envelope["game_type"], "hyper_casual");
        EXPECT_EQ(envelope["event_schema_version"], 1);
        // The session event carries the full user block, the others the lite one.
        EXPECT_EQ(envelope["user_data_app_name"], name == "session" ? "hyper_casual" : "hyper_casual_lite");
    }
    EXPECT_EQ(byName["level"]["event_data"].dump(),
              R"({"old_level":0,"new_level":1,"progress_type":"finish","progress_detail":"experience",)"
              R"("level_id":"1","level_time":31.5,"level":{"property_name":"level","property_amount":1},)"
              R"("network_reachability":"wifi"})");
    EXPECT_EQ(byName["level start"]["event_data"]["progress_type"], "start");
    EXPECT_EQ(byName["sign_up"]["event_data"].dump(),
              R"({"client_ip":"127.0.0.1","is_referred":false,"reference_token":"",)"
              R"("level":{"property_name":"level","property_amount":1},"network_reachability":"wifi"})");
    const Json& sessionData = byName["session"]["event_data"];
    EXPECT_EQ(test::KeysOf(sessionData),
              (std::vector<std::string>{"client_ip", "identifications", "is_notification_login", "notification_id",
                                        "country", "os_version", "notifications_enabled", "is_gdpr_country", "gdpr",
                                        "att_status", "username", "install_source", "level", "network_reachability"}));
    EXPECT_EQ(sessionData["client_ip"], "127.0.0.1");
    EXPECT_EQ(sessionData["username"], Pulsegram::UserId());
    EXPECT_EQ(servers.Counts()["badSignature"], 0);
}

TEST_F(UploadTest, EveryEventArrivesUnalteredThroughFaults) {
    // One request meets a dropped connection and the service's errors through all its retries, so its whole batch
    // waits for the next pass; the next is partly rejected.
    servers.SetFaults({{"outages", 1}, {"streamFailures", 2}, {"throttles", 1}, {"reject", {1, 4}}});
    const std::set<std::string> uuids = SendClicks(15);
    ASSERT_TRUE(AllArrived(uuids));
    servers.SetFaults({{"expireAll", true}});
    // The count before the clicks. It has to grow, since expired credentials must be fetched anew
    // for the clicks to arrive.
    const int issued = servers.Counts()["credentials"];
    const std::set<std::string> more = SendClicks(5);
    ASSERT_TRUE(AllArrived(more));
    EXPECT_GT(servers.Counts()["credentials"].get<int>(), issued);
    EXPECT_EQ(servers.Counts()["badSignature"], 0);
    // The faults add up to 1 + 2 + 1 = 4 bad answers, all spent on one request, so one whole batch
    // fails. The two rejected positions, 1 and 4, give the other message.
    EXPECT_EQ(app->log.Count("Failed Records Sent : "), 1);
    EXPECT_EQ(app->log.Count("Failed Records: 2"), 1);
    ExpectUnaltered();
    // Each click once: a rejected record is the only one sent again.
    std::size_t clicks = 0;
    for (const auto& [uuid, data] : Arrived()) clicks += Json::parse(data)["event_name"] == "click";
    // 15 + 5 = 20 clicks; a batch sent again after it had arrived would raise the number.
    EXPECT_EQ(clicks, uuids.size() + more.size());
}

TEST_F(UploadTest, QuitEndsAStalledUploadAtOnceAndTheNextRunSendsIt) {
    servers.SetFaults({{"stall", true}});
    const std::set<std::string> uuids = SendClicks(3);
    // Waits until the stream has seen a request, so that the quit meets an upload under way.
    ASSERT_TRUE(app->WaitUntil([&] { return servers.Counts()["stream"].get<int>() > 0; }));
    const auto before = std::chrono::steady_clock::now();
    app->Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));

    // Lifted before the restart, or the second run's upload would stall as well.
    servers.SetFaults({{"stall", false}});
    app->Restart();
    Start();
    // These uuids belong to the first run, so they can arrive only from the files it left behind.
    EXPECT_TRUE(AllArrived(uuids));
    ExpectUnaltered();
}

TEST_F(UploadTest, ADeadRegionListedFirstDoesNotWin) {
    // SetUp has already started a run with its region. The fault must be in place before a new run
    // makes that choice, hence quit, set, restart.
    app->Quit();
    servers.SetFaults({{"deadRegionFirst", true}});
    app->Restart();
    Start();
    EXPECT_EQ(Pulsegram::Instance()->Client().Region()->region, "test-region-1");
}

}  // namespace
}  // namespace pulsegram
