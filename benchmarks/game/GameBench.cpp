// Measures the shipped game as ./bench reports it. Each mode prints one JSON object; ./bench runs every mode in a
// process of its own, so that peak memory and launch time belong to that mode alone.
//
//   game_bench clear    --frames N   a window that only clears: the yardstick for drawing and launch
//   game_bench draw     --frames N   the game in a window, played by the bot, drawing every frame
//   game_bench simulate --levels N   the game without drawing, played by the bot; its growth needs N of 90 or more
//                                    (--where: print where running frames allocate)
//   game_bench length --stretch K [--draw] [--frames N]   the first level with its stages K times over: the median
//                                    of its first run's running frames
//   game_bench session [--levels N] [--frames CAP]   the game in a window over N runs and every screen between them,
//                                    played by the bot: its long frames and what they were doing
//   game_bench table CLEAR DRAW SIMULATE [--length SHORT LONG SHORT_DRAWN LONG_DRAWN] [--session COLD WARM
//                                    --cold-clear CLEAR]   the table of those outputs beside their targets

#include <sys/resource.h>
#include <unistd.h>

#include <GLES3/gl3.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/FirstPicture.h"
#include "app/Modules.h"
#include "engine/Register.h"
#include "engine/core/Enum.h"
#include "engine/core/FirstUse.h"
#include "engine/core/FramePhases.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Host.h"
#include "engine/platform/Window.h"
#include "engine/render/FrameStats.h"
#include "engine/scene/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameplayController.h"
#include "game/level/LevelManager.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/MenuPanel.h"
#include "game/ui/panels/SettingsPopup.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/progress/CharacterProgressPanel.h"
#include "playtest/Bot.h"
#include "playtest/GameView.h"
#include "playtest/Recorder.h"
#include "support/TestApp.h"

#include "AllocationCounter.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point processStart = Clock::now();

/// To a hundredth.
double Rounded(double value) { return std::round(value * 100) / 100; }

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double CurrentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

