/*
 * Builds the end card under the recording object at the start, where it waits unseen until the
 * game clock reaches endCardShowTime and OnUpdate plays it.
 */
#include "video_recording/EndCardComponent.h"

#include "engine/core/Log.h"
#include "video_recording/CreativeVideoRecording.h"

namespace video_recording {

void EndCardComponent::OnInitialize() {
    if (!Settings->enableEndCard) return;
    const engine::Template& prefab = Settings->endCardSettings.standardEndCardWidget;
    if (!prefab)
        return engine::log::Error("The end card is switched on, but its settings name no standardEndCardWidget.");
    engine::Node& view = prefab.Instantiate(&MonoHandler->node());
    _endCardWidget = view.Get<EndCardWidgetBase>();
    if (!_endCardWidget) {
        // Without the widget the instance is of no use, and the null reference keeps OnUpdate
        // idle.
        view.Destroy();
        return engine::log::Error("The standardEndCardWidget has no end card widget.");
    }
    _endCardWidget->Initialize(*Settings, _gameIcon);
}

void EndCardComponent::OnUpdate() {
    if (!Settings->enableEndCard || !_endCardWidget || _endCardWidget->IsPlaying) return;
    // Play sets IsPlaying, so the check above stops a restart on the next frame.
    if (engine::Time().now >= Settings->endCardShowTime) _endCardWidget->Play();
}

}  // namespace video_recording
