/*
 * Exercises the SDK's two web clients, the location query and the GraphQL query, against loopback
 * servers. A test sets what the server answers, starts a request and runs the app until the
 * completion has come, then compares the result with what the server saw. Handlers run on server
 * threads, so the state they share with a test is atomic, guarded by a lock, or read only after
 * the completion.
 */
#include <chrono>

#include "MarketingSDK/Core/Server/GraphQL.h"
#include "MarketingSDK/Core/Utilities/UserUtils.h"
#include "SdkTest.h"

namespace test {
namespace {

using marketing::UserUtils;
using namespace std::chrono_literals;

/// A location service whose answer the test sets.
class LocationTest : public SdkTest {
protected:
    // Counts the queries that reached the server, which tells a stored answer from a fresh one.
    std::atomic<int> asked = 0;
    // Guards the status, body and stall, which the handler reads while the test may be changing
    // them.
    std::mutex lock;
    int status = 200;
    std::string body = R"({"gdpr_applies": true, "country_code": "DE"})";
    std::chrono::milliseconds stall{0};
    LoopbackServer location;  // last, so that it stops before what it answers with ends

    LocationTest() {
        location.server.Get("/gdpr", [this](const httplib::Request&, httplib::Response& response) {
            ++asked;
            std::unique_lock held(lock);
            // The delay is copied and the lock released before sleeping, so Answer is not blocked
            // during a stall. The status and body are read afterwards, so they are those in force
            // when the sleep ends.
            const auto wait = stall;
            held.unlock();
            std::this_thread::sleep_for(wait);
            held.lock();
            response.status = status;
            response.set_content(body, "application/json");
        });
        // The setting ends in a slash while the handler listens at /gdpr, so these tests also need
        // the client to join the two correctly.
        DefineSettings({{"GDPRLocationUrl", location.Start() + "/"}});
    }

    void Answer(int newStatus, std::string newBody) {
        const std::lock_guard held(lock);
        status = newStatus;
        body = std::move(newBody);
    }

    /// The completion's arguments, once it has come.
    std::optional<std::pair<bool, std::string>> Request() {
        std::optional<std::pair<bool, std::string>> answer;
        UserUtils::RequestLocationInfo(
            &owner, [&](bool applies, const std::string& country) { answer.emplace(applies, country); });
        EXPECT_TRUE(app.WaitUntil([&] { return answer.has_value(); }));
        return answer;
    }

    engine::Object owner;
};

TEST_F(LocationTest, AnAnswerIsStoredAndServesLaterRequests) {
    EXPECT_EQ(Request(), std::pair(true, std::string("DE")));
    EXPECT_EQ(Request(), std::pair(true, std::string("DE")));
    // The second request got its result from storage, so the server was asked just once.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(UserUtils::CountryCode(), "DE");
    EXPECT_TRUE(UserUtils::GdprApplies());
}

TEST_F(LocationTest, AFailedQueryIsAskedAgainByTheNextRequest) {
    const struct {
        int status;
        const char* body;
    } failures[] = {{500, R"({"gdpr_applies": true, "country_code": "DE"})"},
                    {404, "not here"},
                    {200, "<html>rubbish</html>"},
                    {200, R"({"country_code": "DE"})"},
                    {200, ""}};
    int expectedAsks = 0;
    for (const auto& failure : failures) {
        Answer(failure.status, failure.body);
        EXPECT_EQ(Request(), std::pair(false, std::string())) << failure.status << " " << failure.body;
        EXPECT_EQ(asked, ++expectedAsks);
    }
    Answer(200, R"({"gdpr_applies": false, "country_code": "TR"})");
    // The flag is false here as in the failures; the country "TR" is what shows that this answer
    // was taken.
    EXPECT_EQ(Request(), std::pair(false, std::string("TR")));
    EXPECT_EQ(asked, ++expectedAsks);
}

TEST_F(LocationTest, TwoRequestsWhileOneIsUnderWayShareIt) {
    int answers = 0;
    // Both requests are made before the app runs again, so the second finds the first still open.
    // Each completion is called, from one query.
    for (int i = 0; i < 2; ++i) UserUtils::RequestLocationInfo(&owner, [&](bool, const std::string&) { ++answers; });
    EXPECT_TRUE(app.WaitUntil([&] { return answers == 2; }));
    EXPECT_EQ(asked, 1);
}

TEST_F(LocationTest, AStalledServerHoldsUpNoFrameAndNoQuit) {
    stall = 2500ms;
    std::optional<bool> applies;
    UserUtils::RequestLocationInfo(&owner, [&](bool gdpr, const std::string&) { applies = gdpr; });
    // Waits until the server holds the request, so the time measured below falls within the stall.
    EXPECT_TRUE(app.WaitUntil([&] { return asked == 1; }));
    const auto start = std::chrono::steady_clock::now();
    app.Frames(30);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_FALSE(applies);
    app.Quit();
    // Frames and quitting together stay under 2 seconds, less than the 2.5 second stall, so
    // quitting cannot have waited for the server.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(LocationTest, AStalledServerTimesOutAsAFailure) {
    stall = 3500ms;  // past the query's timeout
    EXPECT_EQ(Request(), std::pair(false, std::string()));
}

class GraphQLTest : public SdkTest {
protected:
    engine::Object owner;
    std::string authorization, query;
    LoopbackServer backend;  // last, so that it stops first

