#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/SDKLog.h"
#include "MarketingSDK/Register.h"
#include "engine/scene/Node.h"
#include "support/LoopbackServer.h"
#include "support/TestApp.h"

namespace test {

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
