/*
 * Checks how the analytics configuration is read and how the client times its attempts. Numbers
 * outside the usable range are moved to its nearest end, values of the wrong type fall back to the
 * defaults, and unusable regions are left out without losing the rest of the document. The timing
 * tests draw many random values and check the limits they must keep.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "analytics/client/AnalyticsConfig.h"
#include "analytics/client/Client.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

// One client block as JSON text, with the values expected after parsing.
struct BatchCase {
    std::string block;
    int batchSize, batchTimeoutMs, sessionIdleTimeout;
};

class ClientBlockTest : public testing::TestWithParam<BatchCase> {};

TEST_P(ClientBlockTest, IsKeptWithinWhatTheClientCanUse) {
    const auto config = AnalyticsConfig::Parse(R"({"regions": [], "config": )" + GetParam().block + "}");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->config.batchSize, GetParam().batchSize);
    EXPECT_EQ(config->config.batchTimeoutMs, GetParam().batchTimeoutMs);
    EXPECT_EQ(config->config.sessionIdleTimeout, GetParam().sessionIdleTimeout);
}

// The batch size is held within 1 to 499 and the timeout is at least 100. Even 1e12, too large for
// an int, ends up at 499 and does not wrap around. The string "20" and null are not converted:
// they give the defaults 10 and 2000.
INSTANTIATE_TEST_SUITE_P(
    Values, ClientBlockTest,
    testing::Values(BatchCase{"{}", 10, 2000, 60},
                    BatchCase{R"({"batchSize": 1, "batchTimeoutMs": 100, "sessionIdleTimeout": 5})", 1, 100, 5},
                    BatchCase{R"({"batchSize": 499, "batchTimeoutMs": 5000})", 499, 5000, 60},
                    // A request takes 500 records, and a file holds one more than the size.
                    BatchCase{R"({"batchSize": 500, "batchTimeoutMs": 99})", 499, 100, 60},
                    BatchCase{R"({"batchSize": 0, "batchTimeoutMs": 0})", 1, 100, 60},
                    BatchCase{R"({"batchSize": -7, "batchTimeoutMs": -1})", 1, 100, 60},
                    BatchCase{R"({"batchSize": 1e12, "batchTimeoutMs": -1e12})", 499, 100, 60},
                    BatchCase{R"({"batchSize": "20", "batchTimeoutMs": null})", 10, 2000, 60}));

TEST(AnalyticsConfigTest, ADocumentWithoutAClientBlockTakesTheDefaults) {
    const auto config = AnalyticsConfig::Parse(R"({"requestIp": "10.0.0.1"})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->requestIp, "10.0.0.1");
    EXPECT_EQ(config->config.batchSize, 10);
    EXPECT_EQ(config->config.batchTimeoutMs, 2000);
    EXPECT_EQ(config->config.sessionIdleTimeout, 60);
    // Text that is not JSON, or whose top level is not an object, gives no configuration at all
    // rather than one made of defaults.
    EXPECT_FALSE(AnalyticsConfig::Parse("not json"));
    EXPECT_FALSE(AnalyticsConfig::Parse("[1, 2]"));
}

TEST(AnalyticsConfigTest, RegionsWhoseNameCannotBePartOfAnAddressAreSkipped) {
    const auto config = AnalyticsConfig::Parse(R"({"regions": [
        {"region": "eu-west-1", "cloudPing": "a"},
        {"region": "evil.example/x?", "cloudPing": "b"},
        {"region": "EU-WEST-1", "cloudPing": "c"},
        {"region": "", "cloudPing": "d"},
        {"region": "us-east-2 ", "cloudPing": "e"},
        {"region": 7, "cloudPing": "f"},
        "not a region",
        {"region": "ap-south-1", "cloudPing": "g"}]})");
    ASSERT_TRUE(config);
    // Only the first and the last region remain, in their order. The others fail on characters
    // such as a dot or slash, capitals, an empty name, a trailing space, a number as name, or not
    // being an object.
    ASSERT_EQ(config->regions.size(), 2u);
    EXPECT_EQ(config->regions[0].cloudPing, "a");
    EXPECT_EQ(config->regions[1].region, "ap-south-1");
}

}  // namespace
}  // namespace pulsegram

namespace pulsegram {
namespace {

TEST(ClientTimingTest, EachFailedFetchWaitsNinetyToAHundredPercentOfADoublingDelay) {
    test::TestApp app;
    // One ceiling per attempt, doubling from 100. MAX_TRY_COUNT must not exceed these eight
    // entries, or the loop would read past the array.
    const int ceilings[] = {100, 200, 400, 800, 1600, 3200, 6400, 12800};
    for (int k = 0; k < Client::MAX_TRY_COUNT; ++k) {
        int low = ceilings[k], high = 0;
        for (int draw = 0; draw < 400; ++draw) {
            const int wait = Client::RetryWaitMillis(k);
            low = std::min(low, wait);
            high = std::max(high, wait);
        }
        // For k = 2 the ceiling is 400, so waits have to lie from 360 to 399. The ceiling itself
        // is never reached.
        EXPECT_GE(low, ceilings[k] * 9 / 10) << k;
        EXPECT_LT(high, ceilings[k]) << k;
        EXPECT_GT(high, low) << k;  // drawn, not fixed
    }
}

TEST(ClientTimingTest, ThePingParameterIsEightCharactersOfTheAlphabet) {
    test::TestApp app;
    for (int draw = 0; draw < 50; ++draw) {
        const std::string parameter = Client::PingParameter();
        ASSERT_EQ(parameter.size(), 8u);
        // The cast is needed because isalnum is undefined for negative char values.
        for (const char c : parameter) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << parameter;
    }
}

}  // namespace
}  // namespace pulsegram
