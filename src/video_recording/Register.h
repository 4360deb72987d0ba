#pragma once

namespace video_recording {

/// Lets assets name the recording object and its views.
void RegisterTypes();

}  // namespace video_recording
