#pragma once

#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"

namespace engine {

/// Sums what the sources play.
class Mixer : public Object {
public:
    bool muted = false;
    /// A sound began; on the main thread.
    Event<const AudioClip&> OnPlayed;

    /// Fills mono samples at AudioClip::kSampleRate. The sound device calls it on its own thread.
    void Mix(std::span<float> samples);
};

Mixer& Audio();

}  // namespace engine
