/*
 * Joins the app to SDL: it turns system events into queued input, paces the app's steps, and shows
 * or captures what is drawn. Run alternates pumping events with one timed step, while the app's
 * OnDraw leads back to Draw, which serves waiting screenshots before it paints the window.
 * Offscreen, no events are polled and nothing is presented, but screenshots and Capture still
 * work. A shared request list links RequestScreenshot to the living host.
 */
#include "engine/platform/Host.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/core/FramePhases.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/App.h"

namespace engine {
namespace {

// RequestScreenshot fills this and the host empties it at each draw. It has no lock, so both
// belong on one thread.
struct ScreenshotRequests {
    bool served = false;
    std::vector<std::string> fileNames;
};

// Takes over a string that SDL allocated and frees it once copied. Null, SDL's sign of failure,
// gives an empty path.
std::filesystem::path TakeSdlPath(char* text) {
    const std::filesystem::path path = text ? text : "";
    SDL_free(text);
    return path;
}

/// Blocks from this size (bytes) are mapped on their own and go back to the system when freed. Left to itself, the
/// allocator raises the bound to the size of each such block freed, up to 32 MB, so that the paintings, meshes and
/// levels made and let go in a session would stay resident as gaps in the heap.
constexpr int kOwnMappingBytes = 128 * 1024;
/// Free memory (bytes) at the top of the heap that is kept rather than given back: a frame's own short-lived blocks
/// come and go there, and would otherwise be given back and faulted in again every frame.
constexpr int kKeptTopBytes = 4 << 20;

// Opposite arrows cancel out: Right and Left together give 1 - 1 = 0.
Vec2 HeldArrows() {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    return {held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT], held[SDL_SCANCODE_UP] - held[SDL_SCANCODE_DOWN]};
}

// A plain V, like any key not listed, gives nothing here; typed characters arrive as SDL_TEXTINPUT
// instead.
std::optional<Key> KeyOf(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) return Key::Paste;
    switch (pressed.sym) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_BACKQUOTE: return Key::Backquote;
        case SDLK_g: return Key::G;
        case SDLK_k: return Key::K;
        case SDLK_l: return Key::L;
        default: return std::nullopt;
    }
}

}  // namespace

class Host::State : public Object {
public:
    // The initializer of window_ reads shown_, so shown_ must stay declared before it.
    explicit State(Mode mode) : shown_(mode == Mode::Window), window_(!shown_) {
        if (shown_) {
            desktop_.emplace();
            Screen() = {window_.SizeInPixels(), window_.Dpi()};
        }
        Shared<ScreenshotRequests>().served = true;
        app_.OnDraw.Subscribe(this, [this] { Draw(); });
    }

    // Resets `served` and drops the names still waiting, so that later requests do not pile up for
    // a host that is gone.
    ~State() override { Shared<ScreenshotRequests>() = {}; }

    void Run() {
        using SteadyClock = std::chrono::steady_clock;
        using Duration = std::chrono::duration<double>;
        // The display's own wait ends a synced frame; sleeping right up to it would now and then miss it.
        const Duration slack(!renderer_.IsSoftware() && window_.SyncToDisplay() ? 0.002 : 0);
        if (desktop_) desktop_->StartSound();

        auto previous = SteadyClock::now();
        for (PumpEvents(); !app_.IsQuitRequested(); PumpEvents()) {
            // The wait leaves its event in the queue for PumpEvents. Resetting the clock keeps the
            // time spent minimized out of the next step.
            if (minimized_) {
                SDL_WaitEventTimeout(nullptr, 100);
                previous = SteadyClock::now();
                continue;
            }
            const auto start = SteadyClock::now();
            app_.Step(static_cast<float>(Duration(start - std::exchange(previous, start)).count()));
            const int rate = Time().targetFrameRate;
            // Counted from the frame's start, so work already done shortens the sleep. At 60
            // frames a second a synced frame wakes 16.7 - 2 = 14.7 ms after its start and the
            // display's wait takes up the rest. A rate of 0 or less means no sleep.
            if (rate > 0) std::this_thread::sleep_until(start + Duration(1.0 / rate) - slack);
        }
    }

    void PumpEvents() {
        for (SDL_Event event; shown_ && SDL_PollEvent(&event);) Dispatch(event);
    }

    Picture Capture() { return renderer_.Capture(); }

private:
    void Draw() {
        // Stands before the window check so that an offscreen host saves too. The list is swapped
        // out whole, so a name added meanwhile waits for the next draw.
        for (const std::string& name : std::exchange(Shared<ScreenshotRequests>().fileNames, {})) SaveScreenshot(name);
        if (!shown_) return;
        FramePhases& phases = LastFramePhases();
        const auto drawing = std::chrono::steady_clock::now();
        renderer_.DrawToWindow();
        phases.draw = FramePhases::Since(drawing) - phases.gather;  // the renderer times its gathering
        const auto drawn = std::chrono::steady_clock::now();
        window_.Present();
        phases.present = FramePhases::Since(drawn);
    }

