/*
 * Passes each line to standard error and to the living taps under one mutex, which also guards the
 * list of taps and the printed level. A listener runs with that mutex held, so logging from it
 * would lock the mutex twice.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine::log {
namespace {

std::mutex logMutex;
std::vector<Tap*> taps;
Level printedLevel = Level::Info;

}  // namespace

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(logMutex);
    if (level >= printedLevel) {
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        // A string_view need not end in a zero, so its length is given.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
    for (Tap* tap : taps) tap->listener_(level, line);
}

void SetPrintedLevel(Level level) {
    const std::lock_guard lock(logMutex);
    printedLevel = level;
}

void Guard(FunctionRef<void()> action) {
    try {
        action();
    } catch (const std::exception& error) {
        Write(Level::Error, error.what());
    }
}

Tap::Tap(std::function<void(Level, std::string_view)> listener) : listener_(std::move(listener)) {
    const std::lock_guard lock(logMutex);
    taps.push_back(this);
}

// Waits for a line being written, so the listener is not destroyed during a call.
Tap::~Tap() {
    const std::lock_guard lock(logMutex);
    std::erase(taps, this);
}

}  // namespace engine::log
