/*
 * Appends each event as one enciphered line to a current file and hands finished files to the
 * flush thread as batches. CacheEvent writes and rotates on a count; GetEvents rotates first, then
 * reads every listed file without the lock, and OnTrackResult deletes a file or rewrites it with
 * what is left. The file list, the current name and the counters are shared by both threads and
 * change only under the mutex. Files of an earlier run are listed before the first current name is
 * chosen, so the first pass takes them up.
 */
#include "analytics/caching/FileSystemEventCacher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "MarketingSDK/Core/Utilities/SecurityUtils.h"
#include "analytics/core/PulsegramLogs.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"

namespace pulsegram {

namespace fs = std::filesystem;

namespace {

// The reader accepts files with or without it and drops it before splitting, as it would otherwise
// become part of the first enciphered line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::int64_t UtcSecondsNow() {
    const auto now = engine::Time().wallClock().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

/// When the file was made, as far as the file system tells.
std::int64_t CreationNanoseconds(const fs::path& file) {
    // Not every file system records a birth time, so the mask tells whether it was filled in; the
    // modification time stands in otherwise. A failed call gives 0, which sorts the file first.
    struct statx facts {};
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &facts) != 0) return 0;
    const statx_timestamp& stamp = (facts.stx_mask & STATX_BTIME) ? facts.stx_btime : facts.stx_mtime;
    return stamp.tv_sec * 1'000'000'000LL + stamp.tv_nsec;
}

/// The number in "events_{number}.dat", for files made within one tick of the clock.
std::int64_t NameNumber(const fs::path& file) {
    // std::stoll stops at the first character that is no digit: "events_1700000000.dat" loses its
    // 7-character prefix and gives 1700000000. No digits there, or too large a number, throws and
    // counts as 0.
    const std::string name = file.filename().string();
    try {
        return name.starts_with("events_") ? std::stoll(name.substr(7)) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// The kernel may take fewer bytes than offered, so the part taken is cut off the front and the
// rest offered again. On failure this closes the descriptor itself, because the exception skips
// the caller's close.
void WriteAll(int descriptor, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            const int error = errno;
            ::close(descriptor);
            throw std::system_error(error, std::generic_category(), "Couldn't append to " + path.filename().string());
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

void AppendStringToFile(const fs::path& path, std::string_view text) {
    if (text.empty()) return;
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "Couldn't open " + path.filename().string());
    }
    struct stat facts {};
    // If fstat fails, the file counts as not empty and gets no mark, rather than one in its
    // middle.
    const bool empty = ::fstat(descriptor, &facts) == 0 && facts.st_size == 0;
    // One write, so that the mark and the line go together.
    WriteAll(descriptor, empty ? std::string(kByteOrderMark).append(text) : std::string(text), path);
    ::close(descriptor);
}

FileSystemEventCacher::FileSystemEventCacher(fs::path rootDir, std::string hash)
    : rootDir_(std::move(rootDir)), hash_(std::move(hash)) {
    // FetchCachedFiles takes the mutex itself and std::mutex is not recursive, so the lock here
    // comes after it.
    std::error_code error;
    fs::create_directories(rootDir_, error);
    FetchCachedFiles();
    const std::lock_guard lock(mutex_);
    SetCurrentEventCacheFilePath();
}

void FileSystemEventCacher::FetchCachedFiles() {
    std::vector<std::pair<std::int64_t, fs::path>> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(rootDir_, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".")) {
            PulsegramLogs::Warning("File name can not start with dot(.) -> " + name, "FetchCachedFiles");
            fs::remove(entry.path(), error);
        } else if (name.ends_with(".tmp")) {
            fs::remove(entry.path(), error);  // a rewrite that a kill cut short; the file it was to replace is whole
        } else {
            found.emplace_back(CreationNanoseconds(entry.path()), entry.path());
        }
    }
    // Creation time decides, then the number, then the path. With equal times events_99.dat goes
    // before events_100.dat, which a plain comparison of the names would reverse.
    std::ranges::sort(found, [](const auto& a, const auto& b) {
        return std::tuple(a.first, NameNumber(a.second), a.second) <
               std::tuple(b.first, NameNumber(b.second), b.second);
    });
    const std::lock_guard lock(mutex_);
    for (auto& [created, path] : found) cachedFiles_.push_back(std::move(path));
}

// Only picks a name and resets the counters; the file appears with the first append. A name chosen
// but not yet written is neither on disk nor in the list, hence the comparison with the current
// path. With 1000 taken last and the clock at 1000 or behind, the search starts at 1001.
void FileSystemEventCacher::SetCurrentEventCacheFilePath() {
    PulsegramLogs::Info("Events file name updated", TAG);
    // Two rotations within one second must not share a file: the later one takes the next free number.
    // Numbers below the last one taken are not tried again, or a long backlog would be walked at every rotation.
    for (std::int64_t number = std::max(UtcSecondsNow(), lastNumber_ + 1);; ++number) {
        const fs::path candidate = rootDir_ / ("events_" + std::to_string(number) + ".dat");
        std::error_code error;
        const bool inUse = candidate == currentEventCacheFilePath_ ||
                           fs::exists(fs::symlink_status(candidate, error)) ||
                           std::ranges::find(cachedFiles_, candidate) != cachedFiles_.end();
        if (inUse) continue;
        currentEventCacheFilePath_ = candidate;
        lastNumber_ = number;
        currentListed_ = false;
        eventCountInFile_ = 0;
        return;
    }
}

