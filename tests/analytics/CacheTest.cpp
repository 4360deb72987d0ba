/*
 * Exercises the cache that keeps events in enciphered files until they are sent. Events are
 * appended to a current file; GetEvents closes that file and returns one batch per file, and
 * OnTrackResult then drops a batch that was sent or rewrites its file with the rejected events.
 * The tests look at both the decoded batches and the raw files, including damaged files, leftovers
 * and a failing disk. The clock stands still, so file names built from the second would collide
 * unless the cache steps to a free number.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "MarketingSDK/Core/Utilities/SecurityUtils.h"
#include "analytics/caching/FileSystemEventCacher.h"
#include "analytics/core/PulsegramLogs.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

namespace fs = std::filesystem;
constexpr const char* kKey = "JMa0988L7XGBnnq8C";

class CacheTest : public testing::Test {
protected:
    test::TestApp app;
    // Built from app, so it has to be declared after it.
    fs::path root = app.data.Path() / "PulsegramCache/Events";

    void SetUp() override {
        // One second for the whole test, so that rotations meet in it.
        engine::Time().wallClock = [] {
            return std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
        };
    }

    // The number is stored twice: as a distinct event_uuid and as the plain value that Numbers
    // reads back.
    static Json Event(int n) { return Json{{"event_uuid", std::to_string(n)}, {"n", n}}; }

    static std::vector<int> Numbers(const std::vector<Json>& events) {
        std::vector<int> numbers;
        for (const Json& event : events) numbers.push_back(event["n"]);
        return numbers;
    }
};

TEST_F(CacheTest, FileHoldsOneMoreThanTheMaximumAndNamesNeverRepeat) {
    FileSystemEventCacher cache(root, kKey);
    // Events 0 to 10 fill the first file, and the twelfth, number 11, opens the second.
    for (int i = 0; i < 12; ++i) cache.CacheEvent(Event(i));
    const auto files = cache.CachedFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "events_1700000000.dat");
    EXPECT_EQ(files[1].filename(), "events_1700000001.dat");  // the same second: the next free number

    // A pass rotates again within the same second, and an append made while its batches are out is kept.
    const auto batches = cache.GetEvents();
    // GetEvents has already closed the files it returned, so this event goes into a new one.
    // Reporting the two batches as sent removes their files without touching it.
    cache.CacheEvent(Event(99));
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(Numbers(batches[0].Events).size(), 11u);
    for (const auto& batch : batches) cache.OnTrackResult(true, batch, nullptr);
    const auto rest = cache.GetEvents();
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(Numbers(rest[0].Events), std::vector<int>{99});
}

TEST_F(CacheTest, LinesAreEncipheredAfterAByteOrderMark) {
    FileSystemEventCacher cache(root, kKey);
    cache.CacheEvent(Event(1));
    const std::string text = *engine::ReadFile(cache.CachedFiles().front());
    const std::string line = marketing::SecurityUtils::Encrypt(R"({"event_uuid":"1","n":1})", kKey) + "\n";
    EXPECT_EQ(text, "\xEF\xBB\xBF" + line);
}

TEST_F(CacheTest, PartialFailureKeepsExactlyTheRejectedEvents) {
    FileSystemEventCacher cache(root, kKey);
    for (int i = 0; i < 5; ++i) cache.CacheEvent(Event(i));
    const auto batch = cache.GetEvents().at(0);
    const std::vector<Json> failed{batch.Events[1], batch.Events[3]};
    cache.OnTrackResult(false, batch, &failed);
    // The rewritten file has no byte order mark and ends in an extra empty line, and the reader
    // accepts both. Each encoded line already brings its own line break.
    EXPECT_EQ(*engine::ReadFile(batch.FileInfo), cache.EncodeLine(Event(1)) + cache.EncodeLine(Event(3)) + "\n");
    EXPECT_EQ(Numbers(cache.GetEvents().at(0).Events), (std::vector<int>{1, 3}));
}

TEST_F(CacheTest, DamagedLinesAndLeftoversCostOnlyThemselves) {
    fs::create_directories(root);
    const std::string good = FileSystemEventCacher(root, kKey).EncodeLine(Event(1));
    const std::string other = FileSystemEventCacher(root, kKey).EncodeLine(Event(2));
    {
        // The enclosing block closes the stream, so everything is on disk before the cache reads
        // it. The torn piece of 20 characters decodes to 15 bytes, which is not a whole number of
        // cipher blocks.
        std::ofstream file(root / "events_1.dat", std::ios::binary);
        file << "\xEF\xBB\xBF" << good << "not base64!\n" << other << other.substr(0, 20);  // torn last line
    }
    std::ofstream(root / ".hidden") << "x";
    std::ofstream(root / "events_2.dat.tmp") << "a rewrite that a kill cut short";
    std::ofstream(root / "events_3.dat");  // empty
    test::LogCapture log;
    // Set before the cache is created, because its constructor clears the leftovers and prints the
    // warning counted below.
    PulsegramLogs::SetLogLevel(LogLevel::Warning);
    FileSystemEventCacher cache(root, kKey);
    EXPECT_FALSE(fs::exists(root / ".hidden"));
    EXPECT_FALSE(fs::exists(root / "events_2.dat.tmp"));
    EXPECT_EQ(log.Count("File name can not start with dot(.) -> .hidden"), 1);
    const auto batches = cache.GetEvents();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(Numbers(batches[0].Events), (std::vector<int>{1, 2}));
    EXPECT_FALSE(fs::exists(root / "events_3.dat"));
}

TEST_F(CacheTest, AFullDiskThrowsAndTheNextFileStillWorks) {
    FileSystemEventCacher cache(root, kKey);
    // Every write to /dev/full fails on Linux as if the disk had no space left. The cache has
    // already chosen its current file, so the link takes that file's place.
    fs::create_symlink("/dev/full", cache.CurrentFile());
    EXPECT_THROW(cache.CacheEvent(Event(1)), std::system_error);
    // Removes the link and not the device behind it. Event 1 was never stored, so only event 2
    // comes back.
    fs::remove(cache.CurrentFile());
    cache.CacheEvent(Event(2));
    EXPECT_EQ(Numbers(cache.GetEvents().at(0).Events), std::vector<int>{2});
}

}  // namespace
}  // namespace pulsegram
