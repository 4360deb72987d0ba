/*
 * Starts and stops sounds through the mixer that Audio() returns. A source keeps a handle only to
 * the voice that Play started, so IsPlaying and OnDisable know nothing of its one-shots. Stop
 * passes the source itself to the mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace engine {
void AudioListener::OnEnable() {
    // Drops dead entries and its own earlier one, so a listener is listed once and the latest
    // enabled comes last.
    std::erase_if(Audio().listeners, [this](Ref<AudioListener> listener) { return !listener || listener == this; });
    Audio().listeners.emplace_back(this);
}

void AudioSource::Describe(Fields<AudioSource>& f) {
    f("clip", &AudioSource::clip)("volume", &AudioSource::volume)("pitch", &AudioSource::pitch);
    f("loop", &AudioSource::loop)("playOnEnable", &AudioSource::playOnEnable)("range", &AudioSource::range);
}

void AudioSource::Play(float offsetSeconds) {
    if (Voice* playing = Audio().Find(voice_)) playing->stopped = true;
    if (!clip) return;
    // A loop wraps the offset: 5 seconds into a 2-second clip starts at 1, which is sample 44100.
    // Negative offsets start at 0.
    const float offset = std::max(loop ? std::fmod(offsetSeconds, clip->Seconds()) : offsetSeconds, 0.f);
    voice_ = Audio().Start({.clip = clip, .source = this, .loop = loop, .position = offset * AudioClip::kSampleRate});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale) {
    if (sound) Audio().Start({.clip = std::move(sound), .source = this, .volumeScale = volumeScale});
}

void AudioSource::Stop() { Audio().StopAll(*this); }

bool AudioSource::IsPlaying() const {
    const Voice* voice = Audio().Find(voice_);
    return voice && !voice->stopped && voice->secondsLeft > 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Asks the voice, since the `loop` field may have changed after Play.
    if (Voice* voice = Audio().Find(voice_); voice && voice->loop) voice->stopped = true;
}

void PlaySound(std::shared_ptr<AudioClip> sound, float volume, float pitch) {
    if (sound) Audio().Start({.clip = std::move(sound), .volumeScale = volume, .pitch = pitch});
}

}  // namespace engine
