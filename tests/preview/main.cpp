/*
 * Turns the command line into a preview::Request, has Studio render it, and writes the sheet as a
 * PNG. The app gets a data folder of its own, which main removes once Render has returned.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "Studio.h"
#include "app/Modules.h"
#include "engine/Register.h"
#include "engine/scene/App.h"

namespace {

// Serves vectors of two and of three numbers, plain or optional. An optional one stays empty
// unless its option is given, which is how Studio tells whether to use its own camera.
template <class Vector>
CLI::Option* AddVector(CLI::App& parser, const char* name, Vector& value, char separator, const char* help) {
    // Runs during the parse and writes through the reference, so the value must outlive the
    // parser's work.
    const auto store = [&value](std::vector<float> numbers) {
        // Numbers left out become 0, and 540x960 is read as (540, 960, 0).
        numbers.resize(3);
        value = engine::Vec3(numbers[0], numbers[1], numbers[2]);
    };
    return parser.add_option_function<std::vector<float>>(name, store, help)->delimiter(separator);
}

void AddOptions(CLI::App& parser, preview::Request& request) {
    const std::map<std::string, preview::Kind> kinds{{"models", preview::Kind::Models},
                                                     {"sprites", preview::Kind::Sprites},
                                                     {"templates", preview::Kind::Templates},
                                                     {"ui", preview::Kind::Ui},
                                                     {"scene", preview::Kind::Scene}};
    // The transformer turns the word into its Kind and rejects other words.
    parser.add_option("kind", request.kind, "What the names are")->required()->transform(CLI::CheckedTransformer(kinds));
    parser.add_option("names", request.names, "Assets, files of them, or JSON written in place")->required();
    parser.add_option("--on", request.on, "TEMPLATE or TEMPLATE:NODE to put each under, such as people/Rig:Head");
    parser.add_option("--trigger", request.triggers, "Animator triggers, one picture each")->delimiter(',');
    parser.add_option("--seconds", request.seconds, "Times to step to, one picture each")->delimiter(',');
    parser.add_option("--float", request.parameters, "NAME VALUE of an animator parameter");
    parser.add_option("--columns", request.columns, "Of the sheet");
    parser.add_option("--zoom", request.zoom, "Above 1 is closer");
    parser.add_flag("--water", request.water, "Stand things in water at height 0");
    AddVector(parser, "--size", request.cell, 'x', "WxH of each picture");
    AddVector(parser, "--angle", request.angle, ',', "YAW,PITCH of the camera; yaw 0 looks at the front, +z");
    AddVector(parser, "--eye", request.eye, ',', "X,Y,Z of the camera, with the game's field of view");
    AddVector(parser, "--target", request.target, ',', "X,Y,Z that the camera looks at");
}

int Render(const preview::Request& request, const std::string& output, const std::filesystem::path& dataDir) try {
    // Created before the studio, which needs a current app, and with a fixed seed so that chance
    // plays out alike each time.
    engine::App app({.assets = engine::Host::DefaultAssetsDir(), .dataDir = dataDir, .seed = 1});
    engine::RegisterTypes();
    app::RegisterModules();
    // A failed write becomes an exception, so it is reported in the same way as a failed load.
    if (!preview::Studio(request).Shoot().SavePng(output)) throw std::runtime_error("could not write " + output);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "preview: " << error.what() << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    preview::Request request;
    std::string output = "preview.png";
    CLI::App parser("Renders content to a PNG, without a display.", "preview");
    AddOptions(parser, request);
    parser.add_option("-o,--output", output, "The PNG to write");
    CLI11_PARSE(parser, argc, argv);

    // The process id keeps previews that run at the same time out of each other's folder.
    const auto dataDir = std::filesystem::temp_directory_path() / ("limelight-preview-" + std::to_string(getpid()));
    const int exitCode = Render(request, output, dataDir);
    // Reached after a failure too, because Render returns a code instead of throwing. By then its
    // app is destroyed and no longer uses the folder.
    std::filesystem::remove_all(dataDir);
    return exitCode;
}
