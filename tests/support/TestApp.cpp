/*
 * Starts the engine without a window for a test and drives it frame by frame. A restart builds a
 * new app on the same data folder, sets the asset roots, registers the types and then runs the
 * test's own set-up, so that set-up can rely on both. The helpers that pass time end in Frames,
 * which steps by a fixed 1/fps whatever the real time. The pointer helpers push an event first and
 * then step, so its effect can be checked on return.
 */
#include "support/TestApp.h"

#include <stdlib.h>

#include <algorithm>
#include <limits>
#include <thread>

#include "engine/Register.h"
#include "engine/platform/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Atlas.h"
#include "support/Sanitizers.h"

namespace test {

namespace fs = std::filesystem;
using Action = engine::PointerEvent::Action;

// The first parent_path drops the executable's name, the second the preset folder, the third
// build.
fs::path ProjectDir() {
    // The executables stand in build/<preset>.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "limelight-XXXXXX").string();
    // mkdtemp writes the final name over the X's in this buffer, so the path is taken only
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// The tap is the last member, so the mutex and the list exist before the first line can arrive and
// outlive the tap.
LogCapture::LogCapture()
    : tap_([this](engine::log::Level level, std::string_view line) {
          const std::lock_guard lock(mutex_);
          lines_.emplace_back(level, line);
      }) {
    engine::log::SetPrintedLevel(engine::log::Level::Error);
}

std::vector<std::string> LogCapture::Lines(engine::log::Level level) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    for (const auto& [lineLevel, line] : lines_) {
        if (lineLevel == level) found.push_back(line);
    }
    return found;
}

int LogCapture::Count(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::count_if(lines_, [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

TestApp::TestApp(std::function<void()> setUp, bool debug) : setUp_(std::move(setUp)), debug_(debug) { Restart(); }

void TestApp::Restart() {
    KeepGraphicsDriversLoaded();
    app_.reset();
    app_.emplace(
        engine::AppOptions{.assets = ProjectDir() / "assets", .dataDir = data.Path(), .debug = debug_, .seed = 1});
    auto& roots = engine::Assets().roots;
    roots.insert(roots.begin(), ProjectDir() / "tests/fixtures");
    engine::RegisterTypes();
    // A test sees the same pictures however fast the machine is: every small one is painted in its frame.
    engine::SharedAtlas().paintingSeconds = std::numeric_limits<double>::infinity();
    if (setUp_) setUp_();
}

engine::Node& TestApp::Spawn(std::string_view json, engine::Node* parent) {
    // The counter gives each definition its own name, and Restart does not set it back.
    const std::string name = fmt::format("spawned{}", ++spawned_);
    engine::Assets().Define(name, json);
    return engine::Template::Named(name).Instantiate(parent);
}

void TestApp::Frames(int count, float fps) {
    for (int i = 0; i < count; ++i) app_->Step(1 / fps);
}

// Rounds to whole frames: 2.1 s at 60 fps is 126.
void TestApp::Advance(float seconds, float fps) { Frames(static_cast<int>(std::lround(seconds * fps)), fps); }

bool TestApp::AdvanceUntil(const std::function<bool()>& condition, float limitSeconds, float fps) {
    // A condition that already holds steps nothing; 30 s at 60 fps allows 1800 frames.
    for (int frame = 0; frame < limitSeconds * fps && !condition(); ++frame) Frames(1, fps);
    return condition();
}

bool TestApp::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<float>(limitSeconds);
    while (!condition() && std::chrono::steady_clock::now() < limit) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

void TestApp::Press(engine::Vec2 position) {
    engine::Input().Push(engine::PointerEvent{Action::Press, position});
    Frames();
}

void TestApp::MoveTo(engine::Vec2 position) {
    engine::Input().Push(engine::PointerEvent{Action::Move, position});
    Frames();
}

void TestApp::Release() {
    // Lets go where the pointer last was, so the press or move before it decides the place.
    engine::Input().Push(engine::PointerEvent{Action::Release, engine::Input().pointer});
    Frames();
}

void TestApp::Tap(engine::Vec2 position) {
    Press(position);
    Release();
}

}  // namespace test
