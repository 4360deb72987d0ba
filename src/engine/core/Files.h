#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a file of its own beside `path` (named `path`.<process>.<write>.tmp), syncs it and renames it over `path`,
/// so that a kill leaves the old content or the new, and two writers of one path, in one process or two, leave one
/// whole content. It waits for the disk: keep it off the main thread.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// Removes what writes of `path` that were killed left beside it. What is younger than a minute stays, since a write
/// at work in another process may still hold it.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

}  // namespace engine
