#include "engine/audio/Mixer.h"

#include <algorithm>
#include <thread>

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
        sample +=
            gain * Lerp(clip[index], clip[(index + 1) % clip.size()], static_cast<float>(glm::fract(voice.position)));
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

/// How loud a voice is heard now; one that ended or was stopped is silent.
float Loudness(const Voice& voice) { return voice.stopped || voice.secondsLeft <= 0 ? 0 : voice.gain.load(); }

}  // namespace

Mixer& Audio() { return Shared<Mixer>(); }

Mixer::Mixer() {
    playing_.reserve(kVoices);
    mixing_.reserve(kVoices);
    free_.reserve(kVoices);
    for (std::uint32_t index = kVoices; index > 0; --index) free_.push_back(index - 1);
    App::Current().OnInput.Subscribe(this, &Mixer::Update);
}

VoiceHandle Mixer::Start(Playback playback) {
    std::uint32_t index = 0;
    {
        const std::lock_guard lock(mutex_);
        index = Take();
    }
    // No mix reads the slot until it is added to playing_ below.
    Voice& voice = voices_[index];
    voice.clip = std::move(playback.clip);
    voice.source = playback.source;
    voice.volumeScale = playback.volumeScale;
    voice.loop = playback.loop;
    voice.order = ++started_;
    voice.pitch = std::max(playback.pitch, 0.01f);
    voice.stopped = false;
    voice.position = playback.position;
    voice.rampedGain.reset();
    voice.secondsLeft = voice.clip->Seconds() - voice.position / AudioClip::kSampleRate;
    Follow(voice);
    {
        const std::lock_guard lock(mutex_);
        playing_.push_back(index);
    }
    OnPlayed(*voice.clip);
    return {index, voice.generation};
}

std::uint32_t Mixer::Take() {
    if (free_.empty()) {
        const auto stolen = std::ranges::min_element(playing_, [&](std::uint32_t a, std::uint32_t b) {
            const float loudnessA = Loudness(voices_[a]), loudnessB = Loudness(voices_[b]);
            return loudnessA != loudnessB ? loudnessA < loudnessB : voices_[a].order < voices_[b].order;
        });
        const std::uint32_t index = *stolen;
        playing_.erase(stolen);
        // The mix under way may still read it; the next one will not.
        while (Mixing()) std::this_thread::yield();
        Free(index);
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
}

void Mixer::Free(std::uint32_t index) {
    Voice& voice = voices_[index];
    voice.clip.reset();
    voice.source = {};
    if (++voice.generation == 0) voice.generation = 1;
    free_.push_back(index);
}

Voice* Mixer::Find(VoiceHandle handle) {
    if (handle.index >= kVoices || voices_[handle.index].generation != handle.generation) return nullptr;
    return &voices_[handle.index];
}

void Mixer::StopAll(const AudioSource& source) {
    for (const std::uint32_t index : playing_) {
        if (voices_[index].source.Get() == &source) voices_[index].stopped = true;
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
        return listener && listener->IsRunning() &&
               glm::distance(listener->node().Position(), voice.place) <= voice.range;
    });
    voice.gain = heard ? voice.volume * voice.volumeScale : 0;
}

void Mixer::Update() {
    for (const std::uint32_t index : playing_) {
        Voice& voice = voices_[index];
        Follow(voice);
        if (voice.stopped) voice.secondsLeft = std::min(voice.secondsLeft, 0.);
        if (voice.stopped || !voice.loop) voice.secondsLeft -= Time().realDelta * voice.pitch;
    }
    const std::lock_guard lock(mutex_);
    // The mix under way may still read a voice that ended; a later frame gives it up.
    if (Mixing()) return;
    std::size_t kept = 0;
    for (const std::uint32_t index : playing_) {
        if (voices_[index].secondsLeft < -kVoiceAfterlife) {
            Free(index);
        } else {
            playing_[kept++] = index;
        }
    }
    playing_.resize(kept);
}

void Mixer::Mix(std::span<float> samples) {
    {
        const std::lock_guard lock(mutex_);
        mixing_.assign(playing_.begin(), playing_.end());
        ++mixesBegun_;
    }
    std::ranges::fill(samples, 0.f);
    for (const std::uint32_t index : mixing_) MixVoice(voices_[index], samples);
    mixesDone_.fetch_add(1, std::memory_order_release);
    std::ranges::transform(samples, samples.begin(), Limited);
}

}  // namespace engine
