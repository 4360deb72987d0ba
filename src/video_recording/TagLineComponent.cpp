/*
 * Builds the tag line at initialisation. The switch, the prefab and the font are checked first,
 * and only then is the view created under the recording object's node and filled from the
 * settings. A failed check logs an error and leaves Widget() null, while a switched-off tag line
 * leaves it null silently.
 */
#include "video_recording/TagLineComponent.h"

#include "engine/core/Log.h"
#include "video_recording/CreativeVideoRecording.h"

namespace video_recording {

void TagLineComponent::OnInitialize() {
    if (!Settings->enableTagLine) return;
    const TagLineSettings& assets = Settings->tagLineSettings;
    if (!assets.tagLineWidgetPrefab) {
        return engine::log::Error("The tag line is switched on, but its settings name no tagLineWidgetPrefab.");
    }
    std::shared_ptr<engine::Font> font = assets.FontFor(Settings->tagLineFont);
    if (!font) {
        return engine::log::Error("The tag line is switched on, but its settings have no font for {}.",
                                  engine::EnumName(Settings->tagLineFont));
    }
    engine::Node& view = assets.tagLineWidgetPrefab.Instantiate(&MonoHandler->node());
    _tagLineWidget = view.Get<TagLineWidget>();
    if (!_tagLineWidget) {
        // The view is already in the scene at this point, so it has to be removed or an unfilled
        // banner would stay.
        view.Destroy();
        return engine::log::Error("The tagLineWidgetPrefab has no TagLineWidget.");
    }
    _tagLineWidget->SetTagLineText(Settings->tagLineText);
    _tagLineWidget->SetTagLineFont(std::move(font));
    _tagLineWidget->SetTagLineTextColor(Settings->tagLineTextColor);
    _tagLineWidget->SetBackgroundColor(Settings->tagLineBackgroundColor);
}

}  // namespace video_recording
