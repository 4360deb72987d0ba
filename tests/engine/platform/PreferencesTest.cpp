#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "support/TestApp.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kKeysAState = 12;

/// What each key of a state holds. The writers' texts differ in length, so that one's tail left over another's shows.
std::string KeyText(int writer, int count) {
    return fmt::format("writer {} state {}{}", writer, count,
                       std::string(static_cast<std::size_t>(2000 * writer), '.'));
}

/// One state of a writer: every key holds the writer and the same count, in three kinds.
void SetState(Preferences& prefs, int count, int writer = 0) {
    prefs.SetInt("writer", writer);
    prefs.SetInt("count", count);
    prefs.SetFloat("half", static_cast<float>(count) + 0.5f);
    for (int key = 0; key < kKeysAState; ++key) prefs.SetString(fmt::format("key{}", key), KeyText(writer, count));
}

struct State {
    int writer = 0;
    int count = 0;
};

/// The state in the file, or nothing when no state was written yet. `fault` says what is wrong with a file that holds
/// no single writer's whole state.
std::optional<State> StateIn(const fs::path& file, std::string& fault) {
    const auto text = ReadFile(file);
    if (!text) return std::nullopt;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        fault = fmt::format("{} of {} bytes is not an object: {:.120}", file.filename().string(), text->size(), *text);
        return std::nullopt;
    }
    const State state{json.value("writer", -1), json.value("count", -1)};
    bool whole = json.value("half", 0.f) == static_cast<float>(state.count) + 0.5f;
    for (int key = 0; key < kKeysAState; ++key)
        whole = whole && json.value(fmt::format("key{}", key), "") == KeyText(state.writer, state.count);
    if (!whole) fault = fmt::format("{} mixes states: {:.400}", file.filename().string(), *text);
    return state;
}

/// The count of the state on disk, or nothing when no state was written yet. Fails the test on a mixed state.
std::optional<int> WholeStateIn(const fs::path& folder) {
    std::string fault;
    const std::optional<State> state = StateIn(folder / "preferences.json", fault);
    EXPECT_EQ(fault, "");
    if (!state || !fault.empty()) return std::nullopt;
    return state->count;
}

/// Goes on from the stored state, one state after another, until it is killed.
[[noreturn]] void WriteStatesForever(const fs::path& folder) {
    try {
        Preferences prefs;
        prefs.Open(folder);
        for (int count = prefs.GetInt("count");;) {
            SetState(prefs, ++count);
            prefs.Save();
            prefs.Commit();
            std::this_thread::sleep_for(100us);
        }
    } catch (...) {
        _exit(2);
    }
}

/// One of two games on one data folder: writes states of its own as fast as the disk takes them, and quits at `end`.
[[noreturn]] void WriteOwnStates(const fs::path& folder, int writer, std::chrono::steady_clock::time_point end) {
    try {
        {
            Preferences prefs;
            prefs.Open(folder);
            for (int count = 1; std::chrono::steady_clock::now() < end; ++count) {
                SetState(prefs, count, writer);
                prefs.Save();
                prefs.Commit();
                std::this_thread::sleep_for(100us);
            }
        }
        _exit(0);
    } catch (...) {
        _exit(2);
    }
}

TEST(PreferencesTest, AKillAtAnyMomentLeavesAWholeEarlierOrLaterState) {
    // No app runs here, so that the process has a single thread when it forks.
    const test::TempDir data;
    std::mt19937 random(7);
    int last = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteStatesForever(data.Path());
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(2000, 25000)(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        const std::optional<int> count = WholeStateIn(data.Path());
        if (!count) continue;
        EXPECT_GE(*count, last) << "in round " << round;
        last = *count;
    }
    EXPECT_GT(last, 10) << "too few states were written to test anything";
    EXPECT_FALSE(fs::exists(data.Path() / "preferences.json.damaged"));

    Preferences prefs;
    prefs.Open(data.Path());
    EXPECT_EQ(prefs.GetInt("count"), last);
}

