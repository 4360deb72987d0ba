#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

std::shared_ptr<Voice> NewVoice(std::shared_ptr<AudioClip> clip, AudioSource* source, float volumeScale) {
    auto voice = std::make_shared<Voice>();
    voice->clip = std::move(clip);
    voice->source = source;
    voice->volumeScale = volumeScale;
    return voice;
}

}  // namespace

void AudioListener::OnEnable() {
    std::erase_if(Audio().listeners, [this](Ref<AudioListener> listener) { return !listener || listener == this; });
    Audio().listeners.emplace_back(this);
}

void AudioSource::Describe(Fields<AudioSource>& f) {
    f("clip", &AudioSource::clip)("volume", &AudioSource::volume)("pitch", &AudioSource::pitch);
    f("loop", &AudioSource::loop)("playOnEnable", &AudioSource::playOnEnable)("range", &AudioSource::range);
}

void AudioSource::Play(float offsetSeconds) {
    if (const auto playing = voice_.lock()) playing->stopped = true;
    if (!clip) return;
    const auto voice = NewVoice(clip, this, 1);
    voice->loop = loop;
    voice->position = std::max(loop ? std::fmod(offsetSeconds, clip->Seconds()) : offsetSeconds, 0.f) * AudioClip::kSampleRate;
    voice_ = voice;
    Audio().Start(voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale) {
    if (sound) Audio().Start(NewVoice(std::move(sound), this, volumeScale));
}

void AudioSource::Stop() { Audio().StopAll(*this); }

bool AudioSource::IsPlaying() const {
    const auto voice = voice_.lock();
    return voice && !voice->stopped && voice->secondsLeft > 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    if (const auto voice = voice_.lock(); voice && voice->loop) voice->stopped = true;
}

void PlaySound(std::shared_ptr<AudioClip> sound, float volume, float pitch) {
    if (!sound) return;
    const auto voice = NewVoice(std::move(sound), nullptr, volume);
    voice->pitch = std::max(pitch, 0.01f);
    Audio().Start(voice);
}

}  // namespace engine
