#pragma once

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

/// A window of the size of Screen(), with its OpenGL ES 3 context current.
class Window {
public:
    /// An offscreen one needs no display. Throws std::runtime_error with one clear line.
    explicit Window(bool offscreen);
    Window(const Window&) = delete;
    ~Window();

    Vec2 SizeInPixels() const;
    /// From the system's coordinates to pixels from the lower-left corner.
    Vec2 ToPixels(int x, int y) const;
    float Dpi() const;
    /// Has Present wait for the display; false where the driver cannot.
    bool SyncToDisplay();
    void Present();

private:
    [[noreturn]] void Fail(const char* what);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
