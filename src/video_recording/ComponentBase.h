#pragma once

#include "engine/core/Object.h"

namespace video_recording {

class CreativeVideoRecording;
struct VideoRecordingSettings;

/// One feature of the recording object. Scene objects that it makes go under the recording object, so that they
/// survive scene loads with it. Its subscriptions, routines and tweens end with it.
class ComponentBase : public engine::Object {
public:
    CreativeVideoRecording* MonoHandler = nullptr;
    const VideoRecordingSettings* Settings = nullptr;

    virtual ~ComponentBase() = default;

    void Initialize(CreativeVideoRecording& monoHandler, const VideoRecordingSettings& settings) {
        MonoHandler = &monoHandler;
        Settings = &settings;
        OnInitialize();
    }

    virtual void OnInitialize() = 0;
    virtual void OnUpdate() {}
    /// After all movement.
    virtual void OnLateUpdate() {}
};

}  // namespace video_recording
