#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;

using OpenFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

constexpr std::string_view kTemporarySuffix = ".tmp";
// A write holds its temporary file for far less than this, even on a slow disk.
constexpr auto kLeftoverAge = std::chrono::minutes(1);

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Creates the temporary file of one write: the process and a count of its writes make the name, and a name that a
/// killed process with the same number left is passed over.
std::error_code CreateTemporary(const fs::path& path, fs::path& temporary, int& descriptor) {
    static std::atomic<unsigned long> writes = 0;
    for (int attempt = 0;; ++attempt) {
        temporary = path.string() + "." + std::to_string(getpid()) + "." + std::to_string(writes++) +
                    std::string(kTemporarySuffix);
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) return {};
        if (errno != EEXIST || attempt == 100) return LastError();
    }
}

std::error_code WriteAndSync(int descriptor, std::string_view content) {
    const OpenFile file(fdopen(descriptor, "wb"));
    if (!file) {
        const std::error_code error = LastError();
        ::close(descriptor);
        return error;
    }
    const bool written = (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return {written ? 0 : errno, std::generic_category()};
}

/// Whether `name` is that of a temporary file of a write of `target`, this one's or an earlier version's.
bool IsTemporaryOf(std::string_view name, std::string_view target) {
    if (name.size() < target.size() + kTemporarySuffix.size() || !name.starts_with(target) ||
        !name.ends_with(kTemporarySuffix))
        return false;
    const std::string_view middle = name.substr(target.size(), name.size() - target.size() - kTemporarySuffix.size());
    return middle.empty() || (middle.starts_with('.') &&
                              std::ranges::all_of(middle, [](char c) { return c == '.' || (c >= '0' && c <= '9'); }));
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const OpenFile file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    std::string content;
    char buffer[16384];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) content.append(buffer, count);
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view content) {
    fs::path temporary;
    int descriptor = -1;
    std::error_code error = CreateTemporary(path, temporary, descriptor);
    if (error) return error;
    error = WriteAndSync(descriptor, content);
    if (!error) fs::rename(temporary, path, error);
    if (error) std::remove(temporary.c_str());
    return error;
}

void RemoveLeftoverTemporaries(const fs::path& path) {
    const std::string target = path.filename().string();
    const auto now = fs::file_time_type::clock::now();
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!IsTemporaryOf(entry.path().filename().string(), target)) continue;
        std::error_code ignored;
        const fs::file_time_type written = entry.last_write_time(ignored);
        if (!ignored && now - written > kLeftoverAge) fs::remove(entry.path(), ignored);
    }
}

}  // namespace engine
