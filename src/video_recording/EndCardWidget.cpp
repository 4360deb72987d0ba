/*
 * Fills the end card from the settings and animates it. OnInitialize sets the pictures, colours
 * and text while the card is still transparent; OnPlay makes it visible and runs two routines side
 * by side, one for the icon and one for the button, which are matched only by their delays.
 */
#include "video_recording/EndCardWidget.h"

#include "engine/core/Fields.h"

namespace video_recording {

engine::CanvasGroup& EndCardWidgetBase::canvasGroup() {
    // Looked up on first use and then kept, so it works from OnCreate on, whichever method asks
    // first.
    if (!_canvasGroup) _canvasGroup = &node().GetOrAdd<engine::CanvasGroup>();
    return *_canvasGroup;
}

void StandardEndCardWidget::Describe(engine::Fields<StandardEndCardWidget>& f) {
    f("backgroundImage", &StandardEndCardWidget::backgroundImage)("gameIconImage",
                                                                  &StandardEndCardWidget::gameIconImage)(
        "playNowButtonImage", &StandardEndCardWidget::playNowButtonImage)("playNowButtonText",
                                                                          &StandardEndCardWidget::playNowButtonText);
}

void StandardEndCardWidget::OnInitialize() {
    // A material of its own, so that the template's stays as it is.
    engine::ShaderMaterial material = backgroundImage->material.value_or(engine::ShaderMaterial{"endCardBlur"});
    const engine::Color tint = Settings->endCardBackgroundColor;
    material.values["_Color"] = engine::Vec4(tint.r, tint.g, tint.b, tint.a);
    material.values["_Radius"] = engine::Vec4(Settings->endCardBackgroundBlur, 0, 0, 0);
    backgroundImage->material = std::move(material);
    // With no icon given, the picture set in the template stays.
    if (GameIcon) gameIconImage->sprite = GameIcon;
    playNowButtonImage->color = Settings->endCardPlayButtonColor;
    playNowButtonText->text = Settings->endCardPlayButtonText;
}

void StandardEndCardWidget::OnPlay() {
    canvasGroup().alpha = 1;
    // Both shrink to almost nothing before the routines start, so neither shows at full size
    // first.
    gameIconImage->node().SetLocalScale(0.001f);
    playNowButtonImage->node().SetLocalScale(0.001f);
    Run(IconSequence());
    Run(ButtonSequence());
}

engine::Routine StandardEndCardWidget::IconSequence() {
    engine::Node& icon = gameIconImage->node();
    // Taken before the moves: an icon at y 50 ends at 250.
    const float risen = icon.LocalPosition().y + 200;
    co_await icon.TweenScale(1.25f, 0.5f).WithEase(engine::Ease::InOutQuad);
    co_await icon.TweenScale(1, 0.3f).WithEase(engine::Ease::OutQuad);
    co_await engine::Seconds(0.15f);
    co_await icon.TweenPosition(engine::Axis::Y, risen, 0.3f, engine::Space::Local);
}

engine::Routine StandardEndCardWidget::ButtonSequence() {
    engine::Node& button = playNowButtonImage->node();
    // The icon takes 0.5 + 0.3 + 0.15 + 0.3 = 1.25 seconds, so the button starts to grow about
    // 0.15 seconds before the icon has finished rising.
    co_await engine::Seconds(1.1f);
    co_await button.TweenScale(1, 0.3f).WithEase(engine::Ease::OutQuad);
    co_await engine::Seconds(0.1f);
    // Not awaited, since it swings between 1 and 1.2 without end; the routine finishes and leaves
    // it running.
    button.TweenScale(1.2f, 1).WithEase(engine::Ease::Linear).Yoyo(engine::Tween::kForever);
}

}  // namespace video_recording
