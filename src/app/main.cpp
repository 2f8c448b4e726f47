#include <SDL.h>

#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "runtime/Version.h"

int main(int argc, char** argv) {
    // Beyond the file-size limit a write then fails with EFBIG, an ordinary failed save that
    // keeps the old one, instead of the signal ending the game on the spot.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto started = myrmica::app::GameApp::Clock::now();
    using myrmica::app::CommandLine;
    const CommandLine::Result command = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.action) {
    case CommandLine::Action::Help: std::cout << CommandLine::Usage(); return 0;
    case CommandLine::Action::Version: std::cout << "myrmica " << rt::kVersionText << '\n'; return 0;
    case CommandLine::Action::Invalid:
        std::cerr << "myrmica: " << command.error << "\nTry 'myrmica --help'.\n";
        return CommandLine::kUsageError;
    case CommandLine::Action::Run: break;
    }
    try {
        myrmica::app::GameApp app(command.options, started);
        return app.Run();
    } catch (const std::exception& e) {
        std::cerr << "myrmica: " << e.what() << '\n';
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Myrmica", e.what(), nullptr);
        return 1;
    }
}
