/*
 * Lists the settings by name for the engine's field system and picks the font for the tag line.
 * Each Describe pairs a string with a member, and the top-level one also lists the per-feature
 * asset groups, which have a Describe of their own. The strings are independent of the C++ names,
 * so renaming a member alone does not change the name it is listed under.
 */
#include "video_recording/VideoRecordingSettings.h"

#include "engine/core/Fields.h"

namespace video_recording {

void TagLineSettings::Describe(engine::Fields<TagLineSettings>& f) {
    f("tagLineWidgetPrefab", &TagLineSettings::tagLineWidgetPrefab)("arialFontAsset", &TagLineSettings::arialFontAsset)(
        "arialRoundedFontAsset", &TagLineSettings::arialRoundedFontAsset)(
        "calibriFontAsset", &TagLineSettings::calibriFontAsset)("impactFontAsset", &TagLineSettings::impactFontAsset);
}

// There is no fallback between faces: Impact with no impactFontAsset gives null, not Arial, and
// TagLineComponent::OnInitialize then logs an error and shows no tag line.
std::shared_ptr<engine::Font> TagLineSettings::FontFor(TagLineFont font) const {
    switch (font) {
        case TagLineFont::ArialRounded: return arialRoundedFontAsset;
        case TagLineFont::Calibri: return calibriFontAsset;
        case TagLineFont::Impact: return impactFontAsset;
        // Covers Arial and also a value outside the enum, so the function returns a defined result
        // for every input.
        default: return arialFontAsset;
    }
}

void PointerVisualSettings::Describe(engine::Fields<PointerVisualSettings>& f) {
    f("pointerVisualWidgetPrefab", &PointerVisualSettings::pointerVisualWidgetPrefab);
}

void PostProcessingSettings::Describe(engine::Fields<PostProcessingSettings>& f) {
    f("postProcessVolumePrefab", &PostProcessingSettings::postProcessVolumePrefab);
}

// The two lists hold the same type but are addressed differently, by position and by name.
// Reordering audioClips therefore changes which sound an index in audioPlayerData means, while
// reordering musicClips does not change a clip's name.
void AudioPlayerSettings::Describe(engine::Fields<AudioPlayerSettings>& f) {
    f("audioClips", &AudioPlayerSettings::audioClips)("musicClips", &AudioPlayerSettings::musicClips);
}

void EndCardSettings::Describe(engine::Fields<EndCardSettings>& f) {
    f("standardEndCardWidget", &EndCardSettings::standardEndCardWidget);
}

void VideoRecordingSettings::Describe(engine::Fields<VideoRecordingSettings>& f) {
    using S = VideoRecordingSettings;
    // The entries follow the order of the struct, one group per feature, which makes a member
    // without an entry easy to spot.
    f("enableTagLine", &S::enableTagLine)("tagLineText", &S::tagLineText)("tagLineFont", &S::tagLineFont)(
        "tagLineTextColor", &S::tagLineTextColor)("tagLineBackgroundColor", &S::tagLineBackgroundColor);
    f("enablePointerVisual", &S::enablePointerVisual)("pointerVisualStyle", &S::pointerVisualStyle)(
        "pointerClickStyle", &S::pointerClickStyle)("pointerVisualSize", &S::pointerVisualSize)("pointerVisualMode",
                                                                                                &S::pointerVisualMode);
    f("enablePostProcessing", &S::enablePostProcessing)("enableColorGrading", &S::enableColorGrading)(
        "colorGradingColorFilter", &S::colorGradingColorFilter)("colorGradingHueShift", &S::colorGradingHueShift)(
        "colorGradingSaturation", &S::colorGradingSaturation)("colorGradingBrightness", &S::colorGradingBrightness)(
        "colorGradingContrast", &S::colorGradingContrast);
    f("enableAmbientOcclusion", &S::enableAmbientOcclusion)("ambientOcclusionIntensity", &S::ambientOcclusionIntensity)(
        "ambientOcclusionRadius", &S::ambientOcclusionRadius)("ambientOcclusionColor", &S::ambientOcclusionColor);
    // An f-stop is the focal length divided by the width of the opening, so the defaults of 100 mm
    // and 2 describe an opening of 50 mm. Raising the aperture value narrows it.
    f("enableDepthOfField", &S::enableDepthOfField)("depthOfFieldFocusDistance", &S::depthOfFieldFocusDistance)(
        "depthOfFieldAperture", &S::depthOfFieldAperture)("depthOfFieldFocalLength", &S::depthOfFieldFocalLength);
    f("enableMotionBlur", &S::enableMotionBlur)("motionBlurShutterAngle", &S::motionBlurShutterAngle);
    f("enableVignette", &S::enableVignette)("vignetteColor", &S::vignetteColor)(
        "vignetteIntensity", &S::vignetteIntensity)("vignetteSmoothness", &S::vignetteSmoothness);
    f("enableSobelOutline", &S::enableSobelOutline)("sobelOutlineResolution", &S::sobelOutlineResolution)(
        "sobelOutlineColor", &S::sobelOutlineColor);
    f("enableEndCard", &S::enableEndCard)("endCardShowTime", &S::endCardShowTime)(
        "endCardBackgroundColor", &S::endCardBackgroundColor)("endCardBackgroundBlur", &S::endCardBackgroundBlur)(
        "endCardPlayButtonColor", &S::endCardPlayButtonColor)("endCardPlayButtonText", &S::endCardPlayButtonText);
    f("enableAudioPlayer", &S::enableAudioPlayer)("audioPlayerData", &S::audioPlayerData)(
        "audioPlayerMusic", &S::audioPlayerMusic)("audioPlayerMusicPrewarm", &S::audioPlayerMusicPrewarm)(
        "audioPlayerMute3DGameAudio", &S::audioPlayerMute3DGameAudio);
    f("hideGameUI", &S::hideGameUI);
    // These five are structs, so their contents sit one level down: the banner's prefab is
    // tagLineSettings, then tagLineWidgetPrefab.
    f("tagLineSettings", &S::tagLineSettings)("pointerVisualSettings", &S::pointerVisualSettings)(
        "postProcessingSettings", &S::postProcessingSettings)("audioPlayerSettings", &S::audioPlayerSettings)(
        "endCardSettings", &S::endCardSettings);
}

}  // namespace video_recording
