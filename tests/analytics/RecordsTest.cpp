/*
 * Checks how analytics records are written to JSON and read back: the envelope that EventBuilder
 * joins from global, event and user data, the limits on single fields, the texts of enums, and the
 * unions. MakeGlobal supplies valid global data, and WriteError turns a failed write into its
 * message, so that a rule can be checked by comparing strings. Key order is part of what is
 * tested, since lists of keys and dumped text are compared as they stand.
 */
#include <gtest/gtest.h>

#include "Envelope.h"
#include "analytics/events/DataUnions.h"
#include "analytics/events/EventBuilder.h"
#include "analytics/events/GlobalData.h"
#include "analytics/events/Records.h"
#include "analytics/events/UserData.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

// TEST_F takes the suite's name from the class it is given, so the aliases below give each group
// of tests its own suite name on this one fixture.
class RecordsTest : public testing::Test {
protected:
    test::TestApp app;  // for the clock and the device facts
};
using ABTestDataTest = RecordsTest;
using DataUnionTest = RecordsTest;
using EnumTextTest = RecordsTest;
using EnvelopeTest = RecordsTest;
using GlobalDataTest = RecordsTest;
using RecordRulesTest = RecordsTest;

constexpr const char* kUuid = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";

// The language defaults to upper case so that the envelope test sees it lowered, and the
// advertising id to a well-formed uuid so that writing succeeds.
GlobalData MakeGlobal(std::string language = "EN", std::string advertisingId = kUuid) {
    auto abTests = std::make_shared<ABTestMap>();
    return GlobalData(kUuid, 1, kUuid, "Limelight", "com.tervalon.limelight", MarketName::GooglePlay, false, "Android",
                      language, std::move(advertisingId), "", 7, GameType::HyperCasual, "", 3, abTests);
}

TEST_F(EnvelopeTest, HyperCasualLevelEventHasTheKeysInOrder) {
    const GlobalData global = MakeGlobal();
    const HyperCasualLevelData level(0, 1, ProgressType::Start, "level_1", 12.5f, std::string("experience"));
    const HyperCasualLiteUserData lite(1);
    EventBuilder builder;
    // The level's keys come first in event_data. The user block then adds level and
    // network_reachability behind them, and user_data_app_name to the envelope.
    builder.SetContainerData(global).AddEventData(level).AddEventData(lite);
    const Json envelope = *builder.ToJObject();
    EXPECT_EQ(test::KeysOf(envelope), test::kEnvelopeKeys);
    EXPECT_EQ(test::KeysOf(envelope["event_data"]),
              (std::vector<std::string>{"old_level", "new_level", "progress_type", "progress_detail", "level_id",
                                        "level_time", "level", "network_reachability"}));
    EXPECT_EQ(envelope["user_data_app_name"], "hyper_casual_lite");
    EXPECT_EQ(envelope["event_name"], "level");
    EXPECT_EQ(envelope["market_name"], "google_play");
    EXPECT_EQ(envelope["os_name"], "android");
    EXPECT_EQ(envelope["device_language"], "en");
    EXPECT_EQ(envelope["ab_test_obj"], Json::object());
    // 12.5 has an exact binary form, so the float prints without a tail. A value such as 12.4f
    // would show one once widened to double.
    EXPECT_EQ(envelope["event_data"]["level_time"].dump(), "12.5");
    EXPECT_EQ(envelope["event_data"]["level"].dump(), R"({"property_name":"level","property_amount":1})");
    EXPECT_EQ(envelope["event_ts"].get<std::string>().size(), 10u);
}

TEST_F(EnvelopeTest, RecordWithoutUserBlockKeepsOnlyItsOwnKeys) {
    const GlobalData global = MakeGlobal();
    ClickData click;
    click.screen_name = "menu";
    click.button_name = "play";
    EventBuilder builder;
    builder.SetContainerData(global).AddEventData(click);
    const Json envelope = *builder.ToJObject();
    EXPECT_FALSE(envelope.contains("user_data_app_name"));
    // The dump shows that nothing is appended when no user block was added, unlike in the test
    // above.
    EXPECT_EQ(envelope["event_data"].dump(), R"({"screen_name":"menu","button_name":"play"})");
}