    using Result = marketing::GraphQL::Result;

    /// The result and the data of one query against a server that answers this.
    std::pair<Result, nlohmann::json> Ask(int status, std::string answer) {
        // The answer and status are captured by value because the handler runs on a server thread.
        // The header and query it saves are read by the test after the completion has come.
        backend.server.Post("/graphql", [=, this](const httplib::Request& request, httplib::Response& response) {
            authorization = request.get_header_value("Authorization");
            query = nlohmann::json::parse(request.body).at("query");
            response.status = status;
            response.set_content(answer, "application/json");
        });
        const std::string url = backend.Start() + "/graphql";
        std::optional<std::pair<Result, nlohmann::json>> got;
        marketing::GraphQL::GetQueryResultAsync<nlohmann::json>(
            owner, url, "Bearer abc", {.Query = "{ me { id } }", .Variables = nullptr},
            [&](Result result, nlohmann::json data) { got.emplace(result, std::move(data)); });
        EXPECT_TRUE(app.WaitUntil([&] { return got.has_value(); }));
        // If no completion came, this gives InProgress, which no test expects, so the test fails
        // without reading an empty optional.
        return got.value_or(std::pair(Result::InProgress, nullptr));
    }
};

TEST_F(GraphQLTest, DataComesBackWithTheTokenSent) {
    const auto [result, data] = Ask(200, R"({"data": {"me": {"id": 7}}})");
    EXPECT_EQ(result, Result::Success);
    // The completion gets what lies inside "data", without the outer object.
    EXPECT_EQ(data, nlohmann::json::parse(R"({"me": {"id": 7}})"));
    EXPECT_EQ(authorization, "Bearer abc");
    EXPECT_EQ(query, "{ me { id } }");
}

TEST_F(GraphQLTest, ARefusedQueryOrRubbishIsNoSuccess) {
    // A 200 with errors and null data is reported just like text that is not JSON.
    EXPECT_EQ(Ask(200, R"({"errors": [{"message": "no"}], "data": null})").first, Result::InvalidParsing);
}

TEST_F(GraphQLTest, RubbishIsNoSuccess) { EXPECT_EQ(Ask(200, "{{{").first, Result::InvalidParsing); }

// The body "{}" is valid JSON, so it is the 401 that decides the result here.
TEST_F(GraphQLTest, AnErrorStatusIsAProtocolError) { EXPECT_EQ(Ask(401, "{}").first, Result::ProtocolError); }

}  // namespace
}  // namespace test
