#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct ScreenFacts {
    Vec2 size{540, 960};  // pixels
    float dpi = 0;        // 0: unknown

    Rect SafeArea() const { return {0, 0, size.x, size.y}; }
};

ScreenFacts& Screen();

enum class Platform { Desktop, Android, IPhone };
enum class Reachability { NotReachable, CarrierData, LocalNetwork };
enum class Haptic { Selection, Success, Warning, Failure, LightImpact, MediumImpact };

/// What the system says of itself, and what it can be asked to do. The defaults are those of a machine with no window,
/// which does nothing; the desktop host fills in its own, and a test whatever it needs.
struct DeviceFacts {
    Platform platform = Platform::Desktop;
    std::string appName = "Limelight";
    std::string appId = "com.tervalon.limelight";
    std::string appVersion = "1.0.0";
    std::string operatingSystem;
    std::string manufacturer;
    std::string model;
    std::string language = "en";   // ISO 639-1
    std::string country;           // ISO 3166-1; empty: unknown
    std::string advertisingId;     // empty: the system has none
    std::string installerPackage;  // empty: not installed from a store
    int apiLevel = 0;              // of Android
    int memoryMegabytes = 0;
    int utcOffsetMinutes = 0;
    bool hapticsEnabled = true;
    bool limitAdTracking = false;
    bool notificationsEnabled = false;

    std::function<Reachability()> reachability = [] { return Reachability::LocalNetwork; };
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};
    std::function<void(const std::string& text)> setClipboard = [](const std::string&) {};
    std::function<std::string()> clipboard = [] { return std::string(); };
    /// Starts or stops text input, which on a phone shows the keyboard.
    std::function<void(bool wanted)> wantText = [](bool) {};
    std::function<void(Haptic)> vibrate = [](Haptic) {};

    bool IsMobile() const { return platform != Platform::Desktop; }
    void PlayHaptic(Haptic haptic) const {
        if (hapticsEnabled) vibrate(haptic);
    }
};

DeviceFacts& Device();

}  // namespace engine
