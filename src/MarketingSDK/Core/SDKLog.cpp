/*
 * Filters the SDK's messages by one process-wide threshold and passes the rest to the engine's
 * log. The threshold is atomic because any thread may log while another changes it. Until
 * SetLogLevel is called, only errors, exceptions and Editor lines come out.
 */
#include "MarketingSDK/Core/SDKLog.h"

#include <fmt/chrono.h>

#include <atomic>

#include "engine/core/Log.h"

namespace marketing {

namespace {

// Not one of the app's services, since those belong to the main thread. The root sets it, and resets it when it ends.
std::atomic<LogLevel> logThreshold = LogLevel::Error;

}  // namespace

void SDKLog::Debug(std::string_view message, const char* tag) {
    // Levels are compared by order, not as bit flags: a threshold of Warning (2) lets Error (1)
    // through and stops Info (4). Debug lines go out at the engine's Info level, told apart only
    // by their label.
    if (logThreshold >= LogLevel::Debug) engine::log::Write(engine::log::Level::Info, Format(tag, "DEBUG", message));
}

void SDKLog::Info(std::string_view message, const char* tag) {
    if (logThreshold >= LogLevel::Info) engine::log::Write(engine::log::Level::Info, Format(tag, "INFO", message));
}

void SDKLog::Warning(std::string_view message, const char* tag) {
    if (logThreshold < LogLevel::Warning) return;
    engine::log::Write(engine::log::Level::Warning, Format(tag, "WARNING", message));
}

void SDKLog::Error(std::string_view message, const char* tag) {
    if (logThreshold >= LogLevel::Error) engine::log::Write(engine::log::Level::Error, Format(tag, "ERROR", message));
}

void SDKLog::Exception(const std::exception& exception) {
    if (logThreshold >= LogLevel::Error) engine::log::Write(engine::log::Level::Error, exception.what());
}

void SDKLog::Editor(std::string_view message, const char* tag) {
    engine::log::Write(engine::log::Level::Info, Format(tag, "EDITOR", message));
}

std::string SDKLog::Format(std::string_view tag, std::string_view level, std::string_view message) {
    // The time is the local wall clock at the moment of formatting, and the tag comes last, after
    // the message.
    return fmt::format("[Tervalon-{}] [Fr:{:%H:%M:%S}] {} | {}", level, fmt::localtime(std::time(nullptr)), message,
                       tag);
}

void SDKLog::SetLogLevel(LogLevel level) { logThreshold = level; }

}  // namespace marketing