TEST_F(GlobalDataTest, NormalisesLanguageAndChecksTheAdvertisingId) {
    EXPECT_EQ(MakeGlobal("en-GB").device_language, "en");
    // A text too short for a two-letter code falls back to "zz", as the empty one does.
    EXPECT_EQ(MakeGlobal("e").device_language, "zz");
    EXPECT_EQ(MakeGlobal("").device_language, "zz");
    EXPECT_NO_THROW(MakeGlobal("en", "00000000-0000-0000-0000-000000000000").ToJObject());
    // The macro covers the construction as well, so this does not tell which of the two calls
    // throws.
    EXPECT_THROW(MakeGlobal("en", "not-a-uuid").ToJObject(), FormatError);
}

// Gives the message of the FormatError, or an empty string when the record can be written. Other
// exceptions pass through and fail the test.
template <class Record>
std::string WriteError(const Record& record) {
    try {
        record.ToJObject();
        return "";
    } catch (const FormatError& error) {
        return error.what();
    }
}

TEST_F(RecordRulesTest, BrokenRulesFailWithTheConvertersTexts) {
    AdImpressionData ad;
    // The name may have 1 to 100 characters: 100 passes, while 101 and 0 fail with the same text.
    ad.ad_name = std::string(100, 'a');
    ad.cpm_currency = "usd";
    ad.network = "net";
    EXPECT_EQ(WriteError(ad), "");
    ad.ad_name = std::string(101, 'a');
    EXPECT_EQ(WriteError(ad), "Cannot marshal type string");
    ad.ad_name = "";
    EXPECT_EQ(WriteError(ad), "Cannot marshal type string");
    // The name has to be valid again before the currency is broken. Both rules give the same
    // message, so a bad name would let the next check pass for the wrong reason.
    ad.ad_name = "x";
    ad.cpm_currency = "us";
    EXPECT_EQ(WriteError(ad), "Cannot marshal type string");
    // In UTF-8 these are 3 + 2 + 2 = 7 bytes, so the rule counts characters and not bytes.
    ad.cpm_currency = "€£¥";  // three characters, more bytes
    EXPECT_EQ(WriteError(ad), "");
    ad.cpm = -1;
    EXPECT_EQ(WriteError(ad), "Cannot marshal type double");

    LevelData level;
    level.old_level = -1;
    EXPECT_EQ(WriteError(level), "Cannot marshal type long");

    ConsentData consent;
    // A number without an enumerator has no text to write, so the write fails instead of putting
    // out the number.
    consent.att_status = static_cast<ATTStatus>(5);
    EXPECT_EQ(WriteError(consent), "Cannot marshal type AttStatus");

    for (const auto& [ip, error] :
         std::vector<std::pair<std::string, std::string>>{{"0.0.0.0", ""},
                                                          {"::1", ""},
                                                          {"unknown", "Cannot marshal type ipv4 or ipv6"},
                                                          {"1.2.3.256", "Cannot marshal type ipv4 or ipv6"}}) {
        SessionData session(ip, {}, false, "", "TR", "Android API 33", false, false, false, ATTStatus::Denied,
                            std::nullopt, std::nullopt);
        EXPECT_EQ(WriteError(session), error) << ip;
        // The country was given as "TR", and the field itself holds the lowered form, not just the
        // JSON.
        EXPECT_EQ(session.country, "tr");
    }
    SessionData session("1.2.3.4", {}, false, "", "tr", "Android API 33", false, false, false, ATTStatus::Denied,
                        std::string(), std::nullopt);
    EXPECT_EQ(WriteError(session), "Cannot marshal type string");  // an empty username
    // Absent and empty differ: an absent username leaves its key out, an empty one is an error.
    session.username.reset();
    EXPECT_FALSE(session.ToJObject().contains("username"));

    DiffData diff;
    diff.item_id = "gold";
    diff.item_type = "currency";
    diff.reason = "level";
    diff.reason_action = "won";
    EXPECT_FALSE(diff.ToJObject().contains("transaction_id"));
    // One character fewer than kUuid has. The other fields were filled above, so the id alone can
    // be at fault.
    diff.transaction_id = std::string(35, 'x');
    EXPECT_EQ(WriteError(diff), "Cannot marshal type string");
}