std::string FileSystemEventCacher::EncodeLine(const Json& event) const {
    return marketing::SecurityUtils::Encrypt(event.dump(), hash_) + "\n";
}

// The text is built and enciphered before the lock to keep the locked part short. If the append
// throws, neither the count nor the list has changed.
void FileSystemEventCacher::CacheEvent(const Json& event) {
    const std::string json = event.dump();
    if (PulsegramLogs::Level() >= LogLevel::Info) PulsegramLogs::Info("Cache Event: " + json, TAG);
    const std::string line = marketing::SecurityUtils::Encrypt(json, hash_) + "\n";
    const std::lock_guard lock(mutex_);
    AppendStringToFile(currentEventCacheFilePath_, line);
    ++eventCountInFile_;
    // A new name is never listed, so one flag does what a walk of a long backlog's list would.
    if (!currentListed_) {
        cachedFiles_.push_back(currentEventCacheFilePath_);
        currentListed_ = true;
    }
    if (eventCountInFile_ > maxEventCountInFile_) SetCurrentEventCacheFilePath();
}

std::vector<CachedData> FileSystemEventCacher::GetEvents() {
    std::vector<fs::path> files;
    {
        const std::lock_guard lock(mutex_);
        SetCurrentEventCacheFilePath();
        // A copy, because GetEventsFromFile can erase entries from the list while the loop below
        // runs, and CacheEvent can add to it.
        files = cachedFiles_;
    }
    // None of these is current any more, so only this thread touches them from here on.
    std::vector<CachedData> batches;
    for (const fs::path& file : files) {
        if (std::optional<std::vector<Json>> events = GetEventsFromFile(file)) {
            batches.push_back({file, std::move(*events)});
        }
    }
    return batches;
}

// A missing file and an unreadable one differ only in the log. A file whose lines all fail to
// parse gives an empty vector, not none: it still reaches the tracker as a batch, whose
// empty-batch branch has it deleted.
std::optional<std::vector<Json>> FileSystemEventCacher::GetEventsFromFile(const fs::path& file) {
    PulsegramLogs::Info("Found '" + file.filename().string() + "' File", TAG);
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        std::error_code error;
        if (fs::exists(file, error)) {
            PulsegramLogs::Error("Couldn't read " + file.filename().string(), "ReadAllFromFile");
        }
        PulsegramLogs::Warning(
            "Error when reading file: " + file.filename().string() + " cannot be read! Removing file...", TAG);
        RemoveFile(file);
        return std::nullopt;
    }
    std::string_view rest = *text;
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!rest.empty()) {
        // A last line without a line end is still taken, as npos is cut down to the size.
        // "ab\n\ncd" gives "ab" and "cd"; the blank line has length 0 and is passed over.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (end > 0) lines.push_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (lines.empty()) {
        PulsegramLogs::Warning("File is empty! Removing file...", TAG);
        RemoveFile(file);
        return std::nullopt;
    }
    std::vector<Json> events;
    for (const std::string_view line : lines) {
        // The try is inside the loop so that one damaged line, such as an append cut short, costs
        // that line and not the file.
        try {
            Json event = Json::parse(marketing::SecurityUtils::Decrypt(line, hash_));
            if (!event.is_object()) throw FormatError("the line is not a JSON object");
            events.push_back(std::move(event));
        } catch (const std::exception& error) {
            PulsegramLogs::Warning(std::string("Error when reading event: ") + error.what() + "! Skipping event...",
                                   "GetEventsFromFile");
        }
    }
    return events;
}

// Only a failure that comes with a list keeps the file; a failure without one deletes it like a
// success.
void FileSystemEventCacher::OnTrackResult(bool success, const CachedData& data, const std::vector<Json>* failedEvents) {
    if (!success && failedEvents) {
        UpdateFileWithEvents(data.FileInfo, *failedEvents);
    } else {
        RemoveFile(data.FileInfo);
    }
}

void FileSystemEventCacher::UpdateFileWithEvents(const fs::path& file, const std::vector<Json>& events) {
    PulsegramLogs::Info("UpdateFileWithEvents", TAG);
    std::string text;
    for (const Json& event : events) text += EncodeLine(event);
    // Keeps the text from being empty. With no events left the file is one blank line, which the
    // next pass treats as empty and removes; otherwise the reader skips it.
    text += "\n";
    // Written beside it and renamed over it, so that a kill leaves either the old lines or the new.
    if (const std::error_code error = engine::ReplaceFile(file, text)) {
        PulsegramLogs::Error("Couldn't rewrite " + file.filename().string() + ": " + error.message(), TAG);
    }
}

// Locks for itself, so no caller may hold the mutex. A deletion that fails is ignored: the file is
// then off the list until a later construction finds it in the folder.
void FileSystemEventCacher::RemoveFile(const fs::path& file) {
    {
        const std::lock_guard lock(mutex_);
        const auto found = std::ranges::find(cachedFiles_, file);
        if (found != cachedFiles_.end()) cachedFiles_.erase(found);
    }
    std::error_code error;
    fs::remove(file, error);
}

fs::path FileSystemEventCacher::CurrentFile() const {
    const std::lock_guard lock(mutex_);
    return currentEventCacheFilePath_;
}

std::vector<fs::path> FileSystemEventCacher::CachedFiles() const {
    const std::lock_guard lock(mutex_);
    return cachedFiles_;
}

}  // namespace pulsegram
