/*
 * Ties component classes to the string names under which the engine knows them. The strings are
 * separate from the class names, so renaming a class in code leaves its registered name, and the
 * assets that use it, as they were.
 */
#include "video_recording/Register.h"

#include "video_recording/CreativeVideoRecording.h"
#include "video_recording/EndCardWidget.h"
#include "video_recording/PointerVisualWidget.h"
#include "video_recording/PostProcessVolume.h"
#include "video_recording/TagLineWidget.h"

namespace video_recording {

void RegisterTypes() {
    engine::RegisterComponent<CreativeVideoRecording>("CreativeVideoRecording");
    engine::RegisterComponent<TagLineWidget>("TagLineWidget");
    engine::RegisterComponent<PointerVisualWidget>("PointerVisualWidget");
    engine::RegisterComponent<PointerVisualController>("PointerVisualController");
    engine::RegisterComponent<PostProcessVolume>("PostProcessVolume");
    engine::RegisterComponent<StandardEndCardWidget>("StandardEndCardWidget");
}

}  // namespace video_recording
