#pragma once

#include <vector>

#include "engine/core/Type.h"

namespace engine {

/// Music or a sound effect for the synthesiser. In assets:
///
///     { "beat": 0.06, "tracks": [ { "wave": "Bell", "notes": "C5 E5 - G5+C6:4", "decay": 0.2 } ] }
///
/// A note lasts one beat, or as many as follow its colon; "-" is a rest, "+" makes a chord, and "|" is only for the eye.
struct Score {
    enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

    struct Notes {
        struct Note {
            float start, beats, hertz;
        };

        std::vector<Note> all;
        float beats = 0;

        void LoadFrom(const Source& source);
    };

    struct Track {
        Wave wave = Wave::Sine;
        Notes notes;
        int repeat = 1;
        float volume = 0.5f;
        float attack = 0.004f;  // seconds
        float decay = 0;        // seconds to fall to a third; 0: it holds
        float release = 0.03f;  // seconds after the note's end
        float slide = 0;        // semitones over the note
        float vibrato = 0;      // semitones

        static void Describe(Fields<Track>& f);
    };

    float beat = 0.1f;  // seconds
    bool loop = false;  // the last notes ring on into the start
    std::vector<Track> tracks;

    static void Describe(Fields<Score>& f);

    float Seconds() const;
    std::vector<float> Render(int sampleRate) const;
};

}  // namespace engine
