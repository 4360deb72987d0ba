/*
 * Turns the program's arguments into launch settings or an exit code. The parser writes straight
 * into the launch settings, then a second pass checks the window size and fills in folders that
 * were not given. Both stages report a problem as one line of text, which is printed in a single
 * place.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"

namespace app {
namespace {

// Differs from the 1 that main returns when the game itself fails with an exception.
constexpr int kUsageError = 2;

/// Fills in what the options left open, and says what is wrong, if anything.
std::optional<std::string> CompleteOptions(engine::AppOptions& options, const std::string& size) {
    const std::optional<engine::Vec2> pixels = ParseSize(size);
    if (!pixels) return fmt::format("--size: expected WxH, each from 64 to 8192, such as 540x960, not \"{}\"", size);
    options.screenSize = *pixels;

    // Passing an error code keeps is_directory from throwing; a path that cannot be examined
    // simply counts as no folder.
    std::error_code ignored;
    if (options.assets.empty()) options.assets = engine::Host::DefaultAssetsDir();
    if (!std::filesystem::is_directory(options.assets, ignored)) {
        return fmt::format("--assets: expected the folder of the game's assets, not \"{}\"", options.assets.string());
    }
    // Unlike the assets folder, this one is not required to exist yet; only an empty path is
    // refused.
    if (options.dataDir.empty()) options.dataDir = engine::Host::DefaultDataDir();
    if (options.dataDir.empty()) return "--data-dir: expected a folder to save in, since the user has no data folder";
    return std::nullopt;
}

}  // namespace

std::optional<engine::Vec2> ParseSize(std::string_view text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // Text that is no integer becomes 0, which the lower limit below then refuses, so "axb" fails
    // like "0x0". "540x960" passes, since 540 is at least 64 and 960 at most 8192.
    const std::int64_t width = engine::ParseInteger(sides[0]).value_or(0);
    const std::int64_t height = engine::ParseInteger(sides[1]).value_or(0);
    if (std::min(width, height) < 64 || std::max(width, height) > 8192) return std::nullopt;
    return engine::Vec2(width, height);
}

std::variant<Launch, int> ParseCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                           std::ostream& errors) {
    Launch launch;
    // The default takes the same path through ParseSize as a typed size, so it must stay within
    // the limits too.
    std::string size = "540x960";
    CLI::App parser("Limelight: run, dodge and grow your live audience. Drag sideways to steer.", "limelight");
    parser.set_version_flag("--version", "Limelight " + engine::DeviceFacts().appVersion);
    // The parser keeps references to these variables and fills them during parse, so they must
    // outlive it.
    parser.add_option("--data-dir", launch.options.dataDir, "Where progress is saved (default: your data folder)")
        ->type_name("DIR");
    parser.add_option("--assets", launch.options.assets, "The game's content (default: found from the program)")
        ->type_name("DIR");
    parser.add_option("--scene", launch.scene, "The scene to start in (default: Main)")->type_name("NAME");
    parser.add_option("--size", size, "The size of the window (default: 540x960)")->type_name("WxH");
    parser.add_flag("--debug", launch.options.debug, "Switch on the console and the developer keys");

    std::optional<std::string> fault;
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
        // Runs only if parsing threw nothing, so --help and --version are answered without the
        // folders being checked.
        fault = CompleteOptions(launch.options, size);
    } catch (const CLI::Success& answered) {
        // Help and version requests arrive as exceptions. Success derives from ParseError, so this
        // handler has to come first, or they would be reported as usage errors.
        return parser.exit(answered, out, errors);
    } catch (const CLI::ParseError& error) {
        fault = fmt::format("{}; expected one of the options that --help lists", error.what());
    }
    if (!fault) return launch;
    errors << "limelight: " << *fault << '\n';
    return kUsageError;
}

}  // namespace app
