#pragma once

#include <span>
#include <string>

#include "engine/core/Type.h"

namespace engine {

/// A sound: a score for the synthesiser or a WAV file, turned into samples when first heard.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    std::string name;

    void LoadFrom(const Source& source);

    float Seconds() const;
    /// Mono, -1..1.
    std::span<const float> Samples() const;
};

}  // namespace engine
