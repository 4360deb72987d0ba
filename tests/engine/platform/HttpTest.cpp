/*
 * Sends real HTTP requests to a server on the loopback interface and checks how each call ends:
 * with an answer, an error status, a cancellation or no connection. The server answers on its own
 * threads while the test runs the app's frames until the calls are done. One route holds its
 * answer back until a flag is set, which lets a test look at a request that is still under way.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/platform/Http.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using Result = HttpResponse::Result;

/// Three routes on a loopback server; the slow answer waits until the test lets it go.
class Routes {
public:
    // Atomic, as the test's thread sets it while a server thread reads it. Declared before the
    // server, it is also destroyed after it, so a handler that is still running can read it.
    std::atomic<bool> released = false;

    Routes() {
        httplib::Server& server = loopback_.server;
        server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello there", "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("X-Test") + ":" + request.body, "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Gives up after 2000 waits of 10 ms, about 20 s, so a test that never lets go does
            // not hang for good.
            for (int wait = 0; wait < 2000 && !released; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.set_content("late", "text/plain");
        });
        loopback_.Start();
    }
    // The slow route's handler holds `this`, so the object has to stay where it is.
    Routes(const Routes&) = delete;
    ~Routes() { released = true; }  // before the server stops, so that a slow answer ends at once

    std::string Url(std::string_view path) const { return loopback_.Url() + std::string(path); }

private:
    test::LoopbackServer loopback_;
};

bool LibcurlIsLoaded() {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it. A handle found this way counts as one more use, which dlclose gives back.
    void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

// Set while the program's globals are initialized, so it holds whichever test runs first.
const bool libcurlAtStart = LibcurlIsLoaded();  // before any test in this process has sent anything

TEST(HttpTest, LibcurlIsLoadedWithTheFirstRequestAndNotAtStart) {
    EXPECT_FALSE(libcurlAtStart);
    Routes server;
    test::TestApp app;
    const HttpCall hello = Http().Send({.url = server.Url("/hello")});
    ASSERT_TRUE(app.WaitUntil([&] { return hello.IsDone(); }));
    EXPECT_EQ(hello.Response().body, "hello there");
    EXPECT_TRUE(LibcurlIsLoaded());
}

TEST(HttpTest, RequestsRunBesideTheFramesAndReportHowTheyEnded) {
    // Declared before the app, so the server is still there while the app shuts down.
    Routes server;
    test::TestApp app;
    const HttpCall hello = Http().Send({.url = server.Url("/hello")});
    const HttpCall echo =
        Http().Send({.url = server.Url("/echo"), .method = "POST", .headers = {{"X-Test", "sent"}}, .body = "a body"});
    const HttpCall missing = Http().Send({.url = server.Url("/none")});
    const HttpCall slow = Http().Send({.url = server.Url("/slow")});

    ASSERT_TRUE(app.WaitUntil([&] { return hello.IsDone() && echo.IsDone() && missing.IsDone(); }));
    EXPECT_EQ(hello.Response().result, Result::Success);
    EXPECT_EQ(hello.Response().body, "hello there");
    EXPECT_EQ(echo.Response().body, "sent:a body");
    // An answer with an error status is a result of its own, apart from a failed connection, and
    // still carries the status.
    EXPECT_EQ(missing.Response().result, Result::ProtocolError);
    EXPECT_EQ(missing.Response().status, 404);

    // The frames went on while the slow one waited.
    app.Frames(30);
    EXPECT_FALSE(slow.IsDone());
    server.released = true;
    ASSERT_TRUE(app.WaitUntil([&] { return slow.IsDone(); }));
    EXPECT_EQ(slow.Response().body, "late");
}

TEST(HttpTest, ACancelledOrDroppedRequestEndsWithoutItsAnswer) {
    Routes server;
    test::TestApp app;
    HttpCall cancelled = Http().Send({.url = server.Url("/slow")});
    { const HttpCall dropped = Http().Send({.url = server.Url("/slow")}); }
    cancelled.Cancel();
    // The limit of 5 s is well below the 20 s for which the route can hold its answer back, so
    // waiting for that answer would fail here.
    ASSERT_TRUE(app.WaitUntil([&] { return cancelled.IsDone(); }, 5));
    EXPECT_EQ(cancelled.Response().result, Result::Canceled);
    EXPECT_FALSE(server.released);  // it did not wait for the answer
    // Quitting does not wait for the dropped one either.
    app.Quit();
    EXPECT_FALSE(server.released);
}

TEST(HttpTest, NoServerOrABadAddressIsAConnectionError) {
    test::TestApp app;
    // A port that nothing listens on: bound for a moment, and let go without listening.
    int port = 0;
    {
        // Port 0 asks the system for any free port, and getsockname tells which one it chose.
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        close(probe);
    }
    const HttpCall refused = Http().Send({.url = fmt::format("http://127.0.0.1:{}/", port)});
    const HttpCall badScheme = Http().Send({.url = "file:///etc/hostname"});
    // The line break inside the value would begin a header line of its own.
    const HttpCall brokenHeader =
        Http().Send({.url = fmt::format("http://127.0.0.1:{}/", port), .headers = {{"X-Bad", "a\r\nHost: x"}}});
    ASSERT_TRUE(app.WaitUntil([&] { return refused.IsDone() && badScheme.IsDone() && brokenHeader.IsDone(); }));
    for (const HttpCall* call : {&refused, &badScheme, &brokenHeader}) {
        EXPECT_EQ(call->Response().result, Result::ConnectionError);
        EXPECT_FALSE(call->Response().error.empty());
    }
    // The port refuses connections anyway, so only the text shows that the header was the reason.
    EXPECT_THAT(brokenHeader.Response().error, testing::HasSubstr("line break"));
}

}  // namespace
}  // namespace engine
