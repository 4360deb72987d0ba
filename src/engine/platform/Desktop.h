#pragma once

#include <cstdint>

#include "engine/platform/Device.h"

struct _SDL_Haptic;

namespace engine {

/// Fills Device() with this machine's facts and services for as long as it lives, which is within a Window's life.
class Desktop {
public:
    Desktop();
    Desktop(const Desktop&) = delete;
    ~Desktop();

    /// Starts to play Audio(). Without a sound device the game stays silent.
    void StartSound();
    void PauseSound(bool paused);

private:
    void Vibrate(Haptic haptic);

    DeviceFacts before_;
    std::uint32_t soundDevice_ = 0;
    _SDL_Haptic* rumble_ = nullptr;
    bool lookedForRumble_ = false;
};

}  // namespace engine
