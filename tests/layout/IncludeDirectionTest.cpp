// The layers of src and the folders of the game include one way only: runtime <- the game's
// folders <- scene <- app and sim, which also share net. Every folder is one library or part of one, and a library
// sees all of src, so nothing but this scan stops an include against the arrows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using Layering = std::map<std::string, std::set<std::string>>;

// Each folder of src with the folders it may include besides itself. Inside the game each
// folder may include those before it: what several subsystems share sits in the core, the
// subsystems reach the layers above them through the core's hooks, and the rival colonies,
// the topmost, are included by no other folder of the game.
Layering HouseLayering() {
    const std::vector<std::string> game{"core", "services", "map", "nest", "combat", "events", "persistence", "ui", "rivals"};
    Layering allowed;
    std::set<std::string> below{"runtime"};
    allowed["runtime"] = {};
    for (const std::string& folder : game) {
        allowed[folder] = below;
        below.insert(folder);
    }
    allowed["scene"] = below;
    below.insert("scene");
    // The real outside services that the front end and the driver share, beside the runtime.
    allowed["net"] = {"runtime"};
    below.insert("net");
    allowed["app"] = below;
    allowed["sim"] = below;
    return allowed;
}

std::string Joined(const std::set<std::string>& folders) {
    std::string text;
    for (const std::string& f : folders) text += (text.empty() ? "" : ", ") + f;
    return text.empty() ? "nothing else" : text;
}

// What a line includes, with its opening mark ('"' or '<'); empty when it includes nothing.
std::string Included(const std::string& line, char& mark) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return {};
    mark = line[i];
    const std::size_t end = line.find(mark == '"' ? '"' : '>', i + 1);
    return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

// Every include under `src` that goes against the arrows, as "src/FOLDER/FILE:LINE: why"; also
// a folder the table does not know, and SDL anywhere but the front end.
std::vector<std::string> IncludeViolations(const fs::path& src, const Layering& allowed) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".in")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> violations;
    std::set<std::string> unknownFolders;
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, src);
        const std::string folder = relative.begin()->string();
        const std::string where = "src/" + relative.generic_string();
        if (relative.begin() == std::prev(relative.end())) continue; // a file beside the folders
        const auto rules = allowed.find(folder);
        if (rules == allowed.end()) {
            if (unknownFolders.insert(folder).second) violations.push_back("src/" + folder + ": a folder in no layer");
            continue;
        }
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            char mark = 0;
            const std::string included = Included(line, mark);
            if (included.empty()) continue;
            const std::string at = where + ":" + std::to_string(number) + ": ";
            if (mark == '<') {
                if (folder != "app" && included.starts_with("SDL")) violations.push_back(at + "only app includes SDL");
                continue;
            }
            const std::size_t slash = included.find('/');
            if (slash == std::string::npos) continue; // beside the including file
            const std::string target = included.substr(0, slash);
            if (target == folder || rules->second.contains(target)) continue;
            if (!allowed.contains(target)) continue; // not one of ours
            violations.push_back(at + folder + " includes " + included + "; it may include " + Joined(rules->second));
        }
    }
    return violations;
}

TEST(IncludeDirection, TheTreeIncludesOnlyDownwards) {
    const std::vector<std::string> violations = IncludeViolations(MYRMICA_SOURCE_TREE, HouseLayering());
    std::string report;
    for (const std::string& v : violations) report += v + "\n";
    EXPECT_TRUE(violations.empty()) << report;
}

// A small tree with one include per case, scanned with the house's table.
TEST(IncludeDirection, AnIncludeAgainstTheArrowsIsNamedByFileAndLine) {
    struct Case {
        const char* file;
        const char* include;
        const char* expected; // empty: allowed
    };
    const Case cases[] = {
        {"core/Upward.h", "#include \"ui/GUILink.h\"", "src/core/Upward.h:2: core includes ui/GUILink.h; it may include runtime"},
        {"map/IntoRivals.cpp", "#include \"rivals/AI.h\"",
         "src/map/IntoRivals.cpp:2: map includes rivals/AI.h; it may include core, runtime, services"},
        {"ui/IntoScene.h", "  #  include \"scene/PanelKit.h\"",
         "src/ui/IntoScene.h:2: ui includes scene/PanelKit.h; it may include combat, core, events, map, nest, persistence, "
         "runtime, services"},
        {"runtime/IntoGame.h", "#include \"core/Turn.h\"",
         "src/runtime/IntoGame.h:2: runtime includes core/Turn.h; it may include nothing else"},
        {"sim/IntoApp.cpp", "#include \"app/GameApp.h\"", "src/sim/IntoApp.cpp:2: sim includes app/GameApp.h; it may include "},
        {"scene/IntoNet.cpp", "#include \"net/CurlHttpFetcher.h\"", "src/scene/IntoNet.cpp:2: scene includes net/CurlHttpFetcher.h"},
        {"app/Net.cpp", "#include \"net/CurlHttpFetcher.h\"", ""},
        {"scene/Window.cpp", "#include <SDL.h>", "src/scene/Window.cpp:2: only app includes SDL"},
        {"extra/Stray.h", "#include \"runtime/Log.h\"", "src/extra: a folder in no layer"},
        {"rivals/Top.cpp", "#include \"ui/GUILink.h\"", ""},
        {"ui/Down.cpp", "#include \"core/Turn.h\"", ""},
        {"events/Same.cpp", "#include \"events/MapEventHandler.h\"", ""},
        {"app/Sdl.cpp", "#include <SDL_ttf.h>", ""},
        {"core/Outside.h", "#include \"rapidjson/document.h\"", ""},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder tree;
        fs::create_directories(tree.path() / fs::path(c.file).parent_path());
        tree.Write(c.file, std::string("#pragma once\n") + c.include + "\n");
        const std::vector<std::string> violations = IncludeViolations(tree.path(), HouseLayering());
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(violations.empty()) << c.file << ": " << (violations.empty() ? "" : violations[0]);
        } else {
            ASSERT_EQ(violations.size(), 1u) << c.file;
            EXPECT_TRUE(violations[0].starts_with(c.expected)) << violations[0];
        }
    }
}

} // namespace
