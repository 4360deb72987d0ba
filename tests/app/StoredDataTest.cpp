/*
 * Plays real levels against stored preferences that were damaged or cut off. The first test
 * damages one key at a time in the preferences of a played game and expects a level to be won from
 * them in this process. The second runs the playtest program as a child, kills it at random
 * moments over one shared data folder, and expects the next start to be past the levels that were
 * finished well before the kill.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "playtest/Session.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kKeyStride = 7;  // a sample of the keys: a sanitised level takes ten times as long
constexpr int kKills = 3;
#else
constexpr int kKeyStride = 1;
constexpr int kKills = 10;
#endif

ordered_json ReadPreferences(const fs::path& dataDir) {
    std::ifstream file(dataDir / "preferences.json");
    return ordered_json::parse(file);
}

// Any last-good copy is removed as well, so the damaged file is the only one in the folder. The
// stream is a temporary, which closes and flushes the file at the end of its statement, before a
// session opens it.
void WritePreferences(const fs::path& dataDir, const ordered_json& preferences) {
    fs::remove(dataDir / "preferences.last-good.json");
    std::ofstream(dataDir / "preferences.json") << preferences.dump();
}

// The session ends with this call, so a further call on the same folder starts from what this one
// stored. The seed is fixed, which leaves the preferences as the difference between two calls.
playtest::RunRecord PlayOneLevel(const fs::path& dataDir, bool errorsStop) {
    engine::log::SetPrintedLevel(engine::log::Level::Warning);
    playtest::Session session(
        {.seed = 5, .assets = test::ProjectDir() / "assets", .dataDir = dataDir, .errorsStop = errorsStop});
    return session.PlayRun();
}

/// A played game's preferences, to damage one key at a time.
const ordered_json& PlayedPreferences() {
    // Runs once, on the first call. The three levels share a folder, so each goes on from the one
    // before, and the file is read before the folder goes away.
    static const ordered_json preferences = [] {
        const test::TempDir data;
        for (int level = 0; level < 3; ++level) PlayOneLevel(data.Path(), true);
        return ReadPreferences(data.Path());
    }();
    return preferences;
}

TEST(StoredDataTest, WithAnyOneKeyDamagedTheGameStartsAndALevelCanBeWon) {
    const ordered_json& played = PlayedPreferences();
    ASSERT_GT(played.size(), 20u);
    // Null stands for taking the key out. The rubbish is a string with broken JSON inside it;
    // dump() escapes it, so the file as a whole still parses and only the value is bad.
    const std::vector<std::pair<const char*, ordered_json>> damages{
        {"missing", nullptr}, {"of another kind", "a word"}, {"negative", -7},
        {"huge", 9.9e30},     {"rubbish", "{[\"\\u0000"},
    };
    int index = 0;
    for (const auto& [key, value] : played.items()) {
        // With a stride of 7 this takes the keys 0, 7, 14 and so on; with 1 it takes them all.
        if (index++ % kKeyStride != 0) continue;
        for (const auto& [damage, replacement] : damages) {
            SCOPED_TRACE(fmt::format("{} {}", key, damage));
            ordered_json preferences = played;
            if (replacement.is_null()) {
                preferences.erase(key);
            } else if (std::string_view(damage) == "of another kind" && !value.is_string()) {
                preferences[key] = replacement;
            } else if (std::string_view(damage) == "of another kind") {
                // A word would be no other kind for a key that holds a string, so such a key gets
                // a number.
                preferences[key] = 12;
            } else {
                preferences[key] = replacement;
            }
            const test::TempDir data;
            WritePreferences(data.Path(), preferences);
            playtest::RunRecord run;
            ASSERT_NO_THROW(run = PlayOneLevel(data.Path(), false));
            EXPECT_TRUE(run.won);
        }
    }
}

/// The playtest driver as a child process, whose lines are read as they come.
class Player {
public:
    Player(const fs::path& dataDir, std::uint64_t seed) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            const std::string seedText = std::to_string(seed), data = dataDir.string();
            execl(PLAYTEST_PROGRAM, PLAYTEST_PROGRAM, "--levels", "1000", "--style", "best", "--seed", seedText.c_str(),
                  "--data-dir", data.c_str(), nullptr);
            // Reached only when execl fails. _exit leaves without running the exit handlers or
            // flushing the stream buffers copied from the test process; the parent then reads the
            // end of the pipe and NextRun gives none.
            _exit(127);
        }
        // The parent must give up its own writing end, or the pipe would stay open after the
        // child's death and NextRun would wait forever.
        close(pipeEnds[1]);
        output_ = fdopen(pipeEnds[0], "r");
    }

    ~Player() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_) fclose(output_);
    }

    /// The next run's record; none when the process ended.
    std::optional<ordered_json> NextRun() {
        // A record has to fit in 4095 characters, since a longer line would arrive in pieces that
        // do not parse.
        char line[4096];
        if (!fgets(line, sizeof line, output_)) return std::nullopt;
        return ordered_json::parse(line);
    }

    void Kill() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        // Tells the destructor that the child is already reaped. The check there matters, because
        // kill() with -1 signals every process it may reach.
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
};

TEST(StoredDataTest, KilledAtRandomMomentsTheGameStartsAgainHavingLostAtMostTheLastSecond) {
    using Clock = std::chrono::steady_clock;
    const test::TempDir data;
    std::mt19937 random(11);
    int safelyStoredLevel = 0;  // finished more than a second before a kill
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(fmt::format("after kill {}", kill));
        Player player(data.Path(), kill + 1);
        std::optional<ordered_json> run = player.NextRun();
        ASSERT_TRUE(run) << "the game did not start";
        EXPECT_GT((*run)["level"].get<int>(), safelyStoredLevel);

        // A thread reads the lines while this one waits for the moment of the kill.
        std::vector<std::pair<Clock::time_point, int>> finished{{Clock::now(), (*run)["level"].get<int>()}};
        // Guards finished while the reader thread is adding to it.
        std::mutex mutex;
        std::thread reader([&] {
            while (const auto next = player.NextRun()) {
                const std::lock_guard lock(mutex);
                finished.emplace_back(Clock::now(), (*next)["level"].get<int>());
            }
        });
        // Every other kill comes late enough after a finished level to test that it was stored, however slow the build.
        const int delay = kill % 2 == 0 ? std::uniform_int_distribution(1300, 2800)(random)
                                        : std::uniform_int_distribution(0, 1200)(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        const Clock::time_point killedAt = Clock::now();
        player.Kill();
        // The kill closes the child's end of the pipe, which ends NextRun and with it the thread.
        // Only after the join may finished be read without the lock.
        reader.join();
        for (const auto& [when, level] : finished) {
            // Allows 200 ms beyond the one second that may be lost. An even kill waits at least
            // 1300 ms, so the first level, noted before the wait, is old enough to count; a kill
            // after 900 ms adds nothing.
            if (killedAt - when > std::chrono::milliseconds(1200))
                safelyStoredLevel = std::max(safelyStoredLevel, level);
        }
    }
    EXPECT_GT(safelyStoredLevel, 0) << "no kill came late enough to test what was stored";
    // The loop checks a kill only at the next start, so the last kill needs one more.
    Player last(data.Path(), 99);
    const std::optional<ordered_json> run = last.NextRun();
    ASSERT_TRUE(run);
    EXPECT_GT((*run)["level"].get<int>(), safelyStoredLevel);
}

}  // namespace
