#pragma once

#include "engine/render/ScreenEffects.h"
#include "video_recording/ComponentBase.h"
#include "video_recording/PostProcessVolume.h"

namespace video_recording {

/// Runs the profile's full-screen effects on the main camera, and follows the camera to a new scene.
class PostProcessingComponent : public ComponentBase {
public:
    static constexpr int kFirstFreeLayer = 8;

    /// The first layer from 8 on that has no name; -1 when all are named.
    static int FreeLayer();

    PostProcessVolume* Volume() const { return _postProcessVolume.Get(); }
    /// The effect chain on the camera; null while there is none.
    engine::ScreenEffects* Layer() const { return _postProcessLayer.Get(); }
    int LayerIndex() const { return _postProcessLayerIndex; }

    void OnInitialize() override;
    void OnLateUpdate() override;

private:
    bool IsOn() const;
    void PrepareEnvironment();
    void OverrideProfile(PostProcessProfile& profile) const;

    engine::Ref<PostProcessVolume> _postProcessVolume;
    engine::Ref<engine::ScreenEffects> _postProcessLayer;
    int _postProcessLayerIndex = -1;
    std::size_t _ownPasses = 0;  // at the front of the camera's chain
    bool _passesMade = false;
    engine::Vec2 _passesScreen{0};  // what the passes were made for
    float _passesZoom = 0;
    bool _failed = false;
};

}  // namespace video_recording
