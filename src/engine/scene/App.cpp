/*
 * Runs the engine from start to quit and drives each frame. The constructor brings up the
 * services, the shared systems and the scene; Step advances the clock and then runs input,
 * physics, updates, drawing and clean-up in a fixed order; the destructor empties the scene before
 * it drops the services.
 */
#include "engine/scene/App.h"

#include <algorithm>

#include "engine/core/FramePhases.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct RunningApp {
    App* app = nullptr;
};

}  // namespace

App::App(AppOptions startOptions) : options(std::move(startOptions)) {
    services_.emplace();
    Shared<RunningApp>().app = this;
    Prefs().Open(options.dataDir);
    // These are made first so that they end last: anything may still use them as it goes.
    Time();
    Device();
    Screen().size = options.screenSize;
    // A seed of 0 still counts as given. Otherwise two draws fill the upper and lower 32 bits.
    Random() = RandomSource(options.seed ? *options.seed
                                         : std::uint64_t{std::random_device()()} << 32 | std::random_device()());
    Assets().roots = {options.assets};
    Shared<Scheduler>();
    CurrentScene();
}

App::~App() {
    // Components hear of the quit while the scene is still whole; the services go last, as
    // OnDestroy may still use them.
    CurrentScene().Broadcast([](Component& component) { component.OnQuit(); });
    log::Guard([] { CurrentScene().Clear(); });
    services_.reset();
}

App& App::Current() { return *Shared<RunningApp>().app; }

void App::Step(float realSeconds) {
    FrameClock& time = Time();
    ++time.frame;
    // After a stall the real clock advances by kLongestFrame at most, so it falls behind rather
    // than jumps.
    time.realDelta = std::clamp(realSeconds, 0.f, FrameClock::kLongestFrame);
    time.realNow += time.realDelta;
    time.delta = time.realDelta * time.scale;
    time.now += time.delta;
    FramePhases& phases = LastFramePhases();
    phases = {};
    const auto start = std::chrono::steady_clock::now();

    Scene& scene = CurrentScene();
    Scheduler& routines = Shared<Scheduler>();
    Input().BeginFrame();
    log::Guard([&] { OnInput(); });
    scene.StartNewcomers();
    RunPhysicsSteps();
    scene.RunStep(Step::Update);
    AdvanceTweens();
    routines.Run(Wait::Moment::Frame);
    scene.RunStep(Step::Animate);
    scene.RunStep(Step::LateUpdate);
    scene.RunStep(Step::Camera);
    phases.update = FramePhases::Since(start);
    OnDraw();
    const auto drawn = std::chrono::steady_clock::now();
    routines.Run(Wait::Moment::EndOfFrame);
    scene.FinishDestruction();
    Prefs().Commit();
    phases.after = FramePhases::Since(drawn);
}

void App::RunPhysicsSteps() {
    FrameClock& time = Time();
    const double frameNow = time.now;
    // During physics, delta and now hold the fixed step and the physics clock.
    const float frameDelta = std::exchange(time.delta, FrameClock::kPhysicsStep);
    // What is left over waits for a later frame: with a step of 0.02, going from 1.00 to 1.05 runs
    // 1.02 and 1.04.
    while (time.physicsNow + FrameClock::kPhysicsStep <= frameNow) {
        time.now = time.physicsNow += FrameClock::kPhysicsStep;
        CurrentScene().RunStep(Step::Physics);
        OnPhysics();
        Shared<Scheduler>().Run(Wait::Moment::PhysicsStep);
    }
    time.now = frameNow;
    time.delta = frameDelta;
}

void App::SetPaused(bool paused) {
    // Repeated calls do nothing. OnPause comes before saving, so preferences set there are written
    // too.
    if (std::exchange(paused_, paused) == paused) return;
    CurrentScene().Broadcast([paused](Component& component) { component.OnPause(paused); });
    Prefs().Save();
    Prefs().Commit();
}

void App::SetFocused(bool focused) {
    CurrentScene().Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

}  // namespace engine
