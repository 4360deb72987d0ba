/*
 * Answers what the events need to know about the device and the app, reading hardware and screen
 * facts from the engine at each call. The store name, IP address and last connectivity live in one
 * state object shared through the engine. The store name is also saved in the preferences, so
 * detection runs only while neither place holds one.
 */
#include "analytics/core/DeviceUtils.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/core/Constants.h"
#include "analytics/core/PulsegramLogs.h"
#include "engine/core/Services.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace pulsegram {

namespace {

struct DeviceState {
    std::string storeName;
    std::string ipAddress = "0.0.0.0";
    std::string lastConnectivity = "Unknown";
};

DeviceState& CachedFacts() { return engine::Shared<DeviceState>(); }

}  // namespace

// Looks in memory, then in the preferences, then detects and saves. "Unknown" isn't empty, so it
// is saved as well and ends detection like a real name.
std::string DeviceUtils::StoreName() {
    std::string& cached = CachedFacts().storeName;
    if (cached.empty()) cached = engine::Prefs().GetString(Constants::STORE_NAME_CACHE_KEY);
    if (cached.empty()) {
        cached = GetInstalledStoreName();
        engine::Prefs().SetString(Constants::STORE_NAME_CACHE_KEY, cached);
    }
    return cached;
}

std::string DeviceUtils::GetInstalledStoreName() {
    const engine::DeviceFacts& device = engine::Device();
    PulsegramLogs::Info("PackageName - " + device.appId, "DeviceUtils");
    PulsegramLogs::Info(fmt::format("API_LEVEL - {}", device.apiLevel), "DeviceUtils");
    const std::string& installer = device.installerPackage;
    if (installer.empty()) {
        // Before API level 30 the system is asked for the installer's package name, from then on for the install
        // source's installing package.
        PulsegramLogs::Info(
            device.apiLevel < 30 ? "InstallerPackageName couldn't found" : "InstallingPackageName couldn't found",
            "DeviceUtils");
    }
    PulsegramLogs::Info("Installer Name - " + installer, "DeviceUtils");
    // The right-hand names are later parsed as MarketName enumerators, so a spelling which that
    // enum lacks would be reported as Unknown.
    static constexpr std::pair<std::string_view, std::string_view> kStores[] = {
        {"com.android.vending", "GooglePlay"},
        {"com.amazon.venezia", "AmazonAppStore"},
        {"com.sec.android.app.samsungapps", "SamsungGalaxyAppsStore"},
        {"com.huawei.appmarket", "HuaweiAppGallery"},
    };
    if (installer.empty()) return "Unknown";
    for (const auto& [id, store] : kStores) {
        if (installer == id) {
            PulsegramLogs::Info(std::string(store), "DeviceUtils");
            return std::string(store);
        }
    }
    PulsegramLogs::Info("Unknown", "DeviceUtils");
    return "Unknown";
}

// Returns a reference because the fetched configuration writes the address through it.
std::string& DeviceUtils::IPAddress() { return CachedFacts().ipAddress; }

std::string DeviceUtils::OperatingSystemVersion() { return fmt::format("Android API {}", engine::Device().apiLevel); }
std::string DeviceUtils::Manufacturer() { return engine::Device().manufacturer; }
std::string DeviceUtils::Model() { return engine::Device().model; }

// On a screen 2400 high, a safe area starting at 100 with height 2200 ends at 2300 and gives true;
// one that reaches 2400 gives false.
bool DeviceUtils::HasBottomSafeArea() {
    const engine::ScreenFacts& screen = engine::Screen();
    const engine::Rect safe = screen.SafeArea();
    return safe.y + safe.height < screen.size.y;
}

// A 1080 by 2400 screen gives "2400x1080" in either orientation.
std::string DeviceUtils::GetResolution() {
    const engine::Vec2 size = engine::Screen().size;
    return fmt::format("{}x{}", static_cast<int>(std::max(size.x, size.y)), static_cast<int>(std::min(size.x, size.y)));
}

std::string DeviceUtils::GetConnectivity() {
    switch (engine::Device().reachability()) {
        case engine::Reachability::NotReachable: CachedFacts().lastConnectivity = "Offline"; break;
        case engine::Reachability::CarrierData: CachedFacts().lastConnectivity = "Network"; break;
        case engine::Reachability::LocalNetwork: CachedFacts().lastConnectivity = "Wifi"; break;
        // Without this case an unlisted value would return the text of an earlier call.
        default: CachedFacts().lastConnectivity = "Unknown";
    }
    return CachedFacts().lastConnectivity;
}

}  // namespace pulsegram
