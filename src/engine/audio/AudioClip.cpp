/*
 * Fills a clip with mono samples, from a WAV file or from a score. LoadFrom decodes a WAV file at
 * once, but only measures a score, which Samples renders when first asked. Empty samples are the
 * mark for "not rendered yet".
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Fields.h"

namespace engine {
namespace {

// Bytes past the end count as 0, so a cut-off file never causes a read out of range. The bytes 44
// AC 00 00 in hex give 44100.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = value << 8 | (at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0);
    return value;
}

std::string_view WaveChunk(std::string_view file, std::string_view id) {
    // Chunks start after the 12-byte RIFF header. Each has 8 bytes of id and size, and an odd body
    // is padded to an even length: size 5 takes 14 bytes in all.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = LittleEndian(file, at + 4, 4);
        if (file.substr(at, 4) == id) return file.substr(at + 8, size);
        at += 8 + size + size % 2;
    }
    return {};
}

/// Mixes the channels down and takes the nearest sample; empty for anything but 16-bit PCM.
std::vector<float> DecodeWave(std::string_view file) {
    const std::string_view format = WaveChunk(file, "fmt "), data = WaveChunk(file, "data");
    const std::size_t channels = LittleEndian(format, 2, 2), rate = LittleEndian(format, 4, 4);
    // A missing format chunk reads as zeros and is turned away here too.
    if (!file.starts_with("RIFF") || LittleEndian(format, 0, 2) != 1 || LittleEndian(format, 14, 2) != 16) return {};
    if (channels == 0 || rate < 4000) return {};
    // Whole frames first, then scaled to the new rate: 88200 bytes of stereo at 22050 Hz are 22050
    // frames and become 44100 samples.
    std::vector<float> samples(data.size() / 2 / channels * AudioClip::kSampleRate / rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Rounds down, so it stays within the data: at 22050 Hz, samples 0 and 1 both read frame
        // 0.
        const std::size_t frame = i * rate / AudioClip::kSampleRate;
        for (std::size_t channel = 0; channel < channels; ++channel) {
            const auto sample = static_cast<std::int16_t>(LittleEndian(data, (frame * channels + channel) * 2, 2));
            samples[i] += sample / 32768.f / static_cast<float>(channels);
        }
    }
    return samples;
}

}  // namespace

// Written by hand because a mutex cannot be copied. The copy receives finished samples and not the
// score, so copying may render the other clip first. This clip's own lock is not taken, so no
// other thread may be reading it meanwhile.
AudioClip& AudioClip::operator=(const AudioClip& other) {
    const std::span<const float> samples = other.Samples();
    name = other.name;
    seconds_ = other.seconds_;
    samples_ = std::vector(samples.begin(), samples.end());
    return *this;
}

void AudioClip::LoadFrom(const Source& source) {
    if (const auto title = source.Find("name")) name = title->String();
    if (const auto file = source.Find("wav")) {
        samples_ = DecodeWave(Assets().ReadText(file->String()).value_or(""));
        if (samples_.empty()) file->Expected("a WAV file with 16-bit PCM");
        seconds_ = static_cast<float>(samples_.size()) / kSampleRate;
        return;
    }
    LoadDescribed(TypeOf<Score>(), &score_, source, {"name"});
    seconds_ = score_.Seconds();
    // Asked as "not all true" so that a NaN, which fails every comparison, is rejected as well.
    if (!(score_.beat > 0 && seconds_ > 0 && seconds_ < 600)) source.Expected("a score with notes, under ten minutes long");
}

std::span<const float> AudioClip::Samples() const {
    // Held while rendering, so a second thread waits for the result and does not render it again.
    // The returned span outlives the lock, and stays valid until the clip is assigned to, loaded
    // again or destroyed.
    const std::lock_guard lock(rendering_);
    if (samples_.empty()) samples_ = score_.Render(kSampleRate);
    return samples_;
}

}  // namespace engine
