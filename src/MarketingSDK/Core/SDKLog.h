#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

namespace marketing {

/// A line is printed when the threshold is at least its level.
enum class LogLevel { None = 0, Error = 1, Warning = 2, Info = 4, Debug = 8 };

/// The SDK's log. A line's tag is the name of the function that writes it. Any thread may write.
struct SDKLog {
    static void Debug(std::string_view message, const char* tag = __builtin_FUNCTION());
    static void Info(std::string_view message, const char* tag = __builtin_FUNCTION());
    static void Warning(std::string_view message, const char* tag = __builtin_FUNCTION());
    static void Error(std::string_view message, const char* tag = __builtin_FUNCTION());
    /// The exception's own text, unformatted.
    static void Exception(const std::exception& exception);
    /// Printed whatever the threshold.
    static void Editor(std::string_view message, const char* tag = __builtin_FUNCTION());

    static std::string Format(std::string_view tag, std::string_view level, std::string_view message);
    static void SetLogLevel(LogLevel level);
};

}  // namespace marketing
