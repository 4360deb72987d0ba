#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/scene/App.h"

namespace engine {
namespace {

// A voice is kept this long after its end, since the device runs a little behind the frames.
constexpr double kVoiceAfterlife = 0.5;

void MixVoice(Voice& voice, std::span<float> out) {
    constexpr float kRamp = 1.f / 200;  // of full volume a sample, so that no change clicks
    const std::span<const float> clip = voice.clip->Samples();
    const auto length = static_cast<double>(clip.size());
    const float wanted = voice.stopped ? 0 : voice.gain.load(), pitch = voice.pitch;
    float gain = voice.rampedGain.value_or(voice.position == 0 ? wanted : 0);
    for (float& sample : out) {
        if (voice.position >= length && !voice.loop) break;
        if (voice.position >= length) voice.position = std::fmod(voice.position, length);
        const auto index = static_cast<std::size_t>(voice.position);
        gain = MoveTowards(gain, wanted, kRamp);
        sample += gain * Lerp(clip[index], clip[(index + 1) % clip.size()], static_cast<float>(glm::fract(voice.position)));
        voice.position += pitch;
    }
    voice.rampedGain = gain;
}

/// Leaves quiet sound as it is, and bends loud sound toward full scale without reaching it.
float Limited(float sample) {
    constexpr float kKnee = 0.7f;
    const float over = std::abs(sample) - kKnee;
    return over <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * over / (over + 1 - kKnee), sample);
}

}  // namespace

Mixer& Audio() { return Shared<Mixer>(); }

Mixer::Mixer() { App::Current().OnInput.Subscribe(this, &Mixer::Update); }

void Mixer::Start(std::shared_ptr<Voice> voice) {
    voice->secondsLeft = voice->clip->Seconds() - voice->position / AudioClip::kSampleRate;
    Follow(*voice);
    {
        const std::lock_guard lock(mutex_);
        voices_.push_back(voice);
    }
    OnPlayed(*voice->clip);
}

void Mixer::StopAll(const AudioSource& source) {
    for (const auto& voice : voices_) {
        if (voice->source.Get() == &source) voice->stopped = true;
    }
}

void Mixer::Follow(Voice& voice) {
    if (const AudioSource* source = voice.source.Get()) {
        voice.place = source->node().Position();
        voice.range = source->range;
        voice.volume = source->volume;
        voice.pitch = std::max(source->pitch, 0.01f);
    }
    const bool heard = std::ranges::any_of(listeners, [&](Ref<AudioListener> listener) {
        return listener && listener->IsRunning() && glm::distance(listener->node().Position(), voice.place) <= voice.range;
    });
    voice.gain = heard ? voice.volume * voice.volumeScale : 0;
}

void Mixer::Update() {
    for (const auto& voice : voices_) {
        Follow(*voice);
        if (voice->stopped) voice->secondsLeft = std::min(voice->secondsLeft, 0.);
        if (voice->stopped || !voice->loop) voice->secondsLeft -= Time().realDelta * voice->pitch;
    }
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, [](const auto& voice) { return voice->secondsLeft < -kVoiceAfterlife; });
}

void Mixer::Mix(std::span<float> samples) {
    {
        const std::lock_guard lock(mutex_);
        mixing_ = voices_;
    }
    std::ranges::fill(samples, 0.f);
    for (const auto& voice : mixing_) MixVoice(*voice, samples);
    std::ranges::transform(samples, samples.begin(), Limited);
}

}  // namespace engine
