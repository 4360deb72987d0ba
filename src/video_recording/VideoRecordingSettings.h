#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "engine/ui/Font.h"

namespace video_recording {

enum class TagLineFont { Arial, ArialRounded, Calibri, Impact };
enum class PointerStyle { HandCartoonWhite, HandCartoonSkin, HandRealisticWoman };
enum class ClickStyle { None, Scale };
enum class PointerMode { FullPointerFollow, ClickPointerFollow };
/// A member's name is the name of the music clip that it selects.
enum class MusicClip {
    None,
    Adventure,
    CarpeDiem,
    Chase,
    CoolRock,
    EnergeticRock,
    FastGamePlay,
    Fight,
    FluffyDuck,
    FunInaBottle,
    FunnyDunkey,
    FunPuzzle_1,
    FunPuzzle_2,
    HalloweenPumpkin,
    HappiestMusicEver,
    Happy_1,
    Happy_2,
    Happy_3,
    Happy_4,
    HeavenlyChoir,
    Hubbub,
};

struct TagLineSettings {
    engine::Template tagLineWidgetPrefab;  // a TagLineWidget
    std::shared_ptr<engine::Font> arialFontAsset, arialRoundedFontAsset, calibriFontAsset, impactFontAsset;

    static void Describe(engine::Fields<TagLineSettings>& f);
    /// Null when that face is missing.
    std::shared_ptr<engine::Font> FontFor(TagLineFont font) const;
};

struct PointerVisualSettings {
    engine::Template pointerVisualWidgetPrefab;  // a PointerVisualController

    static void Describe(engine::Fields<PointerVisualSettings>& f);
};

struct PostProcessingSettings {
    engine::Template postProcessVolumePrefab;  // a PostProcessVolume with its profile

    static void Describe(engine::Fields<PostProcessingSettings>& f);
};

struct AudioPlayerSettings {
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;  // indexed by the sound schedule
    std::vector<std::shared_ptr<engine::AudioClip>> musicClips;  // found by name

    static void Describe(engine::Fields<AudioPlayerSettings>& f);
};

struct EndCardSettings {
    engine::Template standardEndCardWidget;  // a StandardEndCardWidget

    static void Describe(engine::Fields<EndCardSettings>& f);
};

/// How a running game is dressed for a recorded advert. A new one has every feature switched off.
struct VideoRecordingSettings {
    bool enableTagLine = false;
    std::string tagLineText = "Tag Line Text";
    TagLineFont tagLineFont = TagLineFont::Arial;
    engine::Color tagLineTextColor{0.25f, 0.25f, 0.25f, 1};
    engine::Color tagLineBackgroundColor = engine::kWhite;

    bool enablePointerVisual = false;
    PointerStyle pointerVisualStyle = PointerStyle::HandCartoonSkin;
    ClickStyle pointerClickStyle = ClickStyle::Scale;
    int pointerVisualSize = 256;  // pixels of height
    PointerMode pointerVisualMode = PointerMode::FullPointerFollow;

    bool enablePostProcessing = false;
    bool enableColorGrading = false;
    engine::Color colorGradingColorFilter = engine::kWhite;  // kept for the editor; the grading does not use it
    int colorGradingHueShift = 0;                            // degrees, -180..180
    int colorGradingSaturation = 0, colorGradingBrightness = 0, colorGradingContrast = 0;  // -100..100
    bool enableAmbientOcclusion = false;
    float ambientOcclusionIntensity = 0.25f;
    float ambientOcclusionRadius = 0.25f;  // world units
    engine::Color ambientOcclusionColor = engine::kBlack;
    bool enableDepthOfField = false;
    float depthOfFieldFocusDistance = 10;  // world units
    float depthOfFieldAperture = 2;        // f-stop
    float depthOfFieldFocalLength = 100;   // millimetres
    bool enableMotionBlur = false;
    int motionBlurShutterAngle = 270;  // degrees; 360 blurs over the whole frame
    bool enableVignette = false;
    engine::Color vignetteColor = engine::kBlack;
    float vignetteIntensity = 0.4f, vignetteSmoothness = 0.6f;
    bool enableSobelOutline = false;
    float sobelOutlineResolution = 1.5f;  // of the screen's; lower gives thicker lines
    engine::Color sobelOutlineColor = engine::kBlack;

    bool enableEndCard = false;
    float endCardShowTime = 10;  // seconds of game time since the app started
    engine::Color endCardBackgroundColor{0, 0, 0, 0.45f};
    float endCardBackgroundBlur = 10;  // pixels
    engine::Color endCardPlayButtonColor{0, 0.88f, 0.17f, 1};
    std::string endCardPlayButtonText = "PLAY NOW!";

    bool enableAudioPlayer = false;
    std::string audioPlayerData;  // "seconds_index|seconds_index|..."
    MusicClip audioPlayerMusic = MusicClip::None;
    float audioPlayerMusicPrewarm = 0;  // seconds into the music
    bool audioPlayerMute3DGameAudio = false;

    bool hideGameUI = false;

    TagLineSettings tagLineSettings;
    PointerVisualSettings pointerVisualSettings;
    PostProcessingSettings postProcessingSettings;
    AudioPlayerSettings audioPlayerSettings;
    EndCardSettings endCardSettings;

    static void Describe(engine::Fields<VideoRecordingSettings>& f);
};

}  // namespace video_recording
