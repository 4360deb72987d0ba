#pragma once

#include "video_recording/ComponentBase.h"
#include "video_recording/TagLineWidget.h"

namespace video_recording {

/// Shows a line of text over the game.
class TagLineComponent : public ComponentBase {
public:
    /// Null while the tag line is off.
    TagLineWidget* Widget() const { return _tagLineWidget.Get(); }

    void OnInitialize() override;

private:
    engine::Ref<TagLineWidget> _tagLineWidget;
};

}  // namespace video_recording
