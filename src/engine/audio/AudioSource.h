#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

namespace engine {

/// Names a slot of the mixer's and the sound it was given for; it reaches nothing once the slot plays another.
struct VoiceHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never in use
};

/// Where the scene is heard from. Without a running listener nothing is.
class AudioListener : public Component {
public:
    void OnEnable() override;
};

/// Far enough to be heard all over a scene.
inline constexpr float kEarshot = 5000;

/// Plays on real time, with or without a sound device.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    float range = kEarshot;  // silent when the listener is further away than this

    static void Describe(Fields<AudioSource>& f);

    /// Starts `clip` this far in, in place of what it was playing.
    void Play(float offsetSeconds = 0);
    /// Plays on top of whatever else it plays.
    void PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    /// Ends a loop; a plain sound plays out.
    void OnDisable() override;

private:
    VoiceHandle voice_;
};

/// Plays a sound to its end, from the middle of the scene.
void PlaySound(std::shared_ptr<AudioClip> sound, float volume = 1, float pitch = 1);

}  // namespace engine
