/*
 * Filters log lines by a shared level, stamps them with the time since start-up and passes them to
 * the engine's log. Both shared values are atomics, so a level change on one thread is seen by the
 * others without a lock.
 */
#include "analytics/core/PulsegramLogs.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>

#include "engine/core/Log.h"

namespace pulsegram {

namespace {

// Shared with the flush thread, which only reads them. The component sets them when it is made.
std::atomic<LogLevel> threshold = LogLevel::Error;
std::atomic<double> startSeconds = 0;  // on the system clock

double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The comparison is strict: a threshold of 4 lets Info through, whose bound is 3, but not Debug,
// whose bound is 7.
bool Passes(LogLevel below) { return static_cast<int>(threshold.load()) > static_cast<int>(below); }

}  // namespace

void PulsegramLogs::Init(LogLevel level, double secondsSinceStartUp) {
    // Moves the start back by the time already run: at clock 1000 with 5 seconds elapsed it
    // becomes 995, so a line at 1002 shows 7. It is stored before the level, so a thread that sees
    // the new level also sees the new start.
    startSeconds = NowSeconds() - secondsSinceStartUp;
    threshold = level;
}

void PulsegramLogs::SetLogLevel(LogLevel level) { threshold = level; }
LogLevel PulsegramLogs::Level() { return threshold; }

void PulsegramLogs::Debug(std::string_view message, std::string_view tag) {
    if (Passes(LogLevel(7))) engine::log::Write(engine::log::Level::Info, Format(tag, "DEBUG", message));
}

void PulsegramLogs::Info(std::string_view message, std::string_view tag) {
    if (Passes(LogLevel(3))) engine::log::Write(engine::log::Level::Info, Format(tag, "INFO", message));
}

void PulsegramLogs::Warning(std::string_view message, std::string_view tag) {
    if (Passes(LogLevel::Error)) engine::log::Write(engine::log::Level::Warning, Format(tag, "WARNING", message));
}

void PulsegramLogs::Error(std::string_view message, std::string_view tag) {
    if (Passes(LogLevel::None)) engine::log::Write(engine::log::Level::Error, Format(tag, "ERROR", message));
}

void PulsegramLogs::Exception(const std::exception& exception) {
    // Writes the bare exception text, without the prefix and time that Format adds.
    if (Passes(LogLevel::None)) engine::log::Write(engine::log::Level::Error, exception.what());
}

// Skips the threshold, so these lines appear even at LogLevel::None.
void PulsegramLogs::Editor(std::string_view message, std::string_view tag) {
    engine::log::Write(engine::log::Level::Info, Format(tag, "EDITOR", message));
}

std::string PulsegramLogs::Format(std::string_view tag, std::string_view levelWord, std::string_view message) {
    return fmt::format("[Pulsegram-{}] [Fr:{}] {} | {}", levelWord, NowSeconds() - startSeconds.load(), message, tag);
}

}  // namespace pulsegram
