/*
 * Connects Device() to SDL and the Linux system. The constructor keeps a copy of the earlier
 * facts, then fills in this machine's facts and callbacks; the destructor puts back the callbacks
 * that need SDL or this object. The sound device is opened by StartSound() and the rumble device
 * by the first Vibrate().
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <ctime>

#include "engine/audio/Mixer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// Takes the best of the running interfaces, which relies on the order of Reachability: with both
// "wwan0" and "wlan0" up, the answer is LocalNetwork.
Reachability InterfaceReachability() {
    ifaddrs* interfaces = nullptr;
    // Where the system will not say, a request can still find out.
    if (getifaddrs(&interfaces) != 0) return Reachability::LocalNetwork;
    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (family != AF_INET && family != AF_INET6) continue;
        if (!(entry->ifa_flags & IFF_RUNNING) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        // Linux names mobile broadband interfaces with this prefix.
        const bool modem = std::string_view(entry->ifa_name).starts_with("ww");
        best = std::max(best, modem ? Reachability::CarrierData : Reachability::LocalNetwork);
    }
    freeifaddrs(interfaces);
    return best;
}

// The kernel ends these files with a newline, hence the trim; one that cannot be read gives an
// empty string.
std::string FirmwareFact(const char* name) {
    return std::string(Trim(ReadFile(std::filesystem::path("/sys/class/dmi/id") / name).value_or("")));
}

void ReadSystemFacts(DeviceFacts& device) {
    if (utsname system; uname(&system) == 0) device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    device.manufacturer = FirmwareFact("sys_vendor");
    device.model = FirmwareFact("product_name");
    device.memoryMegabytes = SDL_GetSystemRAM();

    const std::time_t now = std::time(nullptr);
    // tm_gmtoff counts seconds east of UTC, summer time included: 19800 becomes 330 minutes.
    if (std::tm local; localtime_r(&now, &local)) device.utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);

    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Anything but a two-letter code leaves the language and country as they were. The strings are
    // copied before the list is freed.
    if (locales && locales->language && std::string_view(locales->language).size() == 2) {
        device.language = locales->language;
        device.country = locales->country ? locales->country : "";
    }
    SDL_free(locales);
}

std::string ClipboardText() {
    // SDL hands over ownership of the text, which must go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void OpenAddress(const std::string& url) {
    if (!url.empty() && SDL_OpenURL(url.c_str()) != 0) log::Warning("Could not open {}: {}", url, SDL_GetError());
}

}  // namespace

Desktop::Desktop() : before_(Device()) {
    DeviceFacts& device = Device();
    ReadSystemFacts(device);
    device.reachability = InterfaceReachability;
    device.openUrl = OpenAddress;
    device.clipboard = ClipboardText;
    device.setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    device.wantText = [](bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); };
    // Captures this object, so the callback must not outlive it.
    device.vibrate = [this](Haptic haptic) { Vibrate(haptic); };
}

Desktop::~Desktop() {
    // Closing the device ends the callback that feeds it from the mixer.
    if (soundDevice_) SDL_CloseAudioDevice(soundDevice_);
    if (rumble_) SDL_HapticClose(rumble_);
    // The app outlives the window, and may still ask for these.
    DeviceFacts& device = Device();
    device.openUrl = before_.openUrl;
    device.clipboard = before_.clipboard;
    device.setClipboard = before_.setClipboard;
    device.wantText = before_.wantText;
    device.vibrate = before_.vibrate;
}

void Desktop::StartSound() {
    // Calling again once a device is open does nothing.
    if (soundDevice_ || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || SDL_GetNumAudioDevices(0) == 0) return;
    SDL_AudioSpec format{.freq = AudioClip::kSampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 512};
    format.userdata = &Audio();
    // SDL calls this on its audio thread, and counts in bytes: 512 mono samples arrive as 2048.
    format.callback = [](void* mixer, Uint8* bytes, int count) {
        static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
    };
    // Allowing no format changes makes SDL convert, so the mixer can rely on mono floats. A
    // failure returns 0, which the other methods take as no device.
    soundDevice_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens devices paused.
    PauseSound(false);
}

void Desktop::PauseSound(bool paused) {
    if (soundDevice_) SDL_PauseAudioDevice(soundDevice_, paused);
}

void Desktop::Vibrate(Haptic haptic) {
    // The search happens once, on the first call, and a failed one is not repeated.
    if (!std::exchange(lookedForRumble_, true) && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        rumble_ = SDL_HapticOpen(0);
        if (rumble_) SDL_HapticRumbleInit(rumble_);
    }
    struct Pulse {
        float strength;
        Uint32 milliseconds;
    };
    // In the order of Haptic.
    constexpr Pulse kPulses[] = {{0.2f, 15}, {0.6f, 80}, {0.7f, 120}, {1, 200}, {0.3f, 20}, {0.6f, 40}};
    // A new Haptic needs a pulse at the same place in the table; Success, the second, plays 0.6
    // for 80 ms.
    const Pulse& pulse = kPulses[static_cast<int>(haptic)];
    if (rumble_) SDL_HapticRumblePlay(rumble_, pulse.strength, pulse.milliseconds);
}

}  // namespace engine