/// Nanoseconds that each of this process's threads has spent ready to run but waiting for a core, by thread id: what
/// other processes on the machine took from a frame.
std::map<int, long long> WaitsForCore() {
    std::map<int, long long> waits;
    std::error_code error;
    for (auto task = std::filesystem::directory_iterator("/proc/self/task", error);
         !error && task != std::filesystem::directory_iterator(); task.increment(error)) {
        std::ifstream stats(task->path() / "schedstat");
        long long running = 0, waiting = 0;
        if (stats >> running >> waiting) waits[std::atoi(task->path().filename().c_str())] = waiting;
    }
    return waits;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

int RunClear(int frames) {
    const test::TempDir data;
    engine::App app({.assets = test::ProjectDir() / "assets", .dataDir = data.Path(), .seed = 1});
    engine::Window window(false);
    std::vector<double> times;
    double firstFrame = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        glClearColor(0.4f, 0.3f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Present();
        glFinish();
        if (frame == 0) firstFrame = MillisecondsSince(processStart);
        times.push_back(MillisecondsSince(start));
    }
    fmt::print("{{\"median_ms\":{:.3f},\"p99_ms\":{:.3f},\"first_frame_ms\":{:.1f},\"peak_mb\":{:.1f}}}\n",
               Percentile(times, 0.5), Percentile(times, 0.99), firstFrame, PeakMegabytes());
    return 0;
}

/// Notes when the first frame has reached the window. Made after the host, so that it hears each frame once the host
/// has presented it.
struct FirstPresent : engine::Object {
    double milliseconds = 0;  // since the process started

    explicit FirstPresent(engine::App& app) {
        app.OnDraw.Subscribe(this, [this] {
            if (milliseconds > 0) return;
            glFinish();
            milliseconds = MillisecondsSince(processStart);
        });
    }
};

/// The shipped game on a stepped clock, played by the bot in the best style.
struct Game {
    test::TempDir data;
    engine::App app;
    std::optional<engine::Host> host;
    std::optional<FirstPresent> firstPresent;
    std::optional<playtest::Bot> bot;
    std::optional<playtest::Recorder> recorder;

    /// With `stretch` above 1, the first level has its own stages that many times over. In a window the game starts
    /// as it does for a player, its loading screen shown before the rest is read.
    explicit Game(bool window, int stretch = 1)
        : app({.assets = test::ProjectDir() / "assets", .dataDir = data.Path(), .seed = 1}) {
        if (window) {
            host.emplace(engine::Host::Mode::Window);
            firstPresent.emplace(app);
        }
        engine::RegisterTypes();
        app::RegisterModules();
        if (window) {
            app::LoadBehindLoadingScreen("Main");
        } else {
            engine::CurrentScene().Load("Main");
        }
        if (stretch > 1) StretchFirstLevel(stretch);
        bot.emplace(playtest::Style::best, 1);
        bot->mayResize = false;
        recorder.emplace();
    }

    long allocations = 0;           // by the app's own steps, not the bot's
    bool traceAllocations = false;  // keep the call stacks of allocations in running frames

    /// One frame at 60 a second; returns the milliseconds of the app's own step.
    double Step() {
        if (host) host->PumpEvents();
        bot->Think();
        const bool wasRunning = traceAllocations && Running();
        const long allocationsBefore = bench::Allocations();
        if (traceAllocations) bench::TraceAllocations(true);
        const auto start = Clock::now();
        app.Step(1.0f / 60);
        if (host) glFinish();
        const double milliseconds = MillisecondsSince(start);
        allocations += bench::Allocations() - allocationsBefore;
        if (traceAllocations) {
            bench::TraceAllocations(false);
            bench::EndTracedFrame(wasRunning && Running());  // as the simulate mode counts
        }
        recorder->Watch();
        return milliseconds;
    }

    // Read straight from the game: gathering a view of the scene walks every node, which costs the longer levels more
    // and leaves the caches cold for the step that follows.
    bool Running() const { return game::GameManager::Instance->CurrentGameState == game::GameState::Gameplay; }

private:
    // Before the first step, which builds the first level through the game's own builder.
    static void StretchFirstLevel(int times) {
        auto& levels = game::GameManager::Instance->gameplayController->levelManager->activeLevels;
        auto stretched = std::make_shared<game::LevelData>(*levels.at(0));
        for (int time = 1; time < times; ++time) stretched->stageIDs += "," + levels[0]->stageIDs;
        levels[0] = std::move(stretched);
    }
};

int RunDraw(int frames) {
    Game game(true);
    game.Step();
    const double firstFrame = game.firstPresent->milliseconds;
    std::vector<double> times;
    long triangles = 0, draws = 0;
    while (static_cast<int>(times.size()) < frames) {
        const double milliseconds = game.Step();
        if (!game.Running()) continue;
        times.push_back(milliseconds);
        triangles += engine::LastFrameStats().triangles;
        draws += engine::LastFrameStats().draws;
    }
    const double count = static_cast<double>(times.size());
    fmt::print(
        "{{\"median_ms\":{:.3f},\"p99_ms\":{:.3f},\"first_frame_ms\":{:.1f},\"peak_mb\":{:.1f},\"triangles\":{:.0f},"
        "\"draws\":{:.0f}}}\n",
        Percentile(times, 0.5), Percentile(times, 0.99), firstFrame, PeakMegabytes(), triangles / count, draws / count);
    return 0;
}

/// The first run of the first level, stretched `stretch` times: the median of its running frames, at most `frames` of
/// them, simulated only or also drawn.
int RunLength(int stretch, bool draw, int frames) {
    Game game(draw, stretch);
    std::vector<double> times;
    while (game.recorder->finished.empty() && static_cast<int>(times.size()) < frames) {
        const bool wasRunning = game.Running();
        const double milliseconds = game.Step();
        if (wasRunning && game.Running()) times.push_back(milliseconds);
    }
    fmt::print("{{\"median_ms\":{:.4f},\"frames\":{}}}\n", Percentile(times, 0.5), times.size());
    return 0;
}

/// A frame of a drawn session, and what it was doing.
struct SessionFrame {
    long index = 0;
    double seconds = 0;  // into the session, of the app's real time
    double milliseconds = 0;
    double started = 0;    // seconds on the system's monotonic clock, to find the frame in a profile
    long objectsMade = 0;  // engine objects alive at its end less those at its start: nodes built, less those ended
    std::size_t run = 0;   // from 1; the screens after a run belong to it, up to the menu
    std::string state;     // at its end; "Menu > Gameplay" when it changed state
    std::vector<std::string> panels;  // shown at its end
    std::string met;                  // the last thing the runner entered in this run: a door, a stage, the finish
    std::vector<std::string> firstUse;
    engine::FrameStats stats;
    engine::FramePhases phases;
    double finish = 0;  // milliseconds that the driver took to finish drawing after the frame's own work
    // Milliseconds in which the main thread, and the thread that waited most of the others (the driver's drawing
    // threads, the workers), were ready to run but had no core.
    double mainWaitedForCore = 0, mostWaitedForCore = 0;

    nlohmann::json ToJson() const {
        return {{"frame", index},
                {"at_s", std::round(seconds * 100) / 100},
                {"ms", std::round(milliseconds * 100) / 100},
                {"started_s", started},
                {"objects_made", objectsMade},
                {"run", run},
                {"state", state},
                {"panels", panels},
                {"met", met},
                {"first_use", firstUse},
                {"triangles", stats.triangles},
                {"draws", stats.draws},
                {"phases_ms",
                 {{"update", Rounded(phases.update)},
                  {"gather", Rounded(phases.gather)},
                  {"draw", Rounded(phases.draw)},
                  {"present", Rounded(phases.present)},
                  {"after", Rounded(phases.after)},
                  {"finish", Rounded(finish)}}},
                {"waited_for_core_ms", {{"main", Rounded(mainWaitedForCore)}, {"most", Rounded(mostWaitedForCore)}}}};
    }
};

/// The screens shown, and the parts of them that come and go, as the bot finds them.
std::vector<std::string> ShownPanels(const game::UIManager& ui) {
    std::vector<std::string> shown;
    for (const auto& panel : ui.allPanels) {
        if (panel && panel->IsShown()) shown.push_back(panel->node().name);
    }
    if (ui.menuPanel->IsShown()) {
        if (ui.menuPanel->needNickname) shown.emplace_back("nickname");
        if (ui.menuPanel->settingsPopup->IsShown()) shown.emplace_back("settings");
    }
    if (const game::FinishSuccessPanel& success = *ui.finishSuccessPanel; success.IsShown()) {
        if (success.progressionPanel->IsShown()) shown.emplace_back("character progress");
        if (success.completePanel->alpha > 0) shown.emplace_back("multiplier chart");
        if (success.leaderBoardPanel->alpha > 0) shown.emplace_back("leaderboard");
    }
    if (engine::Time().scale == 0) shown.emplace_back("advert");
    return shown;
}

/// The files in the folder that Mesa was told to keep its shader cache in: none when it keeps none there.
long ShaderCacheFiles() {
    const char* folder = std::getenv("MESA_SHADER_CACHE_DIR");
    long files = 0;
    std::error_code error;
    if (!folder || !std::filesystem::is_directory(folder, error)) return 0;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        files += entry->is_regular_file(error);
    }
    return files;
}

