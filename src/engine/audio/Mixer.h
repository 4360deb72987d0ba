#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <span>

#include "engine/audio/AudioSource.h"

namespace engine {

/// One sound being played, in a slot of the mixer's that later sounds reuse.
struct Voice {
    std::shared_ptr<AudioClip> clip;
    Ref<AudioSource> source;  // while it lives, it sets the place, volume and pitch
    float volumeScale = 1;
    bool loop = false;
    std::uint32_t generation = 1;  // bumped each time the slot is given up, so that old handles stop reaching it
    std::uint64_t order = 0;       // when it began, in sounds started

    // Written by the main thread.
    Vec3 place{0};
    float range = kEarshot, volume = 1;
    double secondsLeft = 0;
    std::atomic<float> gain = 0, pitch = 1;
    std::atomic<bool> stopped = false;

    // Written by the sound device's thread, and by Start before any mix reads the slot.
    double position = 0;  // in samples
    std::optional<float> rampedGain;
};

/// What a voice is asked to play.
struct Playback {
    std::shared_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
    float volumeScale = 1, pitch = 1;
    bool loop = false;
    double position = 0;  // in samples
};

/// Sums what the sources play.
class Mixer : public Object {
public:
    /// As many sounds as play at once. Past that, a new sound takes the slot of the quietest, and of equally quiet
    /// ones, the oldest.
    static constexpr std::size_t kVoices = 64;

    std::vector<Ref<AudioListener>> listeners;
    /// A sound began; on the main thread.
    Event<const AudioClip&> OnPlayed;

    Mixer();

    VoiceHandle Start(Playback playback);
    /// The voice the handle was given for, while it still plays that sound.
    Voice* Find(VoiceHandle handle);
    void StopAll(const AudioSource& source);
    /// Fills mono samples at AudioClip::kSampleRate. The sound device calls it on its own thread.
    void Mix(std::span<float> samples);

private:
    void Update();
    void Follow(Voice& voice);
    /// A slot for a new sound; under the lock.
    std::uint32_t Take();
    /// Gives up a slot no mix reads any more.
    void Free(std::uint32_t index);
    bool Mixing() const { return mixesDone_.load(std::memory_order_acquire) != mixesBegun_; }

    std::array<Voice, kVoices> voices_;
    std::mutex mutex_;                    // guards changes to playing_, and the device's reads
    std::vector<std::uint32_t> playing_;  // the slots in use, in the order they began
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> mixing_;  // the device's copy of playing_
    std::uint64_t started_ = 0;
    std::uint64_t mixesBegun_ = 0;  // under the lock
    std::atomic<std::uint64_t> mixesDone_ = 0;
};

Mixer& Audio();

}  // namespace engine
