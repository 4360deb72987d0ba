#include "engine/core/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::error_code WriteAndSync(const std::filesystem::path& path, std::string_view content) {
    const OpenFile file(std::fopen(path.c_str(), "wbe"));
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return {written ? 0 : errno, std::generic_category()};
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const OpenFile file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    std::string content;
    char buffer[16384];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) content.append(buffer, count);
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::error_code error = WriteAndSync(temporary, content);
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) std::remove(temporary.c_str());
    return error;
}

}  // namespace engine
