/*
 * Plays each request on the source that _index names and then flips the index, so that between
 * requests NextSource is the earlier source, which OnUpdate fades out.
 */
#include "game/presentation/AudioManager.h"

namespace game {

void AudioManager::AudioClipInfo::Describe(engine::Fields<AudioClipInfo>& f) {
    f("audioClip", &AudioClipInfo::audioClip)("volume", &AudioClipInfo::volume)("pitch", &AudioClipInfo::pitch);
}

void AudioManager::Describe(engine::Fields<AudioManager>& f) {
    f("audioSource", &AudioManager::audioSource);
    f("audioSource2", &AudioManager::audioSource2);
    f("audiosNew", &AudioManager::audiosNew);
    f("comboPitchIncrease", &AudioManager::comboPitchIncrease);
    f("fadeOutSpeed", &AudioManager::fadeOutSpeed);
    f("isEnable", &AudioManager::isEnable);
}

void AudioManager::RequestAudio(AudioType audioType, int combo) {
    const AudioClipInfo* info = audiosNew.TryGetValue(audioType);
    // Returns before the index flips, so an ignored request does not turn the fade on the latest
    // sound.
    if (!isEnable || !info) return;
    engine::AudioSource& source = NextSource();
    source.volume = info->volume;
    // With a pitch of 1 and an increase of 0.05, a combo of 3 plays at 1.15.
    source.pitch = info->pitch + comboPitchIncrease * static_cast<float>(combo);
    source.clip = info->audioClip;
    source.Play();
    _index = 1 - _index;
}

void AudioManager::OnUpdate() {
    engine::AudioSource& earlier = NextSource();
    earlier.volume = engine::MoveTowards(earlier.volume, 0, fadeOutSpeed * engine::Time().realDelta);
}

}  // namespace game
