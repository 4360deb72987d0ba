#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "game/common/SerializedDictionary.h"

namespace game {

/// Plays the run's short sounds on two sources in turn, so that one can ring on under the next.
class AudioManager : public engine::Component {
public:
    enum class AudioType { ItemCollectGood, ItemCollectBad, CharacterChanged, GoldCollect, Fall, HitEnemy };

    struct AudioClipInfo {
        std::shared_ptr<engine::AudioClip> audioClip;
        float volume = 1;
        float pitch = 1;

        static void Describe(engine::Fields<AudioClipInfo>& f);
    };

    using AudioDictionary = SerializedDictionary<AudioType, AudioClipInfo>;

    static inline engine::Ref<AudioManager> Instance;

    engine::Ref<engine::AudioSource> audioSource, audioSource2;
    AudioDictionary audiosNew;
    float comboPitchIncrease = 0;  // for each combo step
    float fadeOutSpeed = 0;        // volume a second that the earlier sound loses under a later one
    bool isEnable = true;

    static void Describe(engine::Fields<AudioManager>& f);

    void OnCreate() override { Instance = this; }
    void OnUpdate() override;

    void RequestAudio(AudioType audioType, int combo = 0);

private:
    engine::AudioSource& NextSource() const { return _index == 0 ? *audioSource : *audioSource2; }

    int _index = 0;
};

}  // namespace game