TEST(PreferencesTest, TwoGamesOnOneFolderAlwaysLeaveOneWholeStateOfEither) {
    // No app runs here, so that the process has a single thread when it forks.
    const test::TempDir data;
    const fs::path files[] = {data.Path() / "preferences.json", data.Path() / "preferences.last-good.json"};
    std::string fault;
    int reads = 0;
    for (int round = 0; round < 12 && fault.empty(); ++round) {
        // Both quit at once, so that their last writes meet too.
        const auto end = std::chrono::steady_clock::now() + 150ms;
        pid_t writers[2] = {};
        for (int writer = 1; writer <= 2; ++writer) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) WriteOwnStates(data.Path(), writer, end);
            writers[writer - 1] = child;
        }
        // While they write, what a third game would read at its start.
        int running = 2;
        while (running > 0) {
            for (const fs::path& file : files) reads += StateIn(file, fault).has_value();
            for (pid_t& writer : writers) {
                int status = 0;
                if (writer == 0 || waitpid(writer, &status, WNOHANG) != writer) continue;
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed in round " << round;
                writer = 0;
                --running;
            }
        }
        for (const fs::path& file : files) {
            const std::optional<State> state = StateIn(file, fault);
            ASSERT_TRUE(state.has_value()) << file.filename().string() << " is missing after round " << round;
            EXPECT_THAT(state->writer, testing::AnyOf(1, 2));
        }
    }
    EXPECT_EQ(fault, "");
    EXPECT_GT(reads, 100) << "too few states were read to test anything";
    // Nothing was set aside as damaged, and no write left a file of its own behind.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(data.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, testing::UnorderedElementsAre("preferences.json", "preferences.last-good.json"));
}

TEST(PreferencesTest, WhatKilledWritesLeftIsNeverReadAndGoesOnceItIsOld) {
    const test::TempDir data;
    std::ofstream(data.Path() / "preferences.json") << R"({"gold": 5})";
    const std::pair<std::string, bool> files[] = {
        // name, whether it stays
        {"preferences.json.4242.7.tmp", false},
        {"preferences.last-good.json.4242.8.tmp", false},
        {"preferences.json.tmp", false},  // of an earlier version
        {"preferences.json.damaged.tmp", true},
        {"preferences.jsonx.1.tmp", true},
        {"notes.tmp", true},
    };
    const auto old = fs::file_time_type::clock::now() - 2h;
    for (const auto& [name, stays] : files) {
        std::ofstream(data.Path() / name) << R"({"gold": 900})";
        fs::last_write_time(data.Path() / name, old);
    }
    // Another game's write at work.
    std::ofstream(data.Path() / "preferences.json.4243.1.tmp") << R"({"gold": 900})";

    Preferences prefs;
    prefs.Open(data.Path());
    EXPECT_EQ(prefs.GetInt("gold"), 5);
    for (const auto& [name, stays] : files) EXPECT_EQ(fs::exists(data.Path() / name), stays) << name;
    EXPECT_TRUE(fs::exists(data.Path() / "preferences.json.4243.1.tmp"));
}

TEST(PreferencesTest, ValuesKeepTheirKindAndAnotherKindReadsAsTheDefault) {
    test::TestApp app;
    Prefs().SetInt("whole", 3);
    Prefs().SetFloat("point", 2);
    Prefs().SetString("text", "Grüße \"quoted\"\n");
    Prefs().SetInt("gone", 1);
    Prefs().Delete("gone");
    app.Restart();
    EXPECT_EQ(Prefs().GetInt("whole"), 3);
    EXPECT_EQ(Prefs().GetFloat("point"), 2);
    EXPECT_EQ(Prefs().GetInt("point", -1), -1);
    EXPECT_EQ(Prefs().GetFloat("whole", -1), -1);
    EXPECT_EQ(Prefs().GetString("text"), "Grüße \"quoted\"\n");
    EXPECT_EQ(Prefs().GetInt("text", 9), 9);
    EXPECT_FALSE(Prefs().Has("gone"));
}

