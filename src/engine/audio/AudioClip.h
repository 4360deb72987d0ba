#pragma once

#include <mutex>
#include <span>
#include <string>

#include "engine/audio/Score.h"

namespace engine {

/// A sound: a Score, turned into samples when first heard, or `{ "wav": "file.wav" }` with 16-bit PCM.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    std::string name;

    AudioClip() = default;
    AudioClip(const AudioClip& other) { *this = other; }
    AudioClip& operator=(const AudioClip& other);

    void LoadFrom(const Source& source);

    float Seconds() const { return seconds_; }
    /// Mono, -1..1. Any thread may ask.
    std::span<const float> Samples() const;

private:
    Score score_;
    float seconds_ = 0;
    mutable std::mutex rendering_;
    mutable std::vector<float> samples_;
};

}  // namespace engine
