/*
 * Reads the options, then plays the requested runs in one session and prints their records, so
 * progress carries over from one run to the next.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/Enum.h"
#include "playtest/Session.h"
#include "support/TestApp.h"

// The try block covers the whole body, so a failure anywhere in it ends in the handler below with
// exit code 1.
int main(int argc, char** argv) try {
    playtest::Options options{.assets = test::ProjectDir() / "assets"};
    int levels = 1;
    std::string style = "best";
    std::vector<int> size{540, 960};

    CLI::App commandLine("Plays Limelight as a person would, and prints one line of JSON for each run.");
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--levels", levels, "How many runs to play")->check(CLI::PositiveNumber);
    commandLine.add_option("--seed", options.seed, "One seed gives one output");
    commandLine.add_option("--style", style, "How well to play")->check(CLI::IsMember({"best", "worst", "random"}));
    commandLine.add_option("--fps", options.fps, "Steps in a second of the game")->check(CLI::Range(3, 1000));
    commandLine.add_option("--data-dir", options.dataDir, "Where progress is kept; by default it is not");
    commandLine.add_option("--assets", options.assets, "The assets folder");
    commandLine.add_option("--screenshots", options.screenshots, "Save a picture of every screen and scene here");
    // The delimiter splits 540x960 into the two numbers that become width and height.
    commandLine.add_option("--size", size, "The screen, as WxH")->delimiter('x')->expected(2)->check(CLI::Range(64, 8192));
    commandLine.add_flag("--window", options.window, "Draw every step in a window");
    CLI11_PARSE(commandLine, argc, argv);

    // Declared before the session, so the folder is removed only after the game has shut down.
    const test::TempDir scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.Path();
    // Dereferenced without a check, because the option accepts only the three listed names.
    options.style = *engine::ParseEnum<playtest::Style>(style);
    options.size = {size[0], size[1]};
    engine::log::SetPrintedLevel(engine::log::Level::Warning);

    playtest::Session session(options);
    for (int run = 0; run < levels; ++run) {
        fmt::print("{}\n", session.PlayRun().ToJson());
        // Hands over each line at once, so a reader at the other end of a pipe has the finished
        // runs even if a later one fails.
        std::fflush(stdout);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
