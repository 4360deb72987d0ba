#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/TestApp.h"
#include "video_recording/CreativeVideoRecording.h"
#include "video_recording/Register.h"

namespace video_recording::test {

/// The shipped views, faces, effects and clips, with every switch off.
inline constexpr const char* kShippedAssets = R"(
  "tagLineSettings": "video_recording/Toolkit#TagLine",
  "pointerVisualSettings": "video_recording/Toolkit#Pointer",
  "postProcessingSettings": "video_recording/Toolkit#PostProcessing",
  "audioPlayerSettings": "video_recording/Toolkit#Audio",
  "endCardSettings": "video_recording/Toolkit#EndCard")";

/// An app with the toolkit's types, whose settings asset each test writes.
class RecordingFixture : public testing::Test {
protected:
    /// `switches` are fields of the settings, each followed by a comma.
    void UseSettings(const std::string& switches) {
        engine::Assets().Define(CreativeVideoRecording::SettingsFileName, "{" + switches + kShippedAssets + "}");
    }

    CreativeVideoRecording& SpawnRecording() {
        return *app_.Spawn(R"({"name": "Recording", "components": {"CreativeVideoRecording": {
            "gameIcon": "video_recording/sprites#GameIcon"}}})")
                    .Get<CreativeVideoRecording>();
    }

    ::test::TestApp app_{[] { video_recording::RegisterTypes(); }};
};

}  // namespace video_recording::test
