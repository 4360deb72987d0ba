#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace pulsegram {

enum class LogLevel { None = 0, Error = 1, Warning = 2, Info = 4, Debug = 8 };

/// The SDK's levelled log. Any thread may write; the threshold is set on the main thread.
struct PulsegramLogs {
    /// The threshold, and the start of the app as this many seconds before now.
    static void Init(LogLevel level, double secondsSinceStartUp);
    static void SetLogLevel(LogLevel level);
    static LogLevel Level();

    static void Debug(std::string_view message, std::string_view tag);
    static void Info(std::string_view message, std::string_view tag);
    static void Warning(std::string_view message, std::string_view tag);
    static void Error(std::string_view message, std::string_view tag);
    static void Exception(const std::exception& exception);
    /// Printed whatever the threshold.
    static void Editor(std::string_view message, std::string_view tag);

    static std::string Format(std::string_view tag, std::string_view levelWord, std::string_view message);
};

}  // namespace pulsegram
