#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Services.h"

namespace engine {

struct AppOptions {
    std::filesystem::path assets;
    std::filesystem::path dataDir;
    Vec2 screenSize{540, 960};
    bool debug = false;                 // the console and the developer keys are live
    std::optional<std::uint64_t> seed;  // none: different every time
};

/// One run of the game, from start to quit; one exists at a time. It needs no window: whoever owns it feeds Input(),
/// calls Step and, if there is something to draw on, listens to OnDraw. Time().wallClock, Device() and Http().transport
/// can be replaced before the first scene is loaded.
class App {
public:
    const AppOptions options;

    // Where the engine's own systems join the frame.
    Event<> OnInput;
    Event<> OnPhysics;  // after the components' physics step
    Event<> OnDraw;

    explicit App(AppOptions options);
    /// Tells every component of the quit, destroys the scene and writes the preferences.
    ~App();

    static App& Current();

    /// One frame that took `realSeconds`: input; first-frame steps; physics steps; per-frame steps; tweens and
    /// routines; animators; after-movement steps; cameras; drawing; end-of-frame routines; destruction.
    void Step(float realSeconds);

    /// The app went to the background, or came back.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

private:
    void RunPhysicsSteps();

    std::optional<Services> services_;
    bool paused_ = false;
    bool quitRequested_ = false;
};

inline bool IsDebug() { return App::Current().options.debug; }

}  // namespace engine
