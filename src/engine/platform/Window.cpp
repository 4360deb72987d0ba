/*
 * Opens one SDL window with an OpenGL ES 3 context and turns the system's mouse coordinates into
 * pixels. The constructor does the work in an order that SDL requires: hints before SDL_Init,
 * context attributes before the window, the window before its context. A step that fails goes
 * through Fail, which shares Close with the destructor.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/Device.h"

namespace engine {
namespace {

/// Left to itself, SDL would fall back on a driver that shows nothing. The user's SDL_VIDEODRIVER still wins.
void ChooseVideoDriver(bool offscreen) {
    const char* drivers = offscreen ? "offscreen" : SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // The environment variable beats a hint of normal priority but not an override, so an
    // offscreen window ignores SDL_VIDEODRIVER.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
}

/// Shrinks a window that would not fit the desktop, keeping its shape.
Vec2 FitToDesktop(Vec2 size) {
    constexpr float kTitleBar = 40;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || size != ScreenFacts().size) return size;
    // Only the height decides: with 768 usable rows, 1280 by 800 is scaled by (768 - 40) / 800 =
    // 0.91 to 1165 by 728. It never goes below half size.
    return glm::round(size * std::clamp((usable.h - kTitleBar) / size.y, 0.5f, 1.f));
}

}  // namespace

Window::Window(bool offscreen) {
    ChooseVideoDriver(offscreen);
    // With "1", SDL leaves SIGINT and SIGTERM alone, so they end an offscreen run directly instead
    // of becoming quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // The click that focuses the window also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Captures are drawn into a target of their own, so an offscreen window's size does not matter.
    const Vec2 size = offscreen ? Vec2(16) : FitToDesktop(Screen().size);
    window_ = SDL_CreateWindow(Device().appName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x),
                               ToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) Fail("OpenGL ES 3 is not available");
    // Present does not wait for the display until SyncToDisplay is called.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
}

Window::~Window() { Close(); }

Vec2 Window::SizeInPixels() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    // At least 1 by 1, so callers may divide by it.
    return glm::max(size, 1);
}

Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // With a window of 800 by 600 units and 1600 by 1200 pixels, (10, 0) becomes (10, 599) and
    // then (20, 1198).
    return Vec2(x, size.y - 1 - y) * SizeInPixels() / Vec2(glm::max(size, 1));
}

float Window::Dpi() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

bool Window::SyncToDisplay() { return SDL_GL_SetSwapInterval(1) == 0; }

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::Fail(const char* what) {
    // SDL's message is read before Close, whose SDL calls may replace it.
    const std::string line = fmt::format("{} ({})", what, SDL_GetError());
    Close();
    throw std::runtime_error(line);
}

// Works at any stage of the constructor, since both pointers start null. The destructor does not
// run after a constructor that threw, so nothing is closed twice.
void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

}  // namespace engine