TEST_F(RecordRulesTest, ReadyMessageWritesMissingValuesAsNull) {
    auto message = std::make_shared<AdImpressionReadyMessageData>();
    message->ad_name = "default";
    const Json json = LogData("ad_ready", message).ToJObject();
    // Here the key stays with a null value, whereas an absent username or transaction_id drops its
    // key.
    EXPECT_TRUE(json["message"]["placement_id"].is_null());
    EXPECT_EQ(json["message"]["ad_name"], "default");
}

TEST_F(EnumTextTest, TextsRoundTripCaseSensitively) {
    // The text says "app" where the enumerator says "Apps", so texts cannot be derived from the
    // names.
    EXPECT_EQ(EnumText(MarketName::SamsungGalaxyAppsStore), "samsung_galaxy_app_store");
    EXPECT_EQ(EnumFromText<MarketName>("samsung_galaxy_app_store"), MarketName::SamsungGalaxyAppsStore);
    EXPECT_EQ(EnumText(engine::Reachability::CarrierData), "carrier");
    try {
        ReadJson<AdImpressionData>(R"({"event_name":"ad_impression","event_schema_version":1,"ad_name":"a",
            "ad_type":"Banner","placement_id":"","cpm":0,"cpm_currency":"usd","network":"n","screen_name":""})");
        // Reached only if "Banner" with a capital letter was accepted.
        FAIL();
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "Cannot unmarshal type AdType");
    }
    // progress_detail, level_id and level_time are missing here, and reading must not fail for it.
    const auto level = ReadJson<LevelData>(
        R"({"event_name":"level","event_schema_version":1,"old_level":0,"new_level":1,"progress_type":"skip"})");
    EXPECT_EQ(level.progress_type, ProgressType::Skip);
    // Starts with a value, so that only a null that really clears it passes the check.
    std::optional<ATTStatus> none = ATTStatus::Denied;
    JsonReader(Json::parse(R"({"att":null})"))("att", none);
    EXPECT_FALSE(none);
}

TEST_F(DataUnionTest, ReadsAndWritesEachAlternative) {
    // The kind of the JSON value picks the alternative: an array, a bool and null here, an object
    // for a record further down.
    EXPECT_EQ(LevelDataUnion::Read(Json::parse("[1,\"a\"]")).AnythingArray->size(), 2u);
    EXPECT_EQ(LevelDataUnion::Read(Json(true)).Bool, true);
    EXPECT_TRUE(LevelDataUnion::Read(Json(nullptr)).IsNull());
    EXPECT_EQ(LevelDataUnion(std::int64_t{42}).Write(), Json(42));
    EXPECT_TRUE(SessionDataUnion().Write().is_null());
    const auto read = ClickDataUnion::Read(
        Json::parse(R"({"event_name":"click","event_schema_version":1,"screen_name":"a","button_name":"b"})"));
    EXPECT_EQ(std::get<0>(read.records)->button_name, "b");
}

TEST_F(ABTestDataTest, ParsesAnEntry) {
    const ABTestData entry =
        ABTestData::FromJson(R"({"is_for_new_user":true,"test_id":3,"test_name":"speed","test_variant":"fast"})");
    EXPECT_EQ(entry.test_id, 3);
    EXPECT_EQ(entry.test_variant, "fast");
    // The entry lacks its other three keys, and a missing key is an error rather than a default.
    EXPECT_THROW(ABTestData::FromJson(R"({"test_id":3})"), FormatError);
}

}  // namespace
}  // namespace pulsegram
