/*
 * Puts the recording's post-processing passes on the main camera. OnInitialize finds a free layer,
 * creates the volume and writes the settings into its profile; OnLateUpdate then builds the passes
 * from that profile and keeps them at the front of the camera's chain. PrepareEnvironment serves
 * both, creating whichever of the volume and the camera's effects is missing. The _failed flag
 * ends all further work once something needed is absent.
 */
#include "video_recording/PostProcessingComponent.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Layers.h"
#include "video_recording/CreativeVideoRecording.h"

namespace video_recording {
namespace {

engine::Vec4 Values(engine::Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

// Returns the first layer from kFirstFreeLayer on whose name is empty, or -1 when each of them is
// named.
int PostProcessingComponent::FreeLayer() {
    const auto& names = engine::Layers().names;
    for (int layer = kFirstFreeLayer; layer < static_cast<int>(names.size()); ++layer) {
        if (names[static_cast<std::size_t>(layer)].empty()) return layer;
    }
    return -1;
}

// Settings is null until Initialize has run, so this can be asked at any time.
bool PostProcessingComponent::IsOn() const { return Settings && Settings->enablePostProcessing && !_failed; }

void PostProcessingComponent::OnInitialize() {
    if (!Settings->enablePostProcessing) return;
    _failed = true;  // until everything it needs is there
    if (!Settings->postProcessingSettings.postProcessVolumePrefab) {
        return engine::log::Error("Post-processing is switched on, but its settings name no postProcessVolumePrefab.");
    }
    _postProcessLayerIndex = FreeLayer();
    if (_postProcessLayerIndex < 0) {
        return engine::log::Error(
            "Post-processing stays off: every layer from {} to 31 has a name, so none is free "
            "for its volume.",
            kFirstFreeLayer);
    }
    // Cleared before the call, because PrepareEnvironment sets it again when the prefab turns out
    // unusable.
    _failed = false;
    PrepareEnvironment();
    // Null here means that the prefab was rejected and the error already logged.
    if (!_postProcessVolume) return;
    OverrideProfile(*_postProcessVolume->sharedProfile);
}

void PostProcessingComponent::OnLateUpdate() {
    if (!IsOn()) return;
    // The camera's effects can vanish with their scene, while this object lives on; the main
    // camera of the moment is then taken.
    if (!_postProcessVolume || !_postProcessLayer) PrepareEnvironment();
    // With no main camera yet, the next frame tries again.
    if (!_postProcessVolume || !_postProcessLayer) return;

    // The outline follows the screen's size and the lens the camera's zoom, so the passes are made again when either
    // changes.
    const engine::Camera* camera = _postProcessLayer->node().Get<engine::Camera>();
    const float zoom = camera->Projection()[1][1];
    // Spares rebuilding the passes on each frame while neither value has changed.
    if (_passesMade && _passesScreen == engine::Screen().size && _passesZoom == zoom) return;
    _passesMade = true;
    _passesScreen = engine::Screen().size;
    _passesZoom = zoom;
    std::vector<engine::ShaderMaterial> passes =
        _postProcessVolume->sharedProfile->Passes(*camera, engine::Screen().size);
    std::vector<engine::ShaderMaterial>& chain = _postProcessLayer->passes;
    // Removes only the passes added last time, which are expected at the front: with 3 own passes
    // in a chain of 5, the first 3 go and the other 2 stay. The minimum keeps the range valid if
    // the chain has become shorter since.
    chain.erase(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(std::min(_ownPasses, chain.size())));
    _ownPasses = passes.size();
    // In front again, so that the next removal finds them there and passes added by others run
    // afterwards.
    chain.insert(chain.begin(), std::make_move_iterator(passes.begin()), std::make_move_iterator(passes.end()));
}

void PostProcessingComponent::PrepareEnvironment() {
    if (!_postProcessVolume) {
        engine::Node& volume =
            Settings->postProcessingSettings.postProcessVolumePrefab.Instantiate(&MonoHandler->node());
        volume.layer = _postProcessLayerIndex;
        _postProcessVolume = volume.Get<PostProcessVolume>();
        if (!_postProcessVolume || !_postProcessVolume->sharedProfile) {
            volume.Destroy();
            _postProcessVolume = nullptr;
            // Stops OnLateUpdate from creating and rejecting the same prefab on each frame.
            _failed = true;
            return engine::log::Error("The postProcessVolumePrefab has no PostProcessVolume with a profile.");
        }
    }
    if (!_postProcessLayer) {
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) return;
        _postProcessLayer = &camera->node().GetOrAdd<engine::ScreenEffects>();
        // The count belongs to the previous camera's chain. Left as it was, it would remove passes
        // here that this component never added; the flag forces a fresh build even at the same
        // size and zoom.
        _ownPasses = 0;
        _passesMade = false;
    }
}

// Writes into the volume's shared profile itself, not a copy, so Passes sees these values.
void PostProcessingComponent::OverrideProfile(PostProcessProfile& profile) const {
    const VideoRecordingSettings& s = *Settings;
    const auto number = [](auto value) { return engine::Vec4(static_cast<float>(value), 0, 0, 0); };
    profile.colorGrading.Override(s.enableColorGrading,
                                  {{"_Grading", engine::Vec4(s.colorGradingHueShift, s.colorGradingSaturation,
                                                             s.colorGradingBrightness, s.colorGradingContrast)}});
    profile.ambientOcclusion.Override(
        s.enableAmbientOcclusion,
        {{"_Occlusion", engine::Vec4(s.ambientOcclusionIntensity, s.ambientOcclusionRadius, 0, 0)},
         {"_OcclusionColor", Values(s.ambientOcclusionColor)}});
    profile.depthOfField.Override(
        s.enableDepthOfField,
        {{"_Focus", engine::Vec4(s.depthOfFieldFocusDistance, s.depthOfFieldAperture, s.depthOfFieldFocalLength, 0)}});
    // The angle becomes a share of the full turn: 180 degrees gives 0.5.
    profile.motionBlur.Override(s.enableMotionBlur, {{"_Shutter", number(s.motionBlurShutterAngle / 360.f)}});
    profile.vignette.Override(s.enableVignette,
                              {{"_Vignette", engine::Vec4(s.vignetteIntensity, s.vignetteSmoothness, 0, 0)},
                               {"_VignetteColor", Values(s.vignetteColor)}});
    // The outline gets plain fields instead of shader values, since its shader values depend on
    // the screen size and are worked out when the passes are made.
    profile.sobelOutline.enabled = s.enableSobelOutline;
    profile.sobelOutline.sobelResolution = s.sobelOutlineResolution;
    profile.sobelOutline.outlineColor = s.sobelOutlineColor;
}

}  // namespace video_recording
