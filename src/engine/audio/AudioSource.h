#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

namespace engine {

/// Where the scene is heard from. Without a running listener nothing is.
class AudioListener : public Component {};

/// Plays on real time, with or without a sound device.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    float range = 0;  // silent when the listener is further away than this; 0: heard anywhere

    static void Describe(Fields<AudioSource>& f);

    /// Starts `clip` this far in, in place of what it was playing.
    void Play(float offsetSeconds = 0);
    /// Plays on top of whatever else it plays.
    void PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;
};

/// Plays a sound to its end, from no place.
void PlaySound(std::shared_ptr<AudioClip> sound, float volume = 1, float pitch = 1);

}  // namespace engine
