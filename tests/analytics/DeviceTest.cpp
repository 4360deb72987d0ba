/*
 * Checks the device facts sent with analytics and the filter for log lines. The store is derived
 * from the installer package, and the tests also read the log to see which way of looking it up
 * was taken. The device, the screen and the log level are shared by the whole process, so the
 * tests set what they need and put the level and screen size back.
 */
#include <gtest/gtest.h>

#include "analytics/core/DeviceUtils.h"
#include "analytics/core/PulsegramLogs.h"
#include "engine/platform/Device.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

class DeviceTest : public testing::Test {
protected:
    test::TestApp app;

    // The level is static and would otherwise carry over into the next test.
    void TearDown() override { PulsegramLogs::SetLogLevel(LogLevel::Error); }

    bool Logged(std::string_view text) const { return app.log.Count(text) > 0; }
};

TEST_F(DeviceTest, TheInstallerNamesTheStoreAndTheLinesSayHowItWasFound) {
    PulsegramLogs::SetLogLevel(LogLevel::Info);
    // An installer that is present but not known also gives "Unknown", yet without a line about a
    // missing one. The wording of that line changes at API level 30: "InstallerPackageName" at 29,
    // "InstallingPackageName" from 30.
    struct Case {
        std::string installer;
        int apiLevel;
        std::string store;
        std::string notFound;  // empty: the installer was found
    };
    const Case cases[] = {
        {"com.android.vending", 33, "GooglePlay", ""},
        {"com.amazon.venezia", 29, "AmazonAppStore", ""},
        {"com.sec.android.app.samsungapps", 30, "SamsungGalaxyAppsStore", ""},
        {"com.huawei.appmarket", 31, "HuaweiAppGallery", ""},
        {"org.example.otherstore", 33, "Unknown", ""},
        {"", 29, "Unknown", "InstallerPackageName couldn't found"},  // side-loaded
        {"", 30, "Unknown", "InstallingPackageName couldn't found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installer + " at " + std::to_string(c.apiLevel));
        // The checks search everything logged so far, so a line from the case before would satisfy
        // them.
        app.log.Clear();
        engine::Device().installerPackage = c.installer;
        engine::Device().apiLevel = c.apiLevel;
        EXPECT_EQ(DeviceUtils::GetInstalledStoreName(), c.store);
        EXPECT_TRUE(Logged("PackageName - " + engine::Device().appId + " | DeviceUtils"));
        EXPECT_TRUE(Logged("API_LEVEL - " + std::to_string(c.apiLevel) + " | DeviceUtils"));
        EXPECT_TRUE(Logged("Installer Name - " + c.installer + " | DeviceUtils"));
        EXPECT_EQ(Logged("couldn't found"), !c.notFound.empty());
        if (!c.notFound.empty()) {
            EXPECT_TRUE(Logged(c.notFound + " | DeviceUtils"));
        }
    }
}

TEST_F(DeviceTest, TheThresholdDecidesWhichLinesPrint) {
    // Prints one line of each kind, so every count below is either 1 or 0.
    const auto print = [] {
        PulsegramLogs::Debug("a debug line", "Test");
        PulsegramLogs::Info("an info line", "Test");
        PulsegramLogs::Warning("a warning line", "Test");
        PulsegramLogs::Error("an error line", "Test");
        PulsegramLogs::Editor("an editor line", "Test");
    };
    struct Case {
        LogLevel level;
        std::vector<std::string> printed;
    };
    // Each level lets through its own lines and the more severe ones. Editor lines ignore the
    // threshold and print even at None.
    const Case cases[] = {
        {LogLevel::None, {"EDITOR"}},
        {LogLevel::Error, {"ERROR", "EDITOR"}},
        {LogLevel::Warning, {"WARNING", "ERROR", "EDITOR"}},
        {LogLevel::Info, {"INFO", "WARNING", "ERROR", "EDITOR"}},
        {LogLevel::Debug, {"DEBUG", "INFO", "WARNING", "ERROR", "EDITOR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        app.log.Clear();
        PulsegramLogs::SetLogLevel(c.level);
        print();
        for (const char* word : {"DEBUG", "INFO", "WARNING", "ERROR", "EDITOR"}) {
            const bool expected = std::ranges::find(c.printed, word) != c.printed.end();
            EXPECT_EQ(app.log.Count(std::string("[Pulsegram-") + word + "] [Fr:"), expected ? 1 : 0) << word;
        }
    }
    app.log.Clear();
    PulsegramLogs::SetLogLevel(LogLevel::Warning);
    PulsegramLogs::Warning("a warning line", "Test");
    ASSERT_EQ(app.log.Warnings().size(), 1u);
    // Only the end of the line is compared, because the part after "[Fr:" is not fixed.
    EXPECT_TRUE(app.log.Warnings()[0].ends_with("] a warning line | Test"));
}

TEST_F(DeviceTest, ScreenFacts) {
    const engine::Vec2 before = engine::Screen().size;
    engine::Screen().size = {1080, 2400};
    // The height is written before the width, so a size of 1080 by 2400 reads "2400x1080".
    EXPECT_EQ(DeviceUtils::GetResolution(), "2400x1080");
    EXPECT_FALSE(DeviceUtils::HasBottomSafeArea());  // the whole screen is safe
    // Reached even when a check above fails, since EXPECT does not end the test.
    engine::Screen().size = before;
}

}  // namespace
}  // namespace pulsegram
