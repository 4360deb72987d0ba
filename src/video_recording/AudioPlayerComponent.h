#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "video_recording/ComponentBase.h"

namespace video_recording {

/// A sound of the schedule, played once when the game clock reaches its time.
struct AudioData {
    std::shared_ptr<engine::AudioClip> AudioClip;
    float PlayTime = 0;  // seconds of game time since the app started
    bool IsPlayed = false;
};

/// Reads "seconds_index|seconds_index|...", white space allowed around each part. An entry that does not parse, or
/// whose index is not one of the clips, gives an error line that names it and is left out.
std::vector<AudioData> ParseAudioSchedule(std::string_view text,
                                          const std::vector<std::shared_ptr<engine::AudioClip>>& clips);

/// Plays scripted sounds and a music loop, optionally from far away from the game's own positional sound.
class AudioPlayerComponent : public ComponentBase {
public:
    static constexpr engine::Vec3 kFarAway{10000};

    engine::AudioListener* Listener() const { return _audioListener.Get(); }
    engine::AudioSource* MusicSource() const { return _musicSource.Get(); }
    const std::vector<AudioData>& Schedule() const { return _audioDatas; }

    void OnInitialize() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void PrepareEnvironment(bool mute, bool force);
    void StartMusic();

    engine::Ref<engine::AudioListener> _audioListener;
    engine::Ref<engine::AudioSource> _audioSource, _musicSource;
    engine::Ref<engine::Node> _ownListenerNode;  // "Audio Player", when it made one
    std::vector<AudioData> _audioDatas;
};

}  // namespace video_recording
