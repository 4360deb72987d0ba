/*
 * Turns a profile of effects into the list of shader passes for one camera and screen size. Most
 * effects hand over their material as it stands, while the outline's values are computed here
 * because they depend on the screen; at the end each pass gets the lens value.
 */
#include "video_recording/PostProcessVolume.h"

#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"

namespace video_recording {

void PostProcessEffect::Describe(engine::Fields<PostProcessEffect>& f) {
    f("enabled", &PostProcessEffect::enabled)("material", &PostProcessEffect::material);
}

void PostProcessEffect::Override(bool on, std::initializer_list<std::pair<const char*, engine::Vec4>> values) {
    enabled = on;
    // Writes by name: an existing value is replaced, a new name is added, and those not listed
    // stay.
    for (const auto& [name, value] : values) material.values[name] = value;
}

void SobelOutline::Describe(engine::Fields<SobelOutline>& f) {
    f.Base<PostProcessEffect>()("sobelResolution", &SobelOutline::sobelResolution)("outlineColor",
                                                                                   &SobelOutline::outlineColor);
}

engine::ShaderMaterial SobelOutlineRenderer::Render(const SobelOutline& settings, engine::Vec2 screenSize) {
    // A copy, so the profile's own material is not changed by values that hold for one screen
    // size.
    engine::ShaderMaterial sheet = settings.material;
    const engine::Color& color = settings.outlineColor;
    // At resolution 0.6, a screen of 1000 by 2000 gives 600 and 1200.
    sheet.values["_ResX"] = engine::Vec4(settings.sobelResolution * screenSize.x, 0, 0, 0);
    sheet.values["_ResY"] = engine::Vec4(settings.sobelResolution * screenSize.y, 0, 0, 0);
    sheet.values["_Outline"] = engine::Vec4(color.r, color.g, color.b, color.a);
    return sheet;
}

void PostProcessProfile::Describe(engine::Fields<PostProcessProfile>& f) {
    using P = PostProcessProfile;
    f("sobelOutline", &P::sobelOutline)("ambientOcclusion", &P::ambientOcclusion)("depthOfField", &P::depthOfField)(
        "motionBlur", &P::motionBlur)("colorGrading", &P::colorGrading)("vignette", &P::vignette);
}

std::vector<engine::ShaderMaterial> PostProcessProfile::Passes(const engine::Camera& camera,
                                                               engine::Vec2 screenSize) const {
    std::vector<engine::ShaderMaterial> passes;
    if (sobelOutline.IsActive()) passes.push_back(SobelOutlineRenderer::Render(sobelOutline, screenSize));
    // The order of this list is the order of the passes.
    for (const PostProcessEffect* effect : {&ambientOcclusion, &depthOfField, &motionBlur, &colorGrading, &vignette}) {
        if (effect->enabled) passes.push_back(effect->material);
    }
    // The projection maps the view's height to a range of 2, from -1 to 1, hence the half: an
    // entry of 1.5 on a screen 2000 pixels high gives 1500 pixels per unit at distance 1.
    const float pixelsAtOne = camera.Projection()[1][1] * screenSize.y / 2;
    for (engine::ShaderMaterial& pass : passes) pass.values["_Lens"] = engine::Vec4(pixelsAtOne, 0, 0, 0);
    return passes;
}

}  // namespace video_recording
