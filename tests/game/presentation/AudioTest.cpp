/*
 * Requests sounds from the audio manager and reads the settings left on its two sources.
 * Successive requests alternate between the sources, and the combo count raises the pitch in equal
 * steps.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/GameFixture.h"
#include "game/presentation/AudioManager.h"

namespace game {
namespace {

class AudioTest : public test::GameFixture {
protected:
    void SetUp() override {
        Boot();
        audio = AudioManager::Instance.Get();
        audio->isEnable = true;
        // Pitch is the sound's own plus this for each combo step: 1.1 at 0, 1.35 at 1 and 1.6 at
        // 2.
        audio->comboPitchIncrease = 0.25f;
        audio->audiosNew[AudioManager::AudioType::ItemCollectGood] = {
            .audioClip = nullptr, .volume = 0.5f, .pitch = 1.1f};
    }

    AudioManager* audio = nullptr;
};

TEST_F(AudioTest, SoundsTakeTheTwoSourcesInTurnAndAComboRaisesThePitch) {
    const auto& good = audio->audiosNew.at(AudioManager::AudioType::ItemCollectGood);
    audio->RequestAudio(AudioManager::AudioType::ItemCollectGood, 0);
    audio->RequestAudio(AudioManager::AudioType::ItemCollectGood, 1);

    EXPECT_EQ(audio->audioSource->clip, good.audioClip);
    EXPECT_FLOAT_EQ(audio->audioSource->pitch, 1.1f);
    EXPECT_FLOAT_EQ(audio->audioSource2->pitch, 1.35f);
    EXPECT_FLOAT_EQ(audio->audioSource2->volume, 0.5f);

    audio->isEnable = false;
    audio->RequestAudio(AudioManager::AudioType::ItemCollectGood, 1);
    audio->isEnable = true;
    audio->RequestAudio(AudioManager::AudioType::ItemCollectGood, 2);
    EXPECT_FLOAT_EQ(audio->audioSource->pitch, 1.6f);  // a sound that was off takes no turn
    // The second source still holds 1.35, so the request made while disabled neither played nor
    // moved the turn on.
    EXPECT_FLOAT_EQ(audio->audioSource2->pitch, 1.35f);
}

}  // namespace
}  // namespace game
