#pragma once

#include <string>

namespace marketing {

/// The device's facts, in the words that the services expect. Main thread only.
struct DeviceUtils {
    /// The store that the app came from, asked once and then remembered.
    static std::string StoreName();
    static std::string GetInstalledStoreName();

    static std::string GetOperatingSystemVersion();
    static std::string GetOSVersionNumber();
    static std::string GetManufacturer();
    static std::string GetModel();
    /// The longer side first, whichever way the device is held.
    static std::string GetResolution();
    static bool HasBottomSafeArea();
    static std::string GetConnectivity();
    static std::string& IPAddress();

    /// What the app is made for, and what it is running on.
    static std::string GetDevicePlatform() { return "android"; }
    static std::string GetRuntimePlatform();
};

}  // namespace marketing
