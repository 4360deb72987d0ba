/*
 * Checks the SDK's helpers one by one: the cipher and token functions, Base64 and its URL form,
 * UUIDs, snake case, the stored user id, quiet hours and the main thread queue. The cipher, token
 * and Base64 tests compare with fixed outputs, so a change of format fails even where encoding and
 * decoding still agree with each other. The user id tests join several helpers: the id is
 * enciphered under a key from the settings, kept in the preferences and read back after a restart.
 * The dispatcher tests drive frames by hand, since queued actions run when a frame is advanced.
 */
#include <atomic>
#include <future>

#include "MarketingSDK/Core/Notification/NotificationPeriodTime.h"
#include "MarketingSDK/Core/Utilities/MainThreadDispatcher.h"
#include "MarketingSDK/Core/Utilities/SecurityUtils.h"
#include "MarketingSDK/Core/Utilities/UserUtils.h"
#include "MarketingSDK/Core/Utilities/Utils.h"
#include "SdkTest.h"
#include "engine/platform/Preferences.h"

namespace test {
namespace {

using marketing::SecurityUtils;
using marketing::Utils;
using ::testing::HasSubstr;

constexpr const char* kUserIdKey = "2U4ovkXB45QLqbkw6sNlUVZ8i";

// The vectors below were made with the openssl command line:
//   openssl enc -des-ede-ecb -K "$(printf %s KEY | openssl dgst -md5 -r | cut -d' ' -f1)" -base64 -A
//   openssl dgst -sha1, openssl base64 -A
TEST(SecurityUtilsTest, CipherMatchesTwoKeyTripleDesUnderTheDigestOfTheKey) {
    // The lengths show the filling. A text is always extended to the next multiple of 8 bytes, so
    // "" becomes one block (12 Base64 characters), the 15 UTF-8 bytes of the greeting become 16,
    // and 16 letters become 24.
    const struct {
        const char* plain;
        const char* enciphered;
    } cases[] = {
        {"3f2a7c1e-9b4d-4e8a-a1f0-5c6d7e8f9a0b", "UXVJOLt3NzHrp+jjWEHYpSy0SOGaV9GFwfCOh4pNgY3m+7Npm9lqmQ=="},
        {"", "lHHjBGsvh/U="},
        {"Grüße, 世界", "6iUKrn2DPl5UBK3zsy8PAQ=="},
        {"1234567", "4D1SSrWfo7E="},               // one byte short of a block
        {"12345678", "l+iceGCca2WUceMEay+H9Q=="},  // a whole block, followed by one of filling
        {"abcdefghijklmnop", "R7g+fJL0Vzq3CWbIlFYtP5Rx4wRrL4f1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SecurityUtils::Encrypt(c.plain, kUserIdKey), c.enciphered) << c.plain;
        // The reverse direction is checked from the fixed text and not from the result of Encrypt,
        // so the two functions cannot hide a shared change of format.
        EXPECT_EQ(SecurityUtils::Decrypt(c.enciphered, kUserIdKey), c.plain) << c.plain;
    }
}

TEST(SecurityUtilsTest, DecipheringWithAnotherKeyOrBrokenTextThrows) {
    // A wrong key is noticed only through the filling: the deciphered last block does not end in a
    // valid count. The cipher carries no separate checksum in these vectors.
    EXPECT_THROW(SecurityUtils::Decrypt("UXVJOLt3NzHrp+jjWEHYpSy0SOGaV9GFwfCOh4pNgY3m+7Npm9lqmQ==", "another key"),
                 std::invalid_argument);
    EXPECT_THROW(SecurityUtils::Decrypt("not base64 at all!", kUserIdKey), std::invalid_argument);
    // Eight Base64 characters give 6 bytes, which is valid Base64 but less than the 8 bytes of a
    // block.
    EXPECT_THROW(SecurityUtils::Decrypt("UXVJOLt3", kUserIdKey), std::invalid_argument);  // not a whole block
    EXPECT_THROW(SecurityUtils::Decrypt("", kUserIdKey), std::invalid_argument);          // not even one block
    // Whole blocks whose filling is wrong: a count past a block, bytes that differ from the count, a count of none.
    for (const char* badFilling : {"SFpDgQzQ9UY=", "+mHrJ0YTww0=", "PHAWAwSkqC0="}) {
        EXPECT_THROW(SecurityUtils::Decrypt(badFilling, kUserIdKey), std::invalid_argument) << badFilling;
    }
}

TEST(SecurityUtilsTest, TokenIsTheSha1OfTheInputAndTheSalt) {
    // The expected value is 40 lowercase hexadecimal digits, the 20 bytes of a SHA-1 digest.
    EXPECT_EQ(SecurityUtils::GenerateToken("auction-42", "salt"), "1a949b1d857c1e9c06c5c71cefcba72e29cfd142");
}

TEST(UtilsTest, Base64MatchesTheCommandLine) {
    // The text has 19 bytes in UTF-8: six groups of three and one byte left over, hence 28
    // characters ending in two filling signs.
    EXPECT_EQ(Utils::Base64Encode("Grüße, 世界 ~?>"), "R3LDvMOfZSwg5LiW55WMIH4/Pg==");
    EXPECT_EQ(Utils::Base64Decode("R3LDvMOfZSwg5LiW55WMIH4/Pg=="), "Grüße, 世界 ~?>");
    // The three bytes split into the six-bit values 62, 63, 63 and 62, which are the two
    // characters in which the ordinary and the URL alphabet differ.
    EXPECT_EQ(Utils::Base64Encode("\xfb\xff\xfe"), "+//+");
    EXPECT_EQ(Utils::Base64Decode(""), "");
    // In turn: a length that is no multiple of four, data after a filling sign, a single character
    // that holds only 6 of the 8 bits of a byte, and characters outside the alphabet.
    for (const char* broken : {"abc", "ab=c", "a===", "@@@@"}) {
        EXPECT_THROW(Utils::Base64Decode(broken), std::invalid_argument) << broken;
    }
}

TEST(UtilsTest, UrlFormRoundTripsAnyBytes) {
    // Same bytes as in the test above, but "/" turns into "_" and the two filling signs are
    // dropped, leaving 26 characters. The decoder has to work out the missing filling from the
    // length.
    EXPECT_EQ(Utils::EncodeBase64Url("Grüße, 世界 ~?>"), "R3LDvMOfZSwg5LiW55WMIH4_Pg");
    EXPECT_EQ(Utils::EncodeBase64Url("\xfb\xff\xfe"), "-__-");
    for (const std::string plain : {"", "a", "ab", "abc", "Grüße, 世界 ~?>", "\xfb\xff\xfe\x00\x01"}) {
        EXPECT_EQ(Utils::DecodeBase64Url(Utils::EncodeBase64Url(plain)), plain) << plain;
    }
}

TEST(UtilsTest, UuidsAreVersionFourAndDiffer) {
    const std::string a = Utils::GenerateUUID(), b = Utils::GenerateUUID();
    // The fixed 4 is the version digit, and the first digit of the fourth group is limited to 8,
    // 9, a or b by the variant bits. The pattern must match the whole string, in lowercase.
    EXPECT_THAT(a, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(a, b);
}

TEST(UtilsTest, SnakeCase) {
    // Each capital starts a word of its own, so "UI" becomes "u_i" and is not kept together as an
    // acronym. A space becomes an underscore too, while a capital at the very start gets none in
    // front.
    EXPECT_EQ(Utils::ToSnakeCase("level endUI"), "level_end_u_i");
    EXPECT_EQ(Utils::ToSnakeCase("RewardedAdShown"), "rewarded_ad_shown");
    // Empty input gives no value at all instead of an empty string, so callers have to handle the
    // missing result.
    EXPECT_EQ(Utils::ToSnakeCase(""), std::nullopt);
}

class UserIdTest : public SdkTest {};

TEST_F(UserIdTest, IsStoredEncipheredUnderTheKeyOfTheSettings) {
    DefineSettings({{"UserIdKey", "a key of our own"}});
    const std::string id = marketing::UserUtils::UserId();
    const std::string stored = engine::Prefs().GetString("MarketingSDK_EncryptedUserID");
    EXPECT_EQ(SecurityUtils::Decrypt(stored, "a key of our own"), id);

    // The preferences outlive the restart. Getting the same id again shows that it was read back
    // and deciphered, since a newly generated one would differ.
    app.Restart();
    DefineSettings({{"UserIdKey", "a key of our own"}});
    EXPECT_EQ(marketing::UserUtils::UserId(), id);
}

TEST_F(UserIdTest, AnIdThatDoesNotDecipherIsReplacedWithAnErrorLine) {
    // The three texts fail at different stages: the first is not Base64, the second has filling
    // signs in the middle, and the third decodes to two whole blocks that do not decipher under
    // this key.
    for (const char* stored : {"garbage that is no Base64", "lHHjBGsvh/U=lHHjBGsvh/U=", "UXVJOLt3NzHrp+jjWEHYpQ=="}) {
        app.Restart();
        DefineSettings({{"UserIdKey", "the key"}});
        engine::Prefs().SetString("MarketingSDK_EncryptedUserID", stored);
        // Cleared just before the call, so that the single error counted below comes from reading
        // the id.
        app.log.Clear();
        const std::string id = marketing::UserUtils::UserId();
        // 36 is the length of a UUID in text form: 32 digits and four hyphens.
        EXPECT_EQ(id.size(), 36u) << stored;
        ASSERT_EQ(app.log.Errors().size(), 1u) << stored;
        EXPECT_THAT(app.log.Errors()[0], HasSubstr("cannot be read")) << stored;
        // The replacement is also written back under the current key, so the unreadable text is
        // gone from the preferences.
        EXPECT_EQ(SecurityUtils::Decrypt(engine::Prefs().GetString("MarketingSDK_EncryptedUserID"), "the key"), id);
    }
}

TEST(QuietHoursTest, HoursThatCrossMidnightHoldOnBothSides) {
    using namespace std::chrono;
    // Builds a local time on one fixed day, so the result does not depend on the clock. The
    // parameter named hours hides std::chrono::hours inside this lambda only; the duration_cast
    // further down still means the type.
    const auto at = [](int hours, int minutes = 0) {
        return marketing::LocalTime(local_days(year(2026) / 12 / 29) + hours * 1h + minutes * 1min);
    };
    // The quiet span runs from endHour to startHour, which is why end comes first. With "2200" and
    // "0800", 23 o'clock is inside with 1 + 8 = 9 hours left, and 3 o'clock is inside with 5. Both
    // borders count as inside: 22 leaves 10 hours and 8 leaves 0. The span from "0100" does not
    // cross midnight, so hour 0 is outside.
    const struct {
        const char *end, *start;
        int hour;
        bool inside;
        int hoursLeft;
    } cases[] = {
        {"2200", "0800", 3, true, 5},   {"2200", "0800", 23, true, 9}, {"2200", "0800", 12, false, 0},
        {"2200", "0800", 22, true, 10}, {"2200", "0800", 8, true, 0},  {"0100", "0800", 3, true, 5},
        {"0100", "0800", 0, false, 0},  {"0100", "0800", 9, false, 0},
    };
    for (const auto& c : cases) {
        marketing::NotificationPeriodTime quiet{.endHour = c.end, .startHour = c.start};
        marketing::Ticks left{};
        EXPECT_EQ(quiet.IsInsideRestrictTime(at(c.hour), left), c.inside) << c.end << "-" << c.start << " " << c.hour;
        // The remaining time is compared only for hours inside the span; nothing is required of it
        // otherwise.
        if (c.inside) {
            EXPECT_EQ(duration_cast<hours>(left).count(), c.hoursLeft) << c.hour;
        }
    }
    // An hour that cannot be read switches the restriction off instead of throwing, even at 3
    // o'clock, which a night span would cover.
    marketing::NotificationPeriodTime unreadable{.endHour = "25:0", .startHour = "0800"};
    marketing::Ticks left{};
    EXPECT_FALSE(unreadable.IsInsideRestrictTime(at(3), left));
}

class DispatcherTest : public SdkTest {
protected:
    // The base class is constructed before this member, so its set-up is done by the time the node
    // is created. The fixture keeps only a reference to the component.
    marketing::MainThreadDispatcher& dispatcher =
        engine::Node::Create("MainThreadDispatcher").Add<marketing::MainThreadDispatcher>();
};

TEST_F(DispatcherTest, AnActionMayQueueAnotherWhichRunsInTheNextFrame) {
    std::vector<int> ran;
    // A frame runs what was queued before it began to drain. An action that queues itself again
    // therefore cannot keep one frame busy forever; its successor waits for the next.
    dispatcher.Enqueue([&] {
        ran.push_back(1);
        dispatcher.Enqueue([&] { ran.push_back(2); });
    });
    app.Frames();
    EXPECT_EQ(ran, std::vector<int>{1});
    app.Frames();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(DispatcherTest, OtherThreadsQueueWorkThatRunsOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<int> onMain = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                // The thread is compared when the action runs, not when it is queued, so the sum
                // counts actions that ran on the test's own thread. The captured locals outlive
                // the actions because the frame is advanced within this test.
                dispatcher.Enqueue([&] { onMain += std::this_thread::get_id() == main; });
            }
        });
    }
    // Joining first makes sure that all 4 * 100 actions are queued before the frame, which then
    // has to run every one of them without a limit per frame.
    for (std::thread& thread : threads) thread.join();
    app.Frames();
    EXPECT_EQ(onMain, 400);

    // The exception is kept in the future and does not escape from the frame. The frame must come
    // before get(), which would otherwise wait on the very thread that has to run the action.
    std::future<void> failing = dispatcher.EnqueueAsync([] { throw std::runtime_error("no"); });
    app.Frames();
    EXPECT_THROW(failing.get(), std::runtime_error);
}

}  // namespace
}  // namespace test
