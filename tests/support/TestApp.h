#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/App.h"
#include "engine/scene/Scene.h"

namespace test {

/// The checkout that the tests were built from.
std::filesystem::path ProjectDir();

/// A folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Collects the log in place of printing it.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> Lines(engine::log::Level level) const;
    std::vector<std::string> Errors() const { return Lines(engine::log::Level::Error); }
    std::vector<std::string> Warnings() const { return Lines(engine::log::Level::Warning); }
    /// How many lines of any level contain the text.
    int Count(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<engine::log::Level, std::string>> lines_;
    engine::log::Tap tap_;
};

/// A running app without a window, on a stepped clock and a data folder of its own. Assets come from tests/fixtures,
/// then from the shipped folder.
class TestApp {
public:
    LogCapture log;
    TempDir data;

    /// `setUp` runs at every start, after the engine's types are registered.
    explicit TestApp(std::function<void()> setUp = {}, bool debug = false);

    /// Quits, and starts again on the same data folder.
    void Restart();
    void Quit() { app_.reset(); }
    engine::App& App() { return *app_; }

    /// Adds the node that the JSON describes to the scene.
    engine::Node& Spawn(std::string_view json, engine::Node* parent = nullptr);

    void Frames(int count = 1, float fps = 60);
    void Advance(float seconds, float fps = 60);
    /// Steps until the condition holds; false when `limitSeconds` of stepped time pass first.
    bool AdvanceUntil(const std::function<bool()>& condition, float limitSeconds = 30, float fps = 60);
    /// The same for work on other threads: the limit is on the wall clock, and each frame sleeps a little.
    bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 20);

    // Each of these takes one frame; a tap takes two.
    void Press(engine::Vec2 position);
    void MoveTo(engine::Vec2 position);
    void Release();
    void Tap(engine::Vec2 position);

private:
    std::function<void()> setUp_;
    bool debug_;
    int spawned_ = 0;
    std::optional<engine::App> app_;
};

}  // namespace test