/// The game in a window over `levels` runs, with every screen between them: each frame timed as a player sees it,
/// from the end of one present to the end of the next, less the bot's thinking and this bench's own bookkeeping. The
/// frames of the loading screen are kept apart; the session is what follows it. At most `frameCap` frames.
int RunSession(int levels, long frameCap) {
    constexpr double kLongMilliseconds = 33;
    constexpr std::size_t kListed = 10, kLongListed = 500;
    const auto wallStart = Clock::now();
    Game game(true);
    engine::FirstUseLog& firstUse = engine::FirstUse();
    const playtest::GameView view;
    std::vector<double> times, loading;
    std::vector<SessionFrame> longest, slow;
    std::map<game::GameState, std::vector<double>> byState;
    double firstFrame = 0;
    std::size_t runs = 0, firstUseAtSessionStart = 0;
    game::GameState state = game::GameState::None;
    for (long frame = 0; runs < static_cast<std::size_t>(levels) && frame < frameCap; ++frame) {
        game.bot->Think();
        const std::size_t entriesBefore = firstUse.entries.size();
        const long objectsBefore = engine::Object::LiveCount();
        const std::map<int, long long> waitsBefore = WaitsForCore();
        const auto start = Clock::now();
        game.host->PumpEvents();
        game.app.Step(1.0f / 60);
        const auto stepped = Clock::now();
        glFinish();
        const double milliseconds = MillisecondsSince(start), finish = MillisecondsSince(stepped);
        if (frame == 0) firstFrame = game.firstPresent->milliseconds;
        const std::size_t run = runs + 1;
        game.recorder->Watch();
        runs += std::exchange(game.recorder->finished, {}).size();

        const game::GameState before = std::exchange(state, view.State());
        if (state == game::GameState::Loading || state == game::GameState::None) {
            loading.push_back(milliseconds);
            firstUseAtSessionStart = firstUse.entries.size();
            continue;
        }
        times.push_back(milliseconds);
        byState[state].push_back(milliseconds);
        const bool listed = longest.size() < kListed || milliseconds > longest.back().milliseconds;
        const bool isLong = milliseconds > kLongMilliseconds;
        if (!listed && !isLong) continue;
        double mainWaited = 0, mostWaited = 0;
        for (const auto& [thread, waited] : WaitsForCore()) {
            const auto before = waitsBefore.find(thread);
            const double waitedNow =
                static_cast<double>(waited - (before == waitsBefore.end() ? 0 : before->second)) / 1e6;
            if (thread == getpid()) {
                mainWaited = waitedNow;
            } else {
                mostWaited = std::max(mostWaited, waitedNow);
            }
        }
        SessionFrame labelled{.index = frame,
                              .seconds = engine::Time().realNow,
                              .milliseconds = milliseconds,
                              .started = std::chrono::duration<double>(start.time_since_epoch()).count(),
                              .objectsMade = engine::Object::LiveCount() - objectsBefore,
                              .run = run,
                              .state = std::string(engine::EnumName(state)),
                              .panels = ShownPanels(*view.ui),
                              .met = game.recorder->lastMet,
                              .stats = engine::LastFrameStats(),
                              .phases = engine::LastFramePhases(),
                              .finish = finish,
                              .mainWaitedForCore = mainWaited,
                              .mostWaitedForCore = mostWaited};
        if (before != state) labelled.state = fmt::format("{} > {}", engine::EnumName(before), labelled.state);
        for (std::size_t entry = entriesBefore; entry < firstUse.entries.size(); ++entry) {
            labelled.firstUse.push_back(firstUse.entries[entry].kind + " " + firstUse.entries[entry].what);
        }
        if (isLong && slow.size() < kLongListed) slow.push_back(labelled);
        if (!listed) continue;
        if (longest.size() == kListed) longest.pop_back();
        longest.insert(std::ranges::upper_bound(longest, milliseconds, std::greater<>(), &SessionFrame::milliseconds),
                       std::move(labelled));
    }
    nlohmann::json out = {
        {"levels", runs},
        {"frames", times.size()},
        {"wall_s", std::round(MillisecondsSince(wallStart) / 100) / 10},
        {"over_33ms", std::ranges::count_if(times, [](double ms) { return ms > kLongMilliseconds; })},
        {"median_ms", Percentile(times, 0.5)},
        {"p99_ms", Percentile(times, 0.99)},
        {"p999_ms", Percentile(times, 0.999)},
        {"longest_ms", times.empty() ? 0 : *std::ranges::max_element(times)},
        {"first_frame_ms", firstFrame},
        {"loading_frames", loading.size()},
        {"second_frame_ms", loading.empty() ? 0 : loading.front()},  // the one after the first shown
        {"loading_longest_ms", loading.empty() ? 0 : *std::ranges::max_element(loading)},
        {"first_use_in_session", firstUse.entries.size() - firstUseAtSessionStart},
        {"first_use_in_loading", firstUseAtSessionStart},
        {"shader_cache_files", ShaderCacheFiles()},
        {"longest", nlohmann::json::array()},
        {"over_33ms_frames", nlohmann::json::array()},
    };
    for (auto& [shown, frames] : byState) {
        out["by_state"][std::string(engine::EnumName(shown))] = {{"frames", frames.size()},
                                                                 {"median_ms", Rounded(Percentile(frames, 0.5))},
                                                                 {"p99_ms", Rounded(Percentile(frames, 0.99))},
                                                                 {"longest_ms", Rounded(std::ranges::max(frames))}};
    }
    for (const SessionFrame& frame : longest) out["longest"].push_back(frame.ToJson());
    for (const SessionFrame& frame : slow) out["over_33ms_frames"].push_back(frame.ToJson());
    fmt::print("{}\n", out.dump());
    return 0;
}

