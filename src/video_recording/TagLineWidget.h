/*
 * Passes the tag line's text, font and colours on to two UI elements, which are exposed by name
 * through Describe. The setters use these references unchecked, so both must be set before
 * TagLineComponent::OnInitialize fills the widget.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "video_recording/VideoRecordingSettings.h"

namespace video_recording {

/// The banner of the tag line: a text on a coloured background.
class TagLineWidget : public engine::Component {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> tagLineText;

    static void Describe(engine::Fields<TagLineWidget>& f) {
        f("backgroundImage", &TagLineWidget::backgroundImage)("tagLineText", &TagLineWidget::tagLineText);
    }

    void SetTagLineText(const std::string& text) { tagLineText->text = text; }
    // Taken by value and moved on, so a caller that moves its pointer in hands over its share.
    void SetTagLineFont(std::shared_ptr<engine::Font> font) { tagLineText->style.font = std::move(font); }
    void SetTagLineTextColor(engine::Color color) { tagLineText->color = color; }
    void SetBackgroundColor(engine::Color color) { backgroundImage->color = color; }
};

}  // namespace video_recording
