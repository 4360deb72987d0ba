/*
 * Parses the command line, then builds the app, registers its types, opens the window, loads the
 * first scene and runs until the host returns.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/FirstPicture.h"
#include "app/Modules.h"
#include "engine/Register.h"
#include "engine/platform/Host.h"

int main(int argc, char** argv) {
    const auto parsed = app::ParseCommandLine({argv, argv + argc}, std::cout, std::cerr);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const app::Launch& launch = std::get<app::Launch>(parsed);

    try {
        // Types register with the running app, so it must exist first. Being declared before the
        // host, it is also destroyed after it.
        engine::App game(launch.options);
        engine::RegisterTypes();
        app::RegisterModules();
        engine::Host host(engine::Host::Mode::Window);
        app::LoadBehindLoadingScreen(launch.scene);
        host.Run();
    } catch (const std::exception& error) {
        std::cerr << "limelight: " << error.what() << '\n';
        return 1;
    }
}