/// Frame times kept as counts in fixed bins, so that recording hundreds of levels does not itself make the process
/// grow while its growth is measured. Bins are 0.0001 ms wide below 1 ms and 0.01 ms wide up to 100 ms; a
/// percentile is read as the middle of its bin, and the longest frame is kept exactly.
class FrameTimes {
public:
    FrameTimes() : counts_(kFineBins + kCoarseBins + 1) {}

    void Add(double milliseconds) {
        ++counts_[Bin(milliseconds)];
        ++total_;
        longest_ = std::max(longest_, milliseconds);
    }

    void Clear() {
        std::ranges::fill(counts_, 0);
        total_ = 0;
        longest_ = 0;
    }

    std::size_t Count() const { return total_; }

    /// As the entry at `share` of the way through the sorted times.
    double Percentile(double share) const {
        if (total_ == 0) return 0;
        const std::size_t rank = std::min(total_ - 1, static_cast<std::size_t>(share * static_cast<double>(total_)));
        if (rank == total_ - 1) return longest_;
        std::size_t seen = 0;
        for (std::size_t bin = 0; bin < counts_.size(); ++bin) {
            seen += counts_[bin];
            if (seen > rank) return std::min(longest_, Middle(bin));
        }
        return longest_;
    }

private:
    static constexpr double kFine = 0.0001, kCoarse = 0.01, kSplit = 1.0;
    static constexpr std::size_t kFineBins = 10'000, kCoarseBins = 9'900;

