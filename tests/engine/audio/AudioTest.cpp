/*
 * Tests sound from the bytes of a WAV file up to the mixed output. Wave builds a file in memory,
 * and Clip stores it in a temporary folder, defines a sound asset that names it and loads that
 * asset. The later tests start such clips through sources or straight in the mixer and follow the
 * voices by their handles, which must stop matching once a voice has ended and its slot is used
 * again.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/audio/Mixer.h"
#include "support/TestApp.h"

namespace engine {
namespace {

/// A 16-bit PCM file: `frames` frames of a constant level in every channel.
std::string Wave(int channels, int rate, int frames, std::int16_t level = 8000) {
    std::string data;
    for (int i = 0; i < frames * channels; ++i)
        data += {static_cast<char>(level & 0xff), static_cast<char>(level >> 8)};
    // Gives a number as bytes with the lowest first, as WAV files hold them: word(44100, 4) is 44
    // ac 00 00 in hex.
    const auto word = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
        return out;
    };
    // The fields are the PCM tag, channels, rate, bytes per second, bytes per frame and bits per
    // sample, 16 bytes in all. Stereo at 44100 gives 176400 bytes per second and 4 per frame.
    const std::string format = word(1, 2) + word(channels, 2) + word(rate, 4) + word(rate * channels * 2, 4) +
                               word(channels * 2, 2) + word(16, 2);
    // The first size counts everything after itself. For 100 mono frames, 200 bytes of data, it is
    // 4 + 8 + 16 + 8 + 200 = 236, and the file has 244 bytes.
    return "RIFF" + word(static_cast<std::uint32_t>(4 + 8 + format.size() + 8 + data.size()), 4) + "WAVE" + "fmt " +
           word(16, 4) + format + "data" + word(static_cast<std::uint32_t>(data.size()), 4) + data;
}

class AudioTest : public testing::Test {
protected:
    // The app and the folder are both built before this body runs. The folder goes in front of the
    // other roots so that the WAV files written there are found.
    AudioTest() { Assets().roots.insert(Assets().roots.begin(), folder.Path()); }

    std::shared_ptr<AudioClip> Clip(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load reads it.
        std::ofstream(folder.Path() / (name + ".wav"), std::ios::binary) << bytes;
        Assets().Define("sounds/" + name, fmt::format(R"({{"wav": "{}.wav"}})", name));
        return Assets().Load<AudioClip>("sounds/" + name);
    }

    test::TestApp app;
    test::TempDir folder;
};

TEST_F(AudioTest, AWaveIsReadAtItsOwnRateAndMixedDown) {
    // 11025 frames at 22050 a second last half a second, whatever rate the mixer uses.
    EXPECT_NEAR(Clip("mono", Wave(1, 22050, 11025))->Seconds(), 0.5f, 1e-3f);
    const auto stereo = Clip("stereo", Wave(2, 44100, 4410, 16384));
    EXPECT_NEAR(stereo->Seconds(), 0.1f, 1e-3f);
    // 16384 of 32768 is 0.5 in both channels. Mixing down must average them, as a sum would give
    // 1.
    EXPECT_NEAR(stereo->Samples()[100], 0.5f, 1e-3f);
}

TEST_F(AudioTest, AMalformedWaveNamesItsAsset) {
    const std::string good = Wave(1, 22050, 100);
    std::string eightBit = good;
    // Byte 34 holds the bits per sample, byte 22 the channels and bytes 16 to 19 the size of the
    // format chunk. The cut at 30 bytes falls inside that chunk.
    eightBit[34] = 8;
    const std::string truncatedHeader = good.substr(0, 30);
    std::string zeroChannels = good;
    zeroChannels[22] = 0;
    std::string hugeChunk = good;
    hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = '\xff';
    int number = 0;
    for (const std::string& bytes : {std::string(), std::string("not a sound"), eightBit, truncatedHeader, zeroChannels,
                                     hugeChunk, std::string(good.size(), '\0')}) {
        const std::string name = fmt::format("bad{}", ++number);
        try {
            Clip(name, bytes);
            ADD_FAILURE() << name << " was taken";
        } catch (const LoadError& error) {
            EXPECT_THAT(error.what(),
                        testing::HasSubstr(fmt::format("sounds/{}.json: wav: expected a WAV file", name)));
        }
    }
}

// The second thread plays the part of the sound device and mixes without pause while this one
// starts, stops and destroys sources. The remainders of round vary looping, pitch, stopping and
// destroying separately, so the rounds meet in different combinations.
TEST_F(AudioTest, TheDeviceThreadMixesWhileTheFramesChangeWhatPlays) {
    Node& listener = Node::Create("Ears");
    listener.Add<AudioListener>();
    const auto tone = Clip("tone", Wave(1, 44100, 2000));
    std::atomic<bool> done = false;
    std::atomic<int> loudBuffers = 0;
    Mixer& mixer = Audio();  // as the device is given it, on the main thread
    std::thread device([&] {
        std::vector<float> buffer(512);
        while (!done) {
            mixer.Mix(buffer);
            if (std::ranges::any_of(buffer, [](float sample) { return std::abs(sample) > 0.1f; })) ++loudBuffers;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int round = 0; round < 60; ++round) {
        Node& speaker = Node::Create("Speaker");
        AudioSource& source = speaker.Add<AudioSource>([&](AudioSource& s) {
            s.clip = tone;
            s.loop = round % 2 == 0;
            s.pitch = 0.5f + static_cast<float>(round % 3);
        });
        source.Play();
        source.PlayOneShot(tone, 0.5f);
        PlaySound(tone);
        app.Frames(2);
        if (round % 3 == 0) source.Stop();
        if (round % 4 == 0) speaker.Destroy();
        app.Frames(1);
    }
    // Gives the device thread time to be scheduled, as the rounds may be over before it has mixed
    // a loud buffer.
    app.WaitUntil([&] { return loudBuffers > 0; }, 2);
    // Must be set before the join, since the device thread loops until it sees it.
    done = true;
    device.join();
    EXPECT_GT(loudBuffers, 0);
}

TEST_F(AudioTest, AHandleToAnEndedVoiceDoesNotReachTheSoundsThatReuseItsSlot) {
    Node::Create("Ears").Add<AudioListener>();
    const auto tone = Clip("tone", Wave(1, 44100, 2000));
    Mixer& mixer = Audio();

    const VoiceHandle ended = mixer.Start({.clip = tone});
    ASSERT_NE(mixer.Find(ended), nullptr);
    // The tone lasts 2000 / 44100 seconds, about 45 ms, so a second is ample for it to end.
    app.Advance(1);
    EXPECT_EQ(mixer.Find(ended), nullptr);
    const VoiceHandle next = mixer.Start({.clip = tone});
    // The slot is the same but the old handle found nothing, so a handle must tell apart the
    // voices that use one slot in turn.
    EXPECT_EQ(next.index, ended.index);
    EXPECT_NE(mixer.Find(next), nullptr);

    // A source whose loop was stopped and given up, then every slot taken by other loops.
    Node& speaker = Node::Create("Speaker");
    AudioSource& source = speaker.Add<AudioSource>([&](AudioSource& s) {
        s.clip = tone;
        s.loop = true;
    });
    source.Play();
    source.Stop();
    app.Advance(1);
    std::vector<VoiceHandle> others;
    // Fills the whole mixer, so the slot that the source used now belongs to one of these loops.
    // The source still holds its old handle, and nothing it does may reach them.
    for (std::size_t i = 0; i < Mixer::kVoices; ++i) others.push_back(mixer.Start({.clip = tone, .loop = true}));
    EXPECT_FALSE(source.IsPlaying());
    source.clip = nullptr;
    source.Play();             // stops what the source played before
    speaker.SetActive(false);  // ends the source's loop
    for (const VoiceHandle handle : others) {
        const Voice* voice = mixer.Find(handle);
        ASSERT_NE(voice, nullptr);
        EXPECT_FALSE(voice->stopped);
    }
}

TEST_F(AudioTest, AFullMixerGivesUpTheQuietestVoiceThenTheOldest) {
    Node::Create("Ears").Add<AudioListener>();
    const auto tone = Clip("tone", Wave(1, 44100, 2000));
    Mixer& mixer = Audio();
    std::vector<VoiceHandle> loud;
    for (std::size_t i = 0; i < Mixer::kVoices / 2; ++i) loud.push_back(mixer.Start({.clip = tone, .loop = true}));
    // Started in the middle, so that being chosen first can only come from its low volume and not
    // from its age.
    const VoiceHandle quiet = mixer.Start({.clip = tone, .volumeScale = 0.1f, .loop = true});
    while (loud.size() < Mixer::kVoices - 1) loud.push_back(mixer.Start({.clip = tone, .loop = true}));
    app.Frames(1);

    const VoiceHandle first = mixer.Start({.clip = tone, .loop = true});
    EXPECT_EQ(mixer.Find(quiet), nullptr);
    EXPECT_EQ(first.index, quiet.index);
    // All voices are now equally loud, so age decides and the first of the loud ones goes.
    const VoiceHandle second = mixer.Start({.clip = tone, .loop = true});
    EXPECT_EQ(mixer.Find(loud.front()), nullptr);
    EXPECT_EQ(second.index, loud.front().index);
    // Starts at 1 because the voice at 0 is the one just given up.
    for (std::size_t i = 1; i < loud.size(); ++i) EXPECT_NE(mixer.Find(loud[i]), nullptr) << i;

    std::vector<float> buffer(64);
    mixer.Mix(buffer);
    // One voice of this tone has a level of 8000 / 32768, about 0.24, so more than 0.5 takes at
    // least three of them at once.
    EXPECT_GT(buffer[10], 0.5f);  // every slot still plays
}

}  // namespace
}  // namespace engine
