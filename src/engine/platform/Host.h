#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels, top row first, as Color::Packed.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    /// From the lower-left corner, like all screen positions.
    Color At(int x, int y) const;
    bool SavePng(const std::filesystem::path& path) const;
};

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

    /// Steps the app at its target frame rate until it is asked to quit.
    void Run();
    /// Passes the system's events to the app, for an owner that steps it.
    void PumpEvents();
    /// Draws the scene as it stands, multisampled.
    Picture Capture();
};

/// Has the host save this frame as a PNG in the data folder, off the frame's path. Without a host it does nothing.
void RequestScreenshot(const std::string& fileName);

}  // namespace engine
