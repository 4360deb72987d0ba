#pragma once

#include <string>

namespace pulsegram {

/// The device facts that the events carry. Main thread only.
struct DeviceUtils {
    static std::string GetDevicePlatform() { return "android"; }
    /// Asked once and then kept under "PULSEGRAM_STORENAME".
    static std::string StoreName();
    /// A member name of MarketName, or "Unknown".
    static std::string GetInstalledStoreName();
    /// "0.0.0.0" until the configuration gives the address that the server saw.
    static std::string& IPAddress();
    static std::string OperatingSystemVersion();
    static std::string Manufacturer();
    static std::string Model();
    /// The safe area ends above the bottom of the screen.
    static bool HasBottomSafeArea();
    /// The larger side first.
    static std::string GetResolution();
    static std::string GetConnectivity();
};

}  // namespace pulsegram