    static std::size_t Bin(double milliseconds) {
        if (milliseconds < kSplit) return static_cast<std::size_t>(std::max(0.0, milliseconds) / kFine);
        return kFineBins + std::min(kCoarseBins, static_cast<std::size_t>((milliseconds - kSplit) / kCoarse));
    }
    static double Middle(std::size_t bin) {
        if (bin < kFineBins) return (static_cast<double>(bin) + 0.5) * kFine;
        return kSplit + (static_cast<double>(bin - kFineBins) + 0.5) * kCoarse;
    }

    std::vector<std::uint32_t> counts_;
    std::size_t total_ = 0;
    double longest_ = 0;
};

/// A stretch of as many runs as there are levels. The first loop plays each level once, in order, and fills what the
/// game keeps for reuse; after it the levels are drawn without repeat, so that each later stretch holds the same
/// levels. Comparing the stretch after the first loop with the last one shows growth, rather than the difference
/// between one level and another, or the first loop's filling.
constexpr std::size_t kStretchRuns = 30;

struct Stretch {
    FrameTimes times;
    double megabytes = 0;  // resident, at the stretch's end
    long objects = 0;      // engine objects alive as each run ends, summed: nodes, components and all else
    long samples = 0;

    void Clear() {
        times.Clear();
        objects = samples = 0;
    }
    long MeanObjects() const { return samples ? objects / samples : 0; }
};