    void SaveScreenshot(const std::string& fileName) {
        // A future from std::async blocks in its destructor until the job ends, so only finished
        // ones are dropped here.
        std::erase_if(saving_,
                      [](auto& job) { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        // Capture runs here, on the drawing thread, as the lambda is made; only the encoding and
        // writing move to the other thread. The job owns its picture and path and needs nothing
        // more from the host.
        saving_.push_back(std::async(std::launch::async, [picture = Capture(), path = app_.options.dataDir / fileName] {
            std::error_code ignored;  // the save then fails, and says so
            std::filesystem::create_directories(path.parent_path(), ignored);
            if (!picture.SavePng(path)) log::Error("Could not save the screenshot {}", path.string());
        }));
    }

    void Dispatch(const SDL_Event& event) {
        using Action = PointerEvent::Action;
        switch (event.type) {
            case SDL_QUIT: return app_.RequestQuit();
            case SDL_WINDOWEVENT: return Dispatch(event.window);
            case SDL_APP_WILLENTERBACKGROUND: return SetMinimized(true);
            case SDL_APP_DIDENTERFOREGROUND: return SetMinimized(false);
            // SDL reports the first touch as the mouse.
            case SDL_MOUSEMOTION:
                return Input().Push(PointerEvent{Action::Move, window_.ToPixels(event.motion.x, event.motion.y)});
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return Input().Push(PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Action::Press : Action::Release,
                                                 window_.ToPixels(event.button.x, event.button.y)});
            case SDL_MOUSEWHEEL: return Input().Push(WheelEvent{event.wheel.preciseY});
            case SDL_TEXTINPUT: return Input().Push(TextEvent{event.text.text});
            case SDL_KEYDOWN:
                // SDL repeats this event while a key is held, so Backspace and the like repeat as
                // well. Falling through refreshes the axes on the way down as on the way up.
                if (const std::optional<Key> key = KeyOf(event.key.keysym)) Input().Push(KeyEvent{*key});
                [[fallthrough]];
            case SDL_KEYUP: return Input().Push(AxesEvent{HeldArrows()});
        }
    }

    void Dispatch(const SDL_WindowEvent& event) {
        switch (event.event) {
            // Asks the window rather than the event, whose size is in window units and can differ
            // from pixels on a dense display.
            case SDL_WINDOWEVENT_SIZE_CHANGED: Screen().size = window_.SizeInPixels(); return;
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimized(true);
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return SetMinimized(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return app_.SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return app_.SetFocused(false);
        }
    }

    void SetMinimized(bool minimized) {
        // A window can be maximized without having been minimized, so only a real change may reach
        // the sound and the app.
        if (std::exchange(minimized_, minimized) == minimized) return;
        if (desktop_) desktop_->PauseSound(minimized);
        app_.SetPaused(minimized);
    }

    App& app_ = App::Current();
    const bool shown_;
    Window window_;
    std::optional<Desktop> desktop_;
    // Declared after window_, so it is destroyed before the window it draws to.
    SceneRenderer renderer_;
    // Destroying these waits for saves still under way, so the host's end does not cut one short.
    std::vector<std::future<void>> saving_;
    bool minimized_ = false;
};

Host::Host(Mode mode) {
    // Setting these fixes the bounds for the whole process. They come before the State is made, so
    // that its own allocations follow them.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
    state_ = std::make_unique<State>(mode);
}

Host::~Host() = default;

std::filesystem::path Host::DefaultDataDir() { return TakeSdlPath(SDL_GetPrefPath("Tervalon", "Limelight")); }

std::filesystem::path Host::DefaultAssetsDir() {
    std::error_code ignored;  // a folder that cannot be read holds no assets
    // From "/opt/game/bin/" this tries "/opt/game/bin", "/opt/game" and "/opt", then stops, as "/"
    // has no relative part. An empty path ends the loop at once.
    for (auto folder = TakeSdlPath(SDL_GetBasePath()); folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets", ignored)) return folder / "assets";
    }
    return {};
}

void Host::Run() { state_->Run(); }

void Host::PumpEvents() { state_->PumpEvents(); }

Picture Host::Capture() { return state_->Capture(); }

void RequestScreenshot(const std::string& fileName) {
    ScreenshotRequests& requests = Shared<ScreenshotRequests>();
    if (requests.served) requests.fileNames.push_back(fileName);
}

}  // namespace engine
