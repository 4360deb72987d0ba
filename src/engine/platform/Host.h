#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

/// The desktop under the running app: its window, drawing, sound, input and device facts. Make it after the App, and
/// end it first.
class Host {
public:
    enum class Mode {
        Window,     // draws every frame
        Offscreen,  // no display, input or sound; draws only for Capture
    };

    /// Throws std::runtime_error, with one clear line, when there is no display or no OpenGL ES 3.
    explicit Host(Mode mode);
    ~Host();

    /// The user's data folder for this game.
    static std::filesystem::path DefaultDataDir();
    /// The nearest folder "assets" beside or above the program; empty when there is none.
    static std::filesystem::path DefaultAssetsDir();

    /// Steps the app at its target frame rate until it is asked to quit.
    void Run();
    /// Passes the system's events to the app, for an owner that steps it.
    void PumpEvents();
    /// Draws the scene as it stands, multisampled.
    Picture Capture();

private:
    class State;
    std::unique_ptr<State> state_;
};

/// Has the host save this frame as a PNG in the data folder, off the frame's path. Without a host it does nothing.
void RequestScreenshot(const std::string& fileName);

}  // namespace engine
