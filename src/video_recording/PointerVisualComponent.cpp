/*
 * Creates the pointer picture under the recording object and feeds it the input of each frame.
 * OnInitialize applies the style settings once; OnUpdate moves the hand and reports presses and
 * releases to the controller.
 */
#include "video_recording/PointerVisualComponent.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "video_recording/CreativeVideoRecording.h"

namespace video_recording {

void PointerVisualComponent::OnInitialize() {
    if (!Settings->enablePointerVisual) return;
    const engine::Template& prefab = Settings->pointerVisualSettings.pointerVisualWidgetPrefab;
    if (!prefab) {
        return engine::log::Error(
            "The pointer visual is switched on, but its settings name no pointerVisualWidgetPrefab.");
    }
    engine::Node& view = prefab.Instantiate(&MonoHandler->node());
    _pointerVisualController = view.Get<PointerVisualController>();
    if (!_pointerVisualController) {
        view.Destroy();
        return engine::log::Error("The pointerVisualWidgetPrefab has no PointerVisualController.");
    }
    // The pointer style must come first: it picks the active hand, and the click style and size go
    // only to that one.
    _pointerVisualController->SetPointerStyle(Settings->pointerVisualStyle);
    _pointerVisualController->SetClickStyle(Settings->pointerClickStyle);
    _pointerVisualController->SetSize(Settings->pointerVisualSize);
}

void PointerVisualComponent::OnUpdate() {
    if (!Settings->enablePointerVisual || !_pointerVisualController) return;
    const engine::InputState& input = engine::Input();
    // In the other modes the hand moves only when input.pressed is set, and otherwise stays at its
    // last place.
    if (Settings->pointerVisualMode == PointerMode::FullPointerFollow || input.pressed) {
        _pointerVisualController->SetPosition(input.pointer);
    }
    if (Settings->pointerClickStyle == ClickStyle::None) return;
    // Press goes before release, so if both fall in one frame the hand ends in its released state.
    if (input.pressed) _pointerVisualController->SetPointerDown();
    if (input.released) _pointerVisualController->SetPointerUp();
}

}  // namespace video_recording
