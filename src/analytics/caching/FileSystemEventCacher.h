#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "analytics/caching/EventCacher.h"

namespace pulsegram {

/// Keeps every event on disk until it is delivered: one enciphered line an event, a new file after a batch's worth.
///
/// The main thread appends to the current file; the flush thread reads, rewrites and deletes the others. A file is
/// never current again once a pass has taken it, and a new file never takes a name in use, so the flush thread reads
/// and writes its files without the lock, and the lock only ever covers an append or a change of the list.
class FileSystemEventCacher : public IEventCacher {
public:
    static constexpr const char* TAG = "FileSystemEventCacher";

    /// `rootDir` is made when missing; `hash` is the key of every line.
    FileSystemEventCacher(std::filesystem::path rootDir, std::string hash);

    /// Events in a file before the next one starts a new file: a file holds this many + 1.
    int MaxEventCountInFile() const { return maxEventCountInFile_; }
    void SetMaxEventCountInFile(int count) { maxEventCountInFile_ = count; }

    void CacheEvent(const Json& event) override;
    std::vector<CachedData> GetEvents() override;
    void OnTrackResult(bool success, const CachedData& data, const std::vector<Json>* failedEvents) override;

    std::filesystem::path CurrentFile() const;
    std::vector<std::filesystem::path> CachedFiles() const;

    /// The enciphered line of an event, with its line end.
    std::string EncodeLine(const Json& event) const;

private:
    void FetchCachedFiles();
    /// Under the lock.
    void SetCurrentEventCacheFilePath();
    /// None when the file is gone, empty or unreadable; it is then removed.
    std::optional<std::vector<Json>> GetEventsFromFile(const std::filesystem::path& file);
    void UpdateFileWithEvents(const std::filesystem::path& file, const std::vector<Json>& events);
    void RemoveFile(const std::filesystem::path& file);

    const std::filesystem::path rootDir_;
    const std::string hash_;
    std::atomic<int> maxEventCountInFile_ = 10;

    mutable std::mutex mutex_;  // guards what follows
    std::filesystem::path currentEventCacheFilePath_;
    std::int64_t lastNumber_ = 0;  // in the name of the current file
    bool currentListed_ = false;   // the current file is in `cachedFiles_`
    int eventCountInFile_ = 0;
    std::vector<std::filesystem::path> cachedFiles_;  // oldest first
};

/// Appends, putting a UTF-8 byte-order mark first in an empty file. Throws std::system_error.
void AppendStringToFile(const std::filesystem::path& path, std::string_view text);

}  // namespace pulsegram
