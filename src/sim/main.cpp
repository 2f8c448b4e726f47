/*
 * Runs the game from the command line: parses options, merges in those on a script's first line,
 * opens the command source and hands it to the Driver. Bad options and an unreadable script end
 * with status 2 before a driver is built.
 */
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "runtime/Version.h"
#include "sim/Driver.h"

namespace {
// With a null driver only the options are printed, as the command list comes from the driver's
// registry.
void PrintHelp(myrmica::sim::Driver* driver) {
    std::cout << "Usage: myrmica-sim [OPTIONS] [COMMAND-FILE]\n"
                 "Plays Myrmica without a window, reading one command a line from COMMAND-FILE or\n"
                 "standard input ('#' starts a comment). Exit status 2 when a line was refused.\n"
                 "A first line \"#!... myrmica-sim OPTIONS\", as a game recorded by myrmica --record\n"
                 "begins, gives options of its own; those on the command line win.\n\n"
                 "Options:\n"
                 "  --data-dir DIR   where the save, settings and analytics go\n"
                 "  --seed N         seed of the game's random generator\n"
                 "  --lang LANG      en, de, es, or keys (term keys instead of texts)\n"
                 "  --log FILE       write every debug log line to FILE as it happens\n"
                 "  --remote-settings URL\n"
                 "                   fetch the info box's remote settings from URL (https; http\n"
                 "                   only from this machine); by default there are none\n"
                 "  --version        print the version\n";
    if (driver) {
        std::cout << "\nCommands:\n";
        for (const auto& usage : driver->commands().Usage()) std::cout << "  " << usage << '\n';
    }
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto options = myrmica::sim::DriverOptions::Parse(args, error);
    // Skipped after a parse error, so the first error is the one reported, and for --help, which
    // needs no script.
    if (error.empty() && options.script && !options.help) {
        // A recorded game says on its first line how it was played.
        std::ifstream head(*options.script);
        // Stays empty if the file cannot be read; that failure is reported further down, where the
        // script is opened for playing. Using a separate stream here leaves the later one at the
        // first line.
        std::string first;
        std::getline(head, first);
        std::vector<std::string> withScript = myrmica::sim::DriverOptions::ScriptOptions(first);
        if (!withScript.empty()) {
            // The command line goes after the script's options so that it wins: a script with
            // --seed 1 run with --seed 2 plays with seed 2.
            withScript.insert(withScript.end(), args.begin(), args.end());
            // Parses the joined list afresh and may set the error, which is why the error is
            // tested only after this block.
            options = myrmica::sim::DriverOptions::Parse(withScript, error);
        }
    }
    if (!error.empty()) {
        std::cerr << "myrmica-sim: " << error << " (see --help)\n";
        return 2;
    }
    if (options.version) {
        std::cout << "myrmica-sim " << rt::kVersionText << '\n';
        return 0;
    }
    // Declared outside the block because the driver reads from it until Run returns.
    std::ifstream file;
    if (options.script && !options.help) {
        file.open(*options.script);
        if (!file) {
            std::cerr << "myrmica-sim: cannot read " << *options.script << '\n';
            return 2;
        }
    }
    // Built even for --help, since the help text lists the commands registered with it.
    myrmica::sim::Driver driver(options, std::cout, std::cerr);
    if (options.help) {
        PrintHelp(&driver);
        return 0;
    }
    // Without a script the commands come from standard input. Run's result becomes the exit
    // status.
    return driver.Run(options.script ? static_cast<std::istream&>(file) : std::cin);
}
