/*
 * Makes the canvases found at initialisation invisible through their alpha, leaving their nodes
 * active.
 */
#include "video_recording/UtilitiesComponent.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "video_recording/CreativeVideoRecording.h"

namespace video_recording {

void UtilitiesComponent::OnInitialize() {
    if (!Settings->hideGameUI) return;
    for (const engine::Ref<engine::Canvas>& canvas :
         engine::CurrentScene().FindAll<engine::Canvas>(engine::Search::All)) {
        // The recording's own views hang below this node and would vanish too.
        if (canvas->node().IsInside(MonoHandler->node())) continue;
        canvas->node().GetOrAdd<engine::CanvasGroup>().alpha = 0;
    }
}

}  // namespace video_recording
