#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes `path` + ".tmp", syncs it and renames it, so that a kill leaves the old content or the new. It waits for
/// the disk: keep it off the main thread.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
