#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Register.h"
#include "engine/scene/Node.h"
#include "support/TestApp.h"

namespace test {

/// An HTTP server on a free loopback port, answering on a thread of its own.
class LoopbackServer {
public:
    httplib::Server server;

    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }

    /// Starts it once the handlers are in place.
    std::string Start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        return Url();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int port_ = 0;
    std::thread thread_;
};

/// The SDK's types on a stepped app, with settings that the test writes over the shipped ones.
class SdkTest : public ::testing::Test {
protected:
    TestApp app{marketing::RegisterTypes};

    SdkTest() { marketing::SDKLog::SetLogLevel(marketing::LogLevel::Info); }
    ~SdkTest() override { marketing::SDKLog::SetLogLevel(marketing::LogLevel::Error); }

    /// The shipped settings with these fields changed.
    static void DefineSettings(const nlohmann::json& changes) {
        auto settings = nlohmann::json::parse(*engine::Assets().ReadText("MarketingSettings.json"));
        if (!changes.is_null()) settings.merge_patch(changes);
        engine::Assets().Define("MarketingSettings", settings.dump());
    }

    /// Creates the SDK, and lets it start what starts in the first frames.
    marketing::MarketingSDK& StartSdk(int frames = 5) {
        app.Spawn(R"({ "name": "MarketingSDK", "components": { "MarketingSDK": {} } })");
        app.Frames(frames);
        return *marketing::MarketingSDK::Instance;
    }
};

}  // namespace test
