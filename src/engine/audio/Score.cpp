/*
 * Turns a score written as text into mono samples. LoadFrom splits the text into notes timed in
 * beats, with PitchOf giving each its frequency. Render then sizes a buffer by Seconds, scales
 * beats to seconds and has RenderNote add each note of each round of each track to it. Every note
 * gets an Oscillator of its own, so phase and filter state do not carry over between notes.
 * Nothing limits the sum here, so chords and overlapping tracks can pass full scale.
 */
#include "engine/audio/Score.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

std::optional<float> PitchOf(std::string_view name) {
    // Each character stands for a semitone, dots being the black keys, so the index counts
    // semitones above C. A4 has step 9 and gives exactly 440 Hz; Bb3 has 11 - 1 - 9 = 1, so 440 *
    // 2^(1/12 - 1), about 233 Hz.
    const std::size_t step = name.empty() ? name.npos : std::string_view("C.D.EF.G.A.B").find(name[0]);
    if (step == name.npos || name.size() < 2) return std::nullopt;
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const auto octave = ParseInteger(name.substr(accidental ? 2 : 1));
    if (!octave || *octave < 0 || *octave > 9) return std::nullopt;
    return 440 * std::exp2(static_cast<float>(static_cast<int>(step) + accidental - 9) / 12 + static_cast<float>(*octave - 4));
}

class Oscillator {
public:
    explicit Oscillator(Score::Wave wave) : wave_(wave) {}

    /// `step` is cycles a sample; `age` is seconds since the note began.
    float Next(float step, float age) {
        phase_ = glm::fract(phase_ + step);
        switch (wave_) {
            case Score::Wave::Sine: return std::sin(kFullTurn * phase_);
            case Score::Wave::Triangle: return 4 * std::abs(phase_ - 0.5f) - 1;
            case Score::Wave::Square: return Softened(phase_ < 0.5f ? 0.6f : -0.6f, step * 4);
            case Score::Wave::Saw: return Softened(2 * phase_ - 1, step * 5);
            // A sine at three times the pitch bends the phase. Its depth has halved by 0.04 s, so
            // the strike is bright and the tail nears a plain sine.
            case Score::Wave::Bell: return std::sin(kFullTurn * phase_ + std::sin(3 * kFullTurn * phase_) / (1 + 25 * age));
            // The phase is not used here: the pitch only sets the cutoff. A lower cutoff lets less
            // noise through, so the gain rises to make up for it, up to 3.
            case Score::Wave::Noise: return Softened(noise_.Float(-1, 1), step) * std::min(3.f, 1 / std::sqrt(2 * kFullTurn * step));
        }
        return 0;
    }

private:
    /// A two-pole low-pass.
    float Softened(float sample, float cutoff) {
        // The cap keeps the share below 1, beyond which each pole would overshoot its input.
        const float share = std::min(kFullTurn * cutoff, 0.9f);
        first_ += (sample - first_) * share;
        return second_ += (first_ - second_) * share;
    }

    Score::Wave wave_;
    RandomSource noise_;
    float phase_ = 0, first_ = 0, second_ = 0;
};

void RenderNote(std::vector<float>& samples, float rate, const Score::Track& track, float hertz, float start, float seconds) {
    constexpr float kVibratoHertz = 6, kShortestRamp = 0.002f;
    Oscillator oscillator(track.wave);
    const auto first = static_cast<std::size_t>(start * rate), count = static_cast<std::size_t>((seconds + track.release) * rate);
    // Both factors apply once a sample: after `decay` seconds the fades multiply to 1/e, and after
    // `seconds` the glides multiply to 2^(slide / 12). The glide stops there, so the release holds
    // the final pitch.
    const float fade = track.decay > 0 ? std::exp(-1 / (track.decay * rate)) : 1;
    const float glide = std::exp2(track.slide / 12 / (seconds * rate));
    float level = track.volume;
    for (std::size_t i = 0; i < count; ++i, level *= fade) {
        const float age = static_cast<float>(i) / rate;
        if (age < seconds) hertz *= glide;
        const float wobble = track.vibrato == 0 ? 1 : std::exp2(track.vibrato / 12 * std::sin(kFullTurn * kVibratoHertz * age));
        // Even with no attack or release, the ramps take 2 ms, since a jump in level would click.
        // With a release of 0, the fall takes the last 2 ms of the note itself.
        const float rise = age / std::max(track.attack, kShortestRamp);
        const float fall = (seconds + track.release - age) / std::max(track.release, kShortestRamp);
        // In a looping score the buffer leaves out the release, so a tail that passes the end
        // wraps round and sounds over the start.
        samples[(first + i) % samples.size()] += oscillator.Next(hertz * wobble / rate, age) * level * Clamp01(std::min(rise, fall));
    }
}

}  // namespace

void Score::Notes::LoadFrom(const Source& source) {
    *this = {};
    std::string text;
    for (const Source& line : source.IsList() ? source.Items() : std::vector{source}) text += line.String() + " ";
    for (const std::string& word : Split(text, ' ')) {
        if (word.empty() || word == "|") continue;
        const std::size_t colon = word.find(':');
        // For "C5 E5 - G5+C6:4" the notes start at beats 0, 1, 3 and 3, and `beats` ends at 7: a
        // chord advances it once, by its one length. A length that does not parse becomes 0 and is
        // refused.
        const auto length = static_cast<float>(colon == word.npos ? 1 : ParseReal(word.substr(colon + 1)).value_or(0));
        if (length <= 0 || length > 1000) source.Expected("a number of beats in \"" + word + "\"");
        for (const std::string& name : Split(word.substr(0, colon), '+')) {
            if (name == "-") continue;
            const std::optional<float> hertz = PitchOf(name);
            if (!hertz) source.Expected("a note such as C4, F#5 or Bb3 in \"" + word + "\"");
            all.push_back({beats, length, *hertz});
        }
        beats += length;
    }
}

void Score::Track::Describe(Fields<Track>& f) {
    f("wave", &Track::wave)("notes", &Track::notes)("repeat", &Track::repeat)("volume", &Track::volume);
    f("attack", &Track::attack)("decay", &Track::decay)("release", &Track::release);
    f("slide", &Track::slide)("vibrato", &Track::vibrato);
}

void Score::Describe(Fields<Score>& f) { f("beat", &Score::beat)("loop", &Score::loop)("tracks", &Score::tracks); }

float Score::Seconds() const {
    float seconds = 0;
    for (const Track& track : tracks) {
        // The longest track decides. Seven beats of 0.06 s with a release of 0.03 s take 0.45 s,
        // or 0.42 s when looping.
        seconds = std::max(seconds, track.notes.beats * static_cast<float>(track.repeat) * beat + (loop ? 0 : track.release));
    }
    return seconds;
}

std::vector<float> Score::Render(int sampleRate) const {
    const auto rate = static_cast<float>(sampleRate);
    // The extra sample keeps the buffer from being empty, as RenderNote takes indices modulo its
    // size.
    std::vector<float> samples(static_cast<std::size_t>(Seconds() * rate) + 1);
    for (const Track& track : tracks) {
        for (int round = 0; round < track.repeat; ++round) {
            for (const Notes::Note& note : track.notes.all) {
                const float start = (static_cast<float>(round) * track.notes.beats + note.start) * beat;
                RenderNote(samples, rate, track, note.hertz, start, note.beats * beat);
            }
        }
    }
    return samples;
}

}  // namespace engine
