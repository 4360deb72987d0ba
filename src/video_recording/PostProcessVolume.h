#pragma once

#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"

namespace engine {
class Camera;
}

namespace video_recording {

/// One full-screen effect of a profile: its switch, and its shader with the values that the shader reads.
struct PostProcessEffect {
    bool enabled = false;
    engine::ShaderMaterial material;

    static void Describe(engine::Fields<PostProcessEffect>& f);

    /// Sets the switch and the values, keeping the others.
    void Override(bool on, std::initializer_list<std::pair<const char*, engine::Vec4>> values);
};

/// Outlines the edges of the picture that a Sobel filter finds.
struct SobelOutline : PostProcessEffect {
    float sobelResolution = 0.6f;  // of the screen's; lower gives thicker lines
    engine::Color outlineColor = engine::kBlack;

    static void Describe(engine::Fields<SobelOutline>& f);

    bool IsActive() const { return enabled && outlineColor.a > 0; }
};

/// Draws the outline: the filter samples at the resolution, and paints edges in the colour.
struct SobelOutlineRenderer {
    static engine::ShaderMaterial Render(const SobelOutline& settings, engine::Vec2 screenSize);
};

/// The effects that a volume applies, in the order they run: the outline first, then the built-in ones.
struct PostProcessProfile {
    SobelOutline sobelOutline;
    PostProcessEffect ambientOcclusion, depthOfField, motionBlur, colorGrading, vignette;

    static void Describe(engine::Fields<PostProcessProfile>& f);

    /// The passes of the effects that are on, each told how many pixels a unit covers at distance 1 ("_Lens").
    /// An effect that is off adds nothing.
    std::vector<engine::ShaderMaterial> Passes(const engine::Camera& camera, engine::Vec2 screenSize) const;
};

/// Holds a profile of effects for the cameras whose layer mask has its node's layer.
class PostProcessVolume : public engine::Component {
public:
    std::shared_ptr<PostProcessProfile> sharedProfile;

    static void Describe(engine::Fields<PostProcessVolume>& f) {
        f("sharedProfile", &PostProcessVolume::sharedProfile);
    }
};

}  // namespace video_recording
