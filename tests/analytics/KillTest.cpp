/*
 * Runs a child process that caches events until SIGKILL ends it, thirty times over one folder, and
 * checks that no event it reported as accepted is lost. The child writes each step into a pipe,
 * and the parent drains that pipe after the kill and sorts the numbers into accepted and
 * delivered. What counts in the end is what a fresh cacher reads back from the folder, together
 * with what was delivered. The order of caching, telling and reporting in the child decides
 * whether the check is valid.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <set>

#include "analytics/caching/FileSystemEventCacher.h"
#include "support/TestApp.h"

namespace pulsegram {
namespace {

namespace fs = std::filesystem;
constexpr const char* kKillTestKey = "JMa0988L7XGBnnq8C";

/// Appends events and plays the flush loop's part, with every other event of a batch rejected, until it is killed.
/// It tells the parent each event it accepted ("a n") and each one that a pass delivered ("d n").
[[noreturn]] void CacheUntilKilled(const fs::path& root, int first, int pipe) {
    FileSystemEventCacher cache(root, kKillTestKey);
    // Seven events between two passes cannot fit in one file of four, so kills also meet several
    // files at once.
    cache.SetMaxEventCountInFile(4);
    const auto tell = [pipe](char kind, int n) {
        // The brackets matter: kind + " " alone would add a char to a pointer. For 'a' and 12 the
        // line is "a 12".
        const std::string line = kind + (" " + std::to_string(n)) + "\n";
        // _exit and not exit, as the forked child must not run the parent's exit handlers.
        if (write(pipe, line.data(), line.size()) < 0) _exit(1);
    };
    for (int n = first;; ++n) {
        cache.CacheEvent({{"event_uuid", std::to_string(n)}, {"n", n}});
        // Told only after CacheEvent returned. A kill between the two leaves an event that is
        // cached but not told, and the next round may use its number again.
        tell('a', n);
        if (n % 7 != 0) continue;
        for (const CachedData& batch : cache.GetEvents()) {
            std::vector<Json> rejected;
            for (std::size_t i = 0; i < batch.Events.size(); ++i) {
                if (i % 2 == 1) {
                    rejected.push_back(batch.Events[i]);
                } else {
                    // Told before OnTrackResult. In the other order, a kill between the two could
                    // remove a delivered event that the parent never heard of.
                    tell('d', batch.Events[i]["n"]);
                }
            }
            cache.OnTrackResult(false, batch, &rejected);
        }
    }
}

TEST(KillTest, EveryAcceptedEventSurvivesKillsAtRandomMoments) {
    test::TestApp app;  // the clock that names the files
    const fs::path root = app.data.Path() / "events";
    std::mt19937 random(20261229);
    std::set<int> accepted, delivered;
    int next = 1;
    for (int round = 0; round < 30; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            CacheUntilKilled(root, next, ends[1]);
        }
        // While the parent holds a write end, the read below would never see the end of the pipe.
        close(ends[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(2000, 30000)(random)));
        kill(child, SIGKILL);
        // The child must be gone before the next one opens the same folder.
        waitpid(child, nullptr, 0);
        std::string told;
        char buffer[4096];
        for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) told.append(buffer, got);
        close(ends[0]);
        std::istringstream lines(told);
        char kind;
        int n;
        while (lines >> kind >> n) {
            (kind == 'a' ? accepted : delivered).insert(n);
            next = std::max(next, n + 1);
        }
        if (round == 5) {
            // Damage: a file of noise, and a line of noise in the middle of a file.
            std::ofstream(root / "events_1.dat", std::ios::binary) << "\xEF\xBB\xBFnot a line\n\x01\x02\n";
            for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
                if (entry.path().filename() != "events_1.dat") {
                    std::ofstream(entry.path(), std::ios::app) << "garbage\n";
                    break;
                }
            }
        }
    }
    // With an empty set the last loop would check nothing and pass.
    ASSERT_GT(accepted.size(), 50u) << "the child hardly ran";

    FileSystemEventCacher cache(root, kKillTestKey);
    std::set<int> kept;
    for (const CachedData& batch : cache.GetEvents()) {
        for (const Json& event : batch.Events) kept.insert(event["n"].get<int>());
    }
    for (const int n : accepted) EXPECT_TRUE(delivered.contains(n) || kept.contains(n)) << "event " << n << " is lost";
}

}  // namespace
}  // namespace pulsegram
