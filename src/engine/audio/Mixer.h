#pragma once

#include <atomic>
#include <mutex>
#include <span>

#include "engine/audio/AudioSource.h"

namespace engine {

/// One sound being played.
struct Voice {
    std::shared_ptr<AudioClip> clip;
    Ref<AudioSource> source;  // while it lives, it sets the place, volume and pitch
    float volumeScale = 1;
    bool loop = false;

    // Written by the main thread.
    Vec3 place{0};
    float range = kEarshot, volume = 1;
    double secondsLeft = 0;
    std::atomic<float> gain = 0, pitch = 1;
    std::atomic<bool> stopped = false;

    // Written by the sound device's thread.
    double position = 0;  // in samples
    std::optional<float> rampedGain;
};

/// Sums what the sources play.
class Mixer : public Object {
public:
    std::vector<Ref<AudioListener>> listeners;
    /// A sound began; on the main thread.
    Event<const AudioClip&> OnPlayed;

    Mixer();

    void Start(std::shared_ptr<Voice> voice);
    void StopAll(const AudioSource& source);
    /// Fills mono samples at AudioClip::kSampleRate. The sound device calls it on its own thread.
    void Mix(std::span<float> samples);

private:
    void Update();
    void Follow(Voice& voice);

    std::mutex mutex_;  // guards changes to voices_, and the device's reads
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<std::shared_ptr<Voice>> mixing_;
};

Mixer& Audio();

}  // namespace engine
