#include <gmock/gmock.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "support/TestApp.h"

namespace {

/// Every shipped sound, by the name that content plays it by.
std::vector<std::string> ShippedSounds() {
    std::vector<std::string> names{"sounds/Theme"};
    for (const char* file : {"sounds/effects", "video_recording/music", "video_recording/sounds"}) {
        for (const auto& [name, score] : engine::Assets().Open(file).Members()) {
            names.push_back(std::string(file) + "#" + std::string(name));
        }
    }
    return names;
}

TEST(SoundContentTest, NoSoundClipsOrClicks) {
    const test::TestApp app;
    const std::vector<std::string> names = ShippedSounds();
    ASSERT_GT(names.size(), 20u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::span<const float> samples = engine::Assets().Load<engine::AudioClip>(name)->Samples();
        ASSERT_GT(samples.size(), 100u);
        float peak = 0;
        for (const float sample : samples) {
            ASSERT_TRUE(std::isfinite(sample));
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_LT(peak, 1.0f) << "it clips";
        // A sound that starts or stops away from silence is heard as a click; a loop must meet itself.
        const auto loop = engine::Assets().Open(name).Find("loop");
        if (loop && loop->Bool()) {
            EXPECT_LT(std::abs(samples.back() - samples.front()), 0.05f) << "it clicks where it loops";
        } else {
            EXPECT_LT(std::abs(samples.front()), 0.05f) << "it starts with a click";
            EXPECT_LT(std::abs(samples.back()), 0.05f) << "it ends with a click";
        }
    }
}

}  // namespace
