/*
 * Turns the engine's device and screen readings into short fixed wordings. The store name is taken
 * from preferences when it is there, and otherwise derived from the installer package and written
 * back. The IP address is not read from the device here: it is a shared string that callers fill
 * in.
 */
#include "MarketingSDK/Core/Utilities/DeviceUtils.h"

#include <map>

#include "MarketingSDK/Core/SDKLog.h"
#include "engine/core/Services.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace marketing {

std::string DeviceUtils::StoreName() {
    constexpr const char* kStoreNameKey = "INSTALLED_STORENAME";
    // The keys are tried in order, so a value under the first wins over the one that this method
    // writes. "Unknown" is not empty, so it is stored as well and ends the search at the next
    // call.
    for (const char* key : {"PULSEGRAM_STORENAME", kStoreNameKey}) {
        if (std::string name = engine::Prefs().GetString(key); !name.empty()) return name;
    }
    std::string name = GetInstalledStoreName();
    engine::Prefs().SetString(kStoreNameKey, name);
    return name;
}

std::string DeviceUtils::GetInstalledStoreName() {
    static const std::map<std::string, std::string> stores{
        {"com.android.vending", "GooglePlay"},
        {"com.amazon.venezia", "AmazonAppStore"},
        {"com.sec.android.app.samsungapps", "SamsungGalaxyAppsStore"},
        {"com.huawei.appmarket", "HuaweiAppGallery"},
    };
    constexpr const char* kTag = "DeviceUtils";
    const engine::DeviceFacts& device = engine::Device();
    SDKLog::Info("PackageName - " + device.appId, kTag);
    SDKLog::Info(fmt::format("API_LEVEL - {}", device.apiLevel), kTag);
    // This is only logged: an empty installer is not among the map's keys, so the lookup below
    // still runs and gives "Unknown". The wording changes from API level 30.
    if (device.installerPackage.empty()) {
        SDKLog::Info(
            device.apiLevel > 29 ? "InstallingPackageName couldn't found" : "InstallerPackageName couldn't found",
            kTag);
    }
    SDKLog::Info("Installer Name - " + device.installerPackage, kTag);
    const auto found = stores.find(device.installerPackage);
    return found == stores.end() ? "Unknown" : found->second;
}

std::string DeviceUtils::GetOperatingSystemVersion() {
    const engine::DeviceFacts& device = engine::Device();
    return device.platform == engine::Platform::Android ? "Android API " + GetOSVersionNumber()
                                                        : device.operatingSystem;
}

std::string DeviceUtils::GetOSVersionNumber() { return std::to_string(engine::Device().apiLevel); }
std::string DeviceUtils::GetManufacturer() { return engine::Device().manufacturer; }
std::string DeviceUtils::GetModel() { return engine::Device().model; }

std::string DeviceUtils::GetResolution() {
    const engine::Vec2 size = engine::Screen().size;
    // A screen of 1080 by 2400 gives "2400x1080" in either orientation.
    return fmt::format("{:.0f}x{:.0f}", std::max(size.x, size.y), std::min(size.x, size.y));
}

bool DeviceUtils::HasBottomSafeArea() {
    const engine::Rect safe = engine::Screen().SafeArea();
    // With a screen height of 2400, a safe area that starts at 100 and is 2200 high ends at 2300,
    // short of the edge, and gives true.
    return safe.y + safe.height < engine::Screen().size.y;
}

std::string DeviceUtils::GetConnectivity() {
    switch (engine::Device().reachability()) {
        case engine::Reachability::LocalNetwork: return "Wifi";
        case engine::Reachability::CarrierData: return "Network";
        case engine::Reachability::NotReachable: return "Offline";
    }
    // Reached only by a value outside the three enumerators.
    return "Unknown";
}

// Returns a reference into a shared object, so what one caller assigns through it is what later
// callers read.
std::string& DeviceUtils::IPAddress() {
    struct Address {
        std::string text = "0.0.0.0";
    };
    return engine::Shared<Address>().text;
}

std::string DeviceUtils::GetRuntimePlatform() {
    switch (engine::Device().platform) {
        case engine::Platform::Android: return "android";
        case engine::Platform::IPhone: return "ios";
        default: return "editor";
    }
}

}  // namespace marketing