TEST(PreferencesTest, ChangesOverManyFramesAllReachTheDisk) {
    const test::TempDir data;
    {
        Preferences prefs;
        prefs.Open(data.Path());
        const auto frame = [&](auto change) {
            change();
            prefs.Commit();
            std::this_thread::sleep_for(1ms);
        };
        frame([&] {
            prefs.SetInt("kept", 1);
            prefs.SetString("name", "short");
            prefs.SetInt("dropped", 5);
        });
        frame([&] {
            prefs.SetInt("kept", 2);
            prefs.SetFloat("added", 1.5f);
        });
        frame([&] { prefs.Delete("dropped"); });
        frame([&] {
            prefs.SetString("name", "a name much longer than the first one");
            prefs.SetInt("kept", 3);
        });
    }
    Preferences reopened;
    reopened.Open(data.Path());
    EXPECT_EQ(reopened.GetInt("kept"), 3);
    EXPECT_EQ(reopened.GetFloat("added"), 1.5f);
    EXPECT_EQ(reopened.GetString("name"), "a name much longer than the first one");
    EXPECT_FALSE(reopened.Has("dropped"));
}

TEST(PreferencesTest, AChangeReachesTheDiskWithinASecondWithoutAQuit) {
    test::TestApp app;
    Prefs().SetInt("gold", 12);
    ASSERT_TRUE(app.WaitUntil([&] { return ReadFile(app.data.Path() / "preferences.json").has_value(); }, 1.5f));
    EXPECT_EQ(nlohmann::json::parse(*ReadFile(app.data.Path() / "preferences.json")).value("gold", 0), 12);
}

TEST(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    test::TestApp app;
    Prefs().SetInt("gold", 5);
    app.Quit();
    const fs::path file = app.data.Path() / "preferences.json";
    const std::string damaged = R"({"gold": 900, "lev)";
    std::ofstream(file) << damaged;

    app.Restart();
    EXPECT_EQ(Prefs().GetInt("gold"), 5);
    EXPECT_EQ(ReadFile(app.data.Path() / "preferences.json.damaged"), damaged);
    EXPECT_EQ(app.log.Count("is damaged"), 1);
    // The good state is written back, and a second damage is set aside beside the first.
    ASSERT_TRUE(app.WaitUntil([&] { return fs::exists(file); }, 2));
    app.Quit();
    std::ofstream(file) << "\x89PNG";
    app.Restart();
    EXPECT_EQ(Prefs().GetInt("gold"), 5);
    EXPECT_EQ(ReadFile(app.data.Path() / "preferences.json.damaged"), damaged);
    EXPECT_EQ(ReadFile(app.data.Path() / "preferences.json.damaged2"), "\x89PNG");

    // With both copies gone bad the game starts afresh.
    app.Quit();
    std::ofstream(file) << "[]";
    std::ofstream(app.data.Path() / "preferences.last-good.json") << "{";
    app.Restart();
    EXPECT_FALSE(Prefs().Has("gold"));
    app.Frames();
}

/// A data folder that cannot be written keeps the game going, with one error line, and is written once it can be.
void ExpectOneErrorAndPlayOn(test::TestApp& app, const std::function<void()>& block,
                             const std::function<void()>& unblock) {
    block();
    for (int change = 0; change < 5; ++change) {
        Prefs().SetInt("gold", change);
        Prefs().Save();
        app.WaitUntil([] { return false; }, 0.3f);
    }
    EXPECT_EQ(app.log.Errors().size(), 1);
    EXPECT_EQ(app.log.Count("Progress cannot be saved"), 1);
    EXPECT_EQ(Prefs().GetInt("gold"), 4);

    unblock();
    const fs::path file = app.data.Path() / "preferences.json";
    EXPECT_TRUE(app.WaitUntil([&] { return fs::exists(file); }, 3));
    app.Quit();
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file).value_or("{}")).value("gold", 0), 4);
}

TEST(PreferencesTest, AFolderInPlaceOfWhichStandsAFileGivesOneErrorLine) {
    test::TestApp app;
    const fs::path folder = app.data.Path();
    ExpectOneErrorAndPlayOn(
        app,
        [&] {
            fs::remove_all(folder);
            std::ofstream(folder) << "not a folder";
        },
        [&] { fs::remove(folder); });
}

TEST(PreferencesTest, AReadOnlyFolderGivesOneErrorLine) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser may write into a read-only folder";
    test::TestApp app;
    const fs::path folder = app.data.Path();
    ExpectOneErrorAndPlayOn(
        app, [&] { chmod(folder.c_str(), 0500); }, [&] { chmod(folder.c_str(), 0700); });
}

}  // namespace
}  // namespace engine
