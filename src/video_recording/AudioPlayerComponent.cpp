/*
 * Plays sounds at set times and one looping piece of music. Initialisation finds or creates the
 * listener and sources, parses the schedule and starts the music, which needs its source to exist
 * by then. Each update plays the entries that have fallen due, and each late update puts back a
 * listener or source that has gone. Loading a scene rebuilds all three.
 */
#include "video_recording/AudioPlayerComponent.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "video_recording/CreativeVideoRecording.h"

namespace video_recording {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The whole text as a number, in the C locale whatever the user's is.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing characters count as a failure, so "1.5s" is refused instead of read as 1.5. Blanks
    // fail too, hence the trimming by the callers.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::vector<AudioData> ParseAudioSchedule(std::string_view text,
                                          const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    std::vector<AudioData> schedule;
    // An empty schedule is no error; the loop below would report it as one bad entry.
    if (text.empty()) return schedule;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further bar the entry runs to the end and start lands past the text, which
        // ends the loop: "1.5_0|3_2" has 9 characters, and start goes 0, 6, 10. A bar at the very
        // end gives one more, empty entry, which is reported.
        const std::size_t bar = std::min(text.find('|', start), text.size());
        const std::string_view entry = text.substr(start, bar - start);
        start = bar + 1;

        const std::size_t underscore = entry.find('_');
        const auto seconds =
            underscore == entry.npos ? std::nullopt : Parse<float>(Trimmed(entry.substr(0, underscore)));
        // Parsing as an unsigned number refuses a negative index, so the range test needs only an
        // upper bound.
        const auto index =
            underscore == entry.npos ? std::nullopt : Parse<std::size_t>(Trimmed(entry.substr(underscore + 1)));
        if (!seconds || !index) {
            engine::log::Error("The sound schedule entry \"{}\" is not \"seconds_index\"; it is left out.", entry);
        } else if (*index >= clips.size() || !clips[*index]) {
            engine::log::Error("The sound schedule entry \"{}\" names clip {}, but there are {} clips; it is left out.",
                               entry, *index, clips.size());
        } else {
            schedule.push_back({clips[*index], *seconds});
        }
    }
    return schedule;
}

void AudioPlayerComponent::OnInitialize() {
    if (!Settings->enableAudioPlayer) return;
    PrepareEnvironment(Settings->audioPlayerMute3DGameAudio, false);
    _audioDatas = ParseAudioSchedule(Settings->audioPlayerData, Settings->audioPlayerSettings.audioClips);
    StartMusic();
    engine::CurrentScene().OnLoaded.Subscribe(
        this, [this] { PrepareEnvironment(Settings->audioPlayerMute3DGameAudio, true); });
}

void AudioPlayerComponent::StartMusic() {
    if (Settings->audioPlayerMusic == MusicClip::None) return;
    const std::string_view name = engine::EnumName(Settings->audioPlayerMusic);
    for (const auto& clip : Settings->audioPlayerSettings.musicClips) {
        if (!clip || clip->name != name) continue;
        _musicSource->clip = clip;
        _musicSource->loop = true;
        return _musicSource->Play(Settings->audioPlayerMusicPrewarm);
    }
    engine::log::Error("The music \"{}\" is chosen, but the audio player's settings have no music clip of that name.",
                       name);
}

void AudioPlayerComponent::OnUpdate() {
    if (!Settings->enableAudioPlayer || !_audioListener || !_audioSource) return;
    const double now = engine::Time().now;
    for (AudioData& data : _audioDatas) {
        // An entry plays once, in the first update whose time has reached it. The return above
        // leaves due entries unmarked, so they wait for the listener and source.
        if (data.IsPlayed || data.PlayTime > now) continue;
        _audioSource->PlayOneShot(data.AudioClip);
        data.IsPlayed = true;
    }
}

void AudioPlayerComponent::OnLateUpdate() {
    if (!Settings->enableAudioPlayer) return;
    if (!_audioListener || !_audioSource || !_musicSource)
        PrepareEnvironment(Settings->audioPlayerMute3DGameAudio, false);
}

void AudioPlayerComponent::PrepareEnvironment(bool mute, bool force) {
    if (force) {
        for (engine::Component* held : {static_cast<engine::Component*>(_audioListener.Get()),
                                        static_cast<engine::Component*>(_audioSource.Get()),
                                        static_cast<engine::Component*>(_musicSource.Get())}) {
            if (held) held->Destroy();
        }
        if (_ownListenerNode) _ownListenerNode->DestroyNow();
    }
    if (!_audioListener) {
        engine::AudioListener* found = engine::CurrentScene().Find<engine::AudioListener>();
        // Muting swaps the scene's listener for one on a node of our own, set apart from the game.
        // Otherwise the scene's listener is used, and one is created only if none is found.
        if (found && mute) found->Destroy();
        if (!found || mute) {
            engine::Node& far = engine::Node::Create("Audio Player", &MonoHandler->node());
            far.SetLocalPosition(kFarAway);
            far.SetLocalRotation(engine::kNoRotation);
            far.SetLocalScale(1);
            _ownListenerNode = &far;
            found = &far.Add<engine::AudioListener>();
        }
        _audioListener = found;
    }
    // Both sources sit on the listener's own node, so their distance to it is zero wherever that
    // node is.
    engine::Node& carrier = _audioListener->node();
    if (!_audioSource) _audioSource = &carrier.Add<engine::AudioSource>();
    if (!_musicSource) _musicSource = &carrier.Add<engine::AudioSource>();
}

}  // namespace video_recording
