/*
 * Turns the argument list into the game's options, or into a refusal with a message. Parse walks
 * the arguments once from the left and fills one Result as it goes. An option with a value uses up
 * the next argument too, whatever that looks like. The first argument that cannot be accepted ends
 * the walk, and so does a request for the help or the version. The rule that joins two options
 * waits until the walk is over, since they may come in either order.
 */
#include "app/CommandLine.h"

#include <optional>

#include "runtime/ParseNumber.h"

namespace myrmica::app {

namespace {

// Splits at the first 'x', so "1280x720" gives 1280 and 720. The limits are inclusive: 160x90
// passes, 159x90 does not. The outputs are written only once both numbers have passed, so a
// refused text leaves the caller's size as it was.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = rt::ParseNumber<int>(text.substr(0, x));
    const auto h = rt::ParseNumber<int>(text.substr(x + 1));
    if (!w || !h || *w < 160 || *h < 90 || *w > 16384 || *h > 16384) return false;
    width = *w;
    height = *h;
    return true;
}

} // namespace

std::string CommandLine::Usage() {
    return "Usage: myrmica [OPTION]...\n"
           "Lead an ant colony through the seasons.\n"
           "\n"
           "  --data-dir DIR        keep the save, settings and logs in DIR\n"
           "                        (default: $MYRMICA_DATA_DIR, else $XDG_DATA_HOME/myrmica)\n"
           "  --lang en|de|es|keys  interface language (keys shows the term keys)\n"
           "  --seed N              seed of the game's random generator\n"
           "  --window WxH          initial window size in pixels (default 1280x720)\n"
           "  --screenshot FILE     save a PNG of the window to FILE and quit\n"
           "  --after SECONDS       game time before the screenshot (default 1)\n"
           "  --font-dir DIR        look for the fonts in DIR first\n"
           "  --record FILE         write the game played to FILE as a script for myrmica-sim,\n"
           "                        which replays it\n"
           "  --remote-settings URL where the makers' news for the main menu comes from (https;\n"
           "                        empty for none; default: $MYRMICA_REMOTE_SETTINGS, else the\n"
           "                        stored setting, else the address the game was built with)\n"
           "  --help                show this help and quit\n"
           "  --version             show the version and quit\n"
           "\n"
           "Fonts are looked up in --font-dir, then $MYRMICA_FONT_DIR, then the system font folders.\n";
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result r;
    auto fail = [&r](std::string message) {
        r.action = Action::Invalid;
        r.error = std::move(message);
        return r;
    };
    // Needed because screenshotAfter has a default of 1: the value alone cannot tell "--after 1"
    // from no --after.
    bool afterGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps i onto the value, so that the loop's own ++i goes on behind it. Null when the
        // option is the last argument.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        // Later arguments are not looked at: "--help --bogus" gives Help, while "--bogus --help"
        // is refused.
        if (arg == "--help" || arg == "-h") {
            r.action = Action::Help;
            return r;
        }
        if (arg == "--version") {
            r.action = Action::Version;
            return r;
        }
        // These names and the branches below belong together. The last branch reads whatever is
        // left as --after, so a name added only here would be parsed as seconds.
        const bool takesValue = arg == "--data-dir" || arg == "--lang" || arg == "--seed" || arg == "--window" || arg == "--screenshot" ||
                                arg == "--after" || arg == "--font-dir" || arg == "--remote-settings" || arg == "--record";
        if (!takesValue) return fail("unknown option '" + arg + "'");
        const std::string* v = value();
        if (!v) return fail("option '" + arg + "' needs a value");
        if (arg == "--data-dir") {
            if (v->empty()) return fail("--data-dir needs a folder");
            r.options.dataDir = *v;
        } else if (arg == "--lang") {
            if (*v != "en" && *v != "de" && *v != "es" && *v != "keys") return fail("--lang must be en, de, es or keys, not '" + *v + "'");
            r.options.language = *v;
        } else if (arg == "--seed") {
            const auto seed = rt::ParseNumber<std::uint64_t>(*v);
            if (!seed) return fail("--seed needs a whole number, not '" + *v + "'");
            r.options.seed = *seed;
        } else if (arg == "--window") {
            if (!ParseWindowSize(*v, r.options.windowWidth, r.options.windowHeight))
                return fail("--window needs WIDTHxHEIGHT (at least 160x90), not '" + *v + "'");
        } else if (arg == "--font-dir") {
            if (v->empty()) return fail("--font-dir needs a folder");
            r.options.fontDir = *v;
        } else if (arg == "--remote-settings") {
            // An empty value is kept, and differs from leaving the option out, which leaves the
            // optional unset.
            r.options.remoteSettings = *v;
        } else if (arg == "--record") {
            if (v->empty()) return fail("--record needs a file name");
            r.options.recordFile = *v;
        } else if (arg == "--screenshot") {
            if (v->empty()) return fail("--screenshot needs a file name");
            r.options.screenshotFile = *v;
        } else { // --after
            const auto seconds = rt::ParseNumber<float>(*v);
            // The negated >= also refuses NaN, for which the comparison is false.
            if (!seconds || !(*seconds >= 0.f) || *seconds > 3600.f)
                return fail("--after needs seconds between 0 and 3600, not '" + *v + "'");
            r.options.screenshotAfter = *seconds;
            afterGiven = true;
        }
    }
    if (afterGiven && r.options.screenshotFile.empty()) return fail("--after only goes with --screenshot");
    return r;
}

} // namespace myrmica::app
