#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "runtime/serial/JsonTree.h"
#include "support/SimPlay.h"
#include "support/TempFolder.h"

namespace testsupport {

// A control as "dump ui" shows it.
struct ShownControl {
    bool exists = false;
    bool shown = false;
    bool interactable = false;
    std::string text;
};

// A script of tests/fixtures/scenarios played once in a fresh data folder on which every
// tutorial has been seen, with what it printed sorted by kind: the "dump save" records, the
// "dump ui" objects and the "dump log" lines, each in the order printed.
class ScenarioRun {
public:
    ScenarioRun(std::string_view fixture, std::uint64_t seed) : ScenarioRun(std::vector<std::string_view>{fixture}, seed) {}
    // The fixtures played one after the other, as one script.
    ScenarioRun(const std::vector<std::string_view>& fixtures, std::uint64_t seed) {
        SeenAllTutorials(folder_);
        std::ostringstream script;
        for (std::string_view fixture : fixtures) {
            const auto path = std::filesystem::path(MYRMICA_TEST_FIXTURES) / "scenarios" / fixture;
            std::ifstream in(path);
            const std::size_t before = script.str().size();
            script << in.rdbuf();
            EXPECT_GT(script.str().size(), before) << "no scenario " << path;
        }
        played_ = Play(script.str(), folder_.path(), seed, "keys");
        std::istringstream lines(played_.out);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("{\"version\"")) {
                saveLines_.push_back(line);
                myrmica::SaveValues& values = saves_.emplace_back();
                std::string problem;
                EXPECT_TRUE(myrmica::SaveLoad::ParseRecord(line, 0, values, problem)) << problem; // the tiles are read, not checked
            } else if (line.starts_with("{\"screen\"")) {
                uis_.push_back(line);
            } else {
                log_.push_back(line);
            }
        }
    }

    const Played& played() const { return played_; }
    const TempFolder& folder() const { return folder_; }
    const std::vector<myrmica::SaveValues>& saves() const { return saves_; }
    // The "dump save" lines as printed.
    const std::vector<std::string>& saveLines() const { return saveLines_; }
    const std::vector<std::string>& log() const { return log_; }
    std::size_t uiCount() const { return uis_.size(); }

    // The control "Class.field" of the i-th "dump ui".
    ShownControl Control(std::size_t ui, std::string_view key) const {
        ShownControl c;
        rt::serial::JsonTree tree;
        if (ui >= uis_.size() || !tree.Parse(uis_[ui])) return c;
        const rt::serial::JsonNode* controls = Member(tree.root(), "controls");
        const rt::serial::JsonNode* control = controls ? Member(*controls, key) : nullptr;
        if (!control) return c;
        c.exists = true;
        if (const auto* v = Member(*control, "shown")) c.shown = v->BoolValue();
        if (const auto* v = Member(*control, "interactable")) c.interactable = v->BoolValue();
        if (const auto* v = Member(*control, "text")) c.text = std::string(v->Text());
        return c;
    }
    // "screen", "popup" or "panel" of the i-th "dump ui"; empty for null.
    std::string Where(std::size_t ui, std::string_view part) const {
        rt::serial::JsonTree tree;
        if (ui >= uis_.size() || !tree.Parse(uis_[ui])) return {};
        const rt::serial::JsonNode* v = Member(tree.root(), part);
        return v && v->IsString() ? std::string(v->Text()) : std::string();
    }

    // Index of the first log line containing `part` at or after `from`; log().size() if none.
    std::size_t Find(std::string_view part, std::size_t from = 0) const {
        for (std::size_t i = from; i < log_.size(); ++i)
            if (log_[i].find(part) != std::string::npos) return i;
        return log_.size();
    }
    bool Logged(std::string_view part) const { return Find(part) < log_.size(); }

private:
    static const rt::serial::JsonNode* Member(const rt::serial::JsonNode& object, std::string_view key) {
        for (std::size_t i = 0; i < object.Size() && object.IsObject(); ++i)
            if (object.MemberKey(i) == key) return &object.MemberValue(i);
        return nullptr;
    }

    TempFolder folder_;
    Played played_;
    std::vector<myrmica::SaveValues> saves_;
    std::vector<std::string> saveLines_;
    std::vector<std::string> uis_;
    std::vector<std::string> log_;
};

} // namespace testsupport