int RunSimulate(int levels, bool where) {
    Game game(false);
    game.traceAllocations = where;
    FrameTimes running, all;
    long runningAllocations = 0, allocatingFrames = 0;
    Stretch first, last;  // runs 31 to 60, and the last 30
    const std::size_t total = static_cast<std::size_t>(levels);
    std::size_t runs = 0;
    while (runs < total) {
        const bool wasRunning = game.Running();
        const long before = game.allocations;
        const double milliseconds = game.Step();
        all.Add(milliseconds);
        const bool counted = runs >= kStretchRuns;
        Stretch& stretch = runs < 2 * kStretchRuns ? first : last;
        if (wasRunning && game.Running()) {
            running.Add(milliseconds);
            const long allocated = game.allocations - before;
            runningAllocations += allocated;
            allocatingFrames += allocated > 0;
            if (counted) stretch.times.Add(milliseconds);
        }
        if (game.recorder->finished.empty()) continue;
        const std::size_t ended = std::exchange(game.recorder->finished, {}).size();
        for (std::size_t i = 0; i < ended && counted; ++i) {
            stretch.objects += engine::Object::LiveCount();
            ++stretch.samples;
        }
        runs += ended;
        if (runs == 2 * kStretchRuns || runs == total) stretch.megabytes = CurrentMegabytes();
        if (runs >= 2 * kStretchRuns && total - runs >= kStretchRuns) last.Clear();
    }
    const double runningFrames = static_cast<double>(running.Count());
    fmt::print(
        "{{\"median_ms\":{:.4f},\"p99_ms\":{:.4f},\"longest_ms\":{:.2f},\"allocations_per_frame\":{:.2f},"
        "\"allocating_share\":{:.4f},"
        "\"mb_at_30\":{:.1f},\"mb_at_end\":{:.1f},\"objects_at_30\":{},\"objects_at_end\":{},\"median_ms_at_30\":{:.4f}"
        ","
        "\"median_ms_at_end\":{:.4f}}}\n",
        running.Percentile(0.5), running.Percentile(0.99), all.Percentile(1.0),
        static_cast<double>(runningAllocations) / runningFrames, static_cast<double>(allocatingFrames) / runningFrames,
        first.megabytes, last.megabytes, first.MeanObjects(), last.MeanObjects(), first.times.Percentile(0.5),
        last.times.Percentile(0.5));
    if (where) bench::PrintAllocationStacks(stderr);
    return 0;
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

void Row(std::string_view what, const std::string& measured, const std::string& target, bool met) {
    fmt::print("| {} | {} | {} | {} |\n", what, measured, target, met ? "yes" : "no");
}

/// The rows of a drawn session with an empty shader cache and with the same cache again, and of the launch with an
/// empty one against a clear window's.
void SessionRows(const std::vector<std::string>& sessions, const std::string& coldClearPath) {
    const auto number = [](const nlohmann::json& from, const char* key) { return from.at(key).get<double>(); };
    const nlohmann::json cold = ReadJson(sessions.at(0));
    for (const auto& [name, session] : {std::pair{"cold", cold}, std::pair{"warm", ReadJson(sessions.at(1))}}) {
        const double over = number(session, "over_33ms"), p99 = number(session, "p99_ms");
        const double longest = number(session, "longest_ms");
        Row(fmt::format("a drawn session of {:.0f} levels with its screens, {} shader cache: frames over 33 ms",
                        number(session, "levels"), name),
            fmt::format("{:.0f} of {:.0f} (99th percentile {:.1f} ms, 99.9th {:.1f} ms)", over,
                        number(session, "frames"), p99, number(session, "p999_ms")),
            "none", number(session, "frames") > 0 && over == 0);
        std::string doing;
        if (!session.at("longest").empty()) {
            const nlohmann::json& frame = session.at("longest").front();
            doing = fmt::format(", run {}, {}", frame.at("run").get<int>(), frame.at("state").get<std::string>());
            if (!frame.at("met").get<std::string>().empty())
                doing += fmt::format(" past {}", frame.at("met").get<std::string>());
            if (!frame.at("panels").empty()) doing += fmt::format(" on {}", fmt::join(frame.at("panels"), ", "));
            doing += fmt::format(", {} draws", frame.at("draws").get<int>());
            const auto firstUse = frame.at("first_use").get<std::vector<std::string>>();
            constexpr std::size_t kNamed = 3;  // the rest are in the session's own output
            if (!firstUse.empty()) {
                doing += fmt::format(
                    ", first use of {}",
                    fmt::join(firstUse.begin(), firstUse.begin() + std::min(kNamed, firstUse.size()), ", "));
            }
            if (firstUse.size() > kNamed) doing += fmt::format(" and {} more", firstUse.size() - kNamed);
            if (frame.contains("phases_ms")) {
                const nlohmann::json& phases = frame.at("phases_ms");
                doing += fmt::format("; ms in update {}, gather {}, draw {}, present {}", phases.at("update").dump(),
                                     phases.at("gather").dump(), phases.at("draw").dump(), phases.at("present").dump());
                const nlohmann::json& waited = frame.at("waited_for_core_ms");
                doing += fmt::format("; waited for a core: main thread {} ms, another of its threads {} ms",
                                     waited.at("main").dump(), waited.at("most").dump());
            }
        }
        Row(fmt::format("that session's longest frame, {} shader cache", name),
            fmt::format("{:.1f} ms ({:.1f}x its 99th percentile){}", longest, longest / p99, doing),
            "at most 2x the 99th percentile, and under 33 ms", longest <= 2 * p99 && longest < 33);
    }
    const nlohmann::json coldClear = ReadJson(coldClearPath);
    const double launch = number(cold, "first_frame_ms"), clearLaunch = number(coldClear, "first_frame_ms");
    Row("launch to first frame, empty shader cache",
        fmt::format("{:.0f} ms ({:.1f}x the {:.0f} ms of a clear with an empty cache)", launch, launch / clearLaunch,
                    clearLaunch),
        "at most 1.5x", launch <= 1.5 * clearLaunch);
}

int PrintTable(const std::string& clearPath, const std::string& drawPath, const std::string& simulatePath,
               const std::vector<std::string>& lengths, const std::vector<std::string>& sessions,
               const std::string& coldClearPath) {
    const nlohmann::json clear = ReadJson(clearPath), draw = ReadJson(drawPath), simulate = ReadJson(simulatePath);
    const auto number = [](const nlohmann::json& from, const char* key) { return from.at(key).get<double>(); };
    const double clearMedian = number(clear, "median_ms");
    fmt::print("| what | measured | target | met |\n|---|---|---|---|\n");
    Row("a drawn frame of a run, median",
        fmt::format("{:.2f} ms ({:.1f}x the {:.2f} ms of a clear)", number(draw, "median_ms"),
                    number(draw, "median_ms") / clearMedian, clearMedian),
        "at most 6x", number(draw, "median_ms") <= 6 * clearMedian);
    Row("a drawn frame of a run, 99th percentile",
        fmt::format("{:.2f} ms ({:.1f}x)", number(draw, "p99_ms"), number(draw, "p99_ms") / clearMedian), "at most 8x",
        number(draw, "p99_ms") <= 8 * clearMedian);
    Row("the work in that frame",
        fmt::format("{:.0f} triangles, {:.0f} draws", number(draw, "triangles"), number(draw, "draws")),
        "about 15,000 triangles and 80 draws", number(draw, "triangles") <= 16500 && number(draw, "draws") <= 90);
    Row("one frame's simulation, median / 99th percentile",
        fmt::format("{:.3f} / {:.3f} ms", number(simulate, "median_ms"), number(simulate, "p99_ms")), "at most 0.15 ms",
        number(simulate, "median_ms") <= 0.15);
    Row("allocations in a frame while running", fmt::format("{:.2f}", number(simulate, "allocations_per_frame")),
        "none", number(simulate, "allocations_per_frame") == 0);
    Row("the longest frame: a level's building or a door's switch",
        fmt::format("{:.1f} ms", number(simulate, "longest_ms")), "within 16.7 ms",
        number(simulate, "longest_ms") <= 16.7);
    Row("launch to first frame",
        fmt::format("{:.0f} ms ({:.1f}x the {:.0f} ms of a clear)", number(draw, "first_frame_ms"),
                    number(draw, "first_frame_ms") / number(clear, "first_frame_ms"), number(clear, "first_frame_ms")),
        "at most 1.8x", number(draw, "first_frame_ms") <= 1.8 * number(clear, "first_frame_ms"));
    Row("peak memory with the window",
        fmt::format("{:.0f} MB (a clear: {:.0f} MB)", number(draw, "peak_mb"), number(clear, "peak_mb")),
        "at most 125 MB", number(draw, "peak_mb") <= 125);
    const double frameGrowth = number(simulate, "median_ms_at_end") / number(simulate, "median_ms_at_30");
    const double memoryGrowth = number(simulate, "mb_at_end") / number(simulate, "mb_at_30");
    const double objectGrowth = number(simulate, "objects_at_end") / number(simulate, "objects_at_30");
    Row("the last 30 runs against runs 31 to 60",
        fmt::format("memory {:+.1f}%, live objects {:+.1f}%, frame {:+.1f}%", 100 * (memoryGrowth - 1),
                    100 * (objectGrowth - 1), 100 * (frameGrowth - 1)),
        "each within 5%",
        number(simulate, "objects_at_end") > 0 && std::max({memoryGrowth, objectGrowth, frameGrowth}) <= 1.05);
    if (lengths.size() == 4) {
        const auto ratio = [&](std::size_t shipped) {
            return number(ReadJson(lengths[shipped + 1]), "median_ms") /
                   number(ReadJson(lengths[shipped]), "median_ms");
        };
        const double simulated = ratio(0), drawnRatio = ratio(2);
        Row("a level ten times as long, a frame's median against the level's own",
            fmt::format("simulated {:.2f}x, drawn {:.2f}x", simulated, drawnRatio), "at most 1.2x",
            std::max(simulated, drawnRatio) <= 1.2);
    }
    if (sessions.size() == 2 && !coldClearPath.empty()) SessionRows(sessions, coldClearPath);
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Measures the shipped game for ./bench.");
    commandLine.require_subcommand(1);
    int frames = 600, levels = 30;
    for (const char* mode : {"clear", "draw"}) commandLine.add_subcommand(mode)->add_option("--frames", frames);
    bool where = false;
    auto* simulate = commandLine.add_subcommand("simulate");
    simulate->add_option("--levels", levels);
    simulate->add_flag("--where", where, "print the call stacks of allocations in running frames, to stderr");
    int stretch = 10;
    bool drawn = false;
    auto* length = commandLine.add_subcommand("length");
    length->add_option("--stretch", stretch, "how many times over the first level's stages are played");
    length->add_flag("--draw", drawn, "draw each frame in a window");
    length->add_option("--frames", frames, "the most running frames measured");
    long frameCap = 0;
    auto* session = commandLine.add_subcommand("session");
    session->add_option("--levels", levels, "how many runs are played, with the screens between them (8 by default)");
    session->add_option("--frames", frameCap, "the most frames played; by default 20,000 a run, should the bot stall");
    std::vector<std::string> outputs, lengths, sessions;
    std::string coldClear;
    auto* table = commandLine.add_subcommand("table");
    table->add_option("outputs", outputs)->expected(3)->required();
    table->add_option("--length", lengths, "length outputs: the level as shipped and stretched, simulated, then drawn")
        ->expected(4);
    table->add_option("--session", sessions, "session outputs: with an empty shader cache, then with that cache again")
        ->expected(2);
    table->add_option("--cold-clear", coldClear, "the clear output with an empty shader cache");
    CLI11_PARSE(commandLine, argc, argv);
    engine::log::SetPrintedLevel(engine::log::Level::Error);
    const std::string mode = commandLine.get_subcommands().front()->get_name();
    if (mode == "clear") return RunClear(frames);
    if (mode == "draw") return RunDraw(frames);
    if (mode == "table") return PrintTable(outputs[0], outputs[1], outputs[2], lengths, sessions, coldClear);
    if (mode == "session") {
        if (!session->count("--levels")) levels = 8;
        return RunSession(levels, frameCap > 0 ? frameCap : 20'000L * levels);
    }
    if (mode == "length") return RunLength(stretch, drawn, length->count("--frames") ? frames : 1'000'000);
    return RunSimulate(levels, where);
} catch (const std::exception& error) {
    fmt::print(stderr, "game_bench: {}\n", error.what());
    return 1;
}
