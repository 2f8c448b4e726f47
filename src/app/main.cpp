/*
 * Starts the program: it reads the command line, answers help, version and usage errors by itself,
 * and otherwise runs the game. On the desktop the game's result becomes the exit code, and an
 * exception ends in a message and code 1; in a browser build control passes to the page's host for
 * good.
 */
#include <SDL.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#ifdef __EMSCRIPTEN__
#include "app/browser/BrowserHost.h"
#endif
#include "runtime/Version.h"

int main(int argc, char** argv) {
    // Taken before anything else, so that the start time handed to the game also covers parsing
    // the command line.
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
#ifdef __EMSCRIPTEN__
    // In a page there is nobody to catch for: a failure stops the game and the page says so.
    myrmica::app::BrowserHost::Start(command.options, started);
#else
    try {
        myrmica::app::GameApp app(command.options, started);
        return app.Run();
    } catch (const std::exception& e) {
        std::cerr << "myrmica: " << e.what() << '\n';
        // The app is local to the try block, so it is already destroyed when this box opens, hence
        // no parent window.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Myrmica", e.what(), nullptr);
        return 1;
    }
#endif
}
