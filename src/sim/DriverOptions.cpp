/*
 * Reads the driver's options from a list of arguments and can also extract such a list from a
 * script's "#!" line. Parse stops at the first mistake and describes it in the error text, so a
 * caller must look at that before using the result.
 */
#include "sim/DriverOptions.h"

#include <cstdint>
#include <sstream>

#include "runtime/ParseNumber.h"

namespace myrmica::sim {

// Words up to and including the driver's name are skipped: "#!/usr/bin/env -S myrmica-sim --seed
// 7" gives "--seed" and "7". The "7" is accepted because it follows a word starting with "--"; a
// further plain word after it would make the whole result empty.
std::vector<std::string> DriverOptions::ScriptOptions(const std::string& firstLine) {
    if (!firstLine.starts_with("#!")) return {};
    std::istringstream words(firstLine.substr(2));
    std::vector<std::string> options;
    bool driver = false;
    for (std::string w; words >> w;) {
        if (driver) options.push_back(w);
        else driver = w == "myrmica-sim" || w.ends_with("/myrmica-sim");
    }
    // Only options: a script names no other script.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (!options[i].starts_with("--") && (i == 0 || !options[i - 1].starts_with("--"))) return {};
    return options;
}

DriverOptions DriverOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    DriverOptions o;
    error.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves the loop's index onto it, so the value isn't read
        // again as an option. At the end of the list it sets the error instead.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--data-dir") {
            o.dataDir = value("--data-dir");
        } else if (a == "--log") {
            o.logFile = value("--log");
        } else if (a == "--remote-settings") {
            o.remoteSettings = value("--remote-settings");
        } else if (a == "--lang") {
            o.language = value("--lang");
            // A missing value leaves the language empty and skips this check, which keeps the
            // "needs a value" message.
            if (o.language && *o.language != "en" && *o.language != "de" && *o.language != "es" && *o.language != "keys")
                error = "--lang takes en, de, es or keys";
        } else if (a == "--seed") {
            if (auto v = value("--seed")) {
                if (const auto seed = rt::ParseNumber<std::uint64_t>(*v)) o.seed = *seed;
                else error = "--seed takes a whole number";
            }
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            // A lone "-" isn't an option; it falls through to the script branch, which leaves the
            // script unset.
            error = "unknown option " + a;
        } else if (!o.script) {
            if (a != "-") o.script = a;
        } else {
            error = "only one command file can be given";
        }
        if (!error.empty()) break;
    }
    return o;
}

} // namespace myrmica::sim
