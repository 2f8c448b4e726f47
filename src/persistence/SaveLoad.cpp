#include "persistence/SaveLoad.h"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "core/Constants/GenericNames.h"
#include "core/Hooks/TutorialRequests.h"
#include "map/GridBuilder.h"
#include "persistence/Hooks/SavedRivals.h"
#include "persistence/SaveInvariants.h"
#include "persistence/SaveValues.h"
#include "persistence/legacy/LegacySaveValues.h"
#include "runtime/AtomicFile.h"
#include "runtime/DamagedFile.h"
#include "runtime/DataFolder.h"
#include "runtime/FileWriter.h"
#include "runtime/Scene.h"
#include "runtime/TextFile.h"
#include "runtime/serial/JsonDocument.h"
#include "runtime/serial/JsonTree.h"
#include "runtime/serial/RecordReader.h"
#include "runtime/serial/RecordWriter.h"
#include "services/GameAnalytics.h"

namespace myrmica {

namespace {

namespace fs = std::filesystem;
using Names = Constants::GenericNames;

std::string BackupName() { return std::string(Names::CurrentSaveName) + std::string(SaveLoad::kBackupSuffix); }

// Why a well-formed record still cannot be played. A record without a colony is some other
// JSON file, or one cut down to nothing: loading it would pass a fresh colony off as the
// player's.
std::string Unplayable(const rt::serial::JsonView& root) {
    const std::optional<rt::serial::JsonView> colony = rt::serial::Member(root, "playerColony");
    if (!colony) return "no playerColony";
    return colony->IsObject() ? "" : "playerColony is not an object";
}

// A tileList shorter than the map (cut off, missing, or not a list) would leave the tiles
// past its end as the fresh map made them, around a colony that never saw them.
std::string TooFewTiles(const SaveValues& values, std::size_t mapTiles) {
    if (values.tileList.size() >= mapTiles) return "";
    return "tileList holds " + std::to_string(values.tileList.size()) + " tiles, the map has " + std::to_string(mapTiles);
}

void NoteChanged(rt::Scene& scene) {
    if (const auto* folder = scene.Service<rt::DataFolder>()) folder->NoteChanged();
}

// Keeps a damaged save for a bug report under a name no reader looks at.
void MoveAside(rt::Scene& scene, const fs::path& path, const std::string& why) {
    const rt::DamagedFile::Result kept = rt::DamagedFile::KeepAside(path);
    NoteChanged(scene);
    const std::string head = "The save \"" + path.filename().string() + "\" cannot be loaded (" + why + ")";
    if (!kept.ok) scene.log().Error(head + " and cannot be moved aside: " + kept.error);
    else scene.log().Error(head + "; kept as \"" + kept.aside.filename().string() + "\"");
}

// The rivals' records are theirs to judge: whether the game could have written them, with the
// tiles they stand on.
std::string RivalsProblem(rt::Scene& scene, const SaveValues& values) {
    const auto* rivals = scene.Instance<SavedRivals>();
    return rivals ? rivals->RecordsProblem(values.activeAI.root(), values.tileList) : "";
}

enum class ReadOutcome { Missing, Read, Damaged };

ReadOutcome ReadSave(rt::Scene& scene, const fs::path& path, SaveValues& values) {
    std::error_code ec;
    if (path.empty() || !fs::exists(fs::symlink_status(path, ec))) return ReadOutcome::Missing;
    const rt::TextFile::Result file = rt::TextFile::Read(path, rt::serial::JsonTree::kMaxInputBytes);
    if (file.status == rt::TextFile::Status::Missing) return ReadOutcome::Missing;
    std::string problem = file.error;
    if (file.status == rt::TextFile::Status::Read && SaveLoad::ParseRecord(file.text, SaveLoad::MapTiles(scene), values, problem)) {
        problem = RivalsProblem(scene, values);
        if (problem.empty()) return ReadOutcome::Read;
    }
    MoveAside(scene, path, problem);
    return ReadOutcome::Damaged;
}

// The older release's binary save, read when no save of today's can be.
ReadOutcome ReadLegacySave(rt::Scene& scene, const fs::path& path, LegacySaveValues& legacy) {
    std::error_code ec;
    if (path.empty() || !fs::exists(fs::symlink_status(path, ec))) return ReadOutcome::Missing;
    const rt::TextFile::Result file = rt::TextFile::Read(path, LegacySaveValues::kMaxFileBytes);
    if (file.status == rt::TextFile::Status::Missing) return ReadOutcome::Missing;
    std::string problem = file.error;
    if (file.status == rt::TextFile::Status::Read && LegacySaveValues::Read(file.text, &scene.log(), legacy, problem)) {
        problem = TooFewTiles(legacy.values, SaveLoad::MapTiles(scene));
        // What it migrates into must be a game today's game could hold.
        if (problem.empty()) {
            const SaveValues migrated = legacy.Migrated();
            problem = SaveInvariants::Problem(migrated);
            if (problem.empty()) problem = RivalsProblem(scene, migrated);
        }
        if (problem.empty()) return ReadOutcome::Read;
    }
    MoveAside(scene, path, problem);
    return ReadOutcome::Damaged;
}

struct Newest {
    std::optional<SaveValues> values;
    std::optional<LegacySaveValues> legacy;
    bool damaged = false; // a save was moved aside on the way
};

// The newest save that can be read: the current one, else the one it replaced.
Newest ReadNewest(rt::Scene& scene) {
    Newest newest;
    for (const std::string& name : {std::string(Names::CurrentSaveName), BackupName()}) {
        SaveValues values;
        const ReadOutcome outcome = ReadSave(scene, SaveLoad::SavePath(scene, name), values);
        if (outcome == ReadOutcome::Read) {
            newest.values = std::move(values);
            break;
        }
        newest.damaged = newest.damaged || outcome == ReadOutcome::Damaged;
    }
    if (!newest.values) {
        LegacySaveValues legacy;
        const ReadOutcome outcome = ReadLegacySave(scene, SaveLoad::SavePath(scene, Names::OldSaveName), legacy);
        if (outcome == ReadOutcome::Read) newest.legacy = std::move(legacy);
        newest.damaged = newest.damaged || outcome == ReadOutcome::Damaged;
    }
    return newest;
}

// Before the save is replaced, its current content becomes the backup. A hard link costs no
// copy and no flush (the content is on the disk already); where links are not supported the
// content is copied. The backup appears under a temporary name first, so that a kill leaves
// the old backup or the new one. Runs on the file writer's thread: what went wrong is returned
// for the game's log.
std::string KeepBackup(const fs::path& save) {
    std::error_code ec;
    if (!fs::is_regular_file(save, ec)) return {};
    const fs::path backup = save.parent_path() / BackupName();
    rt::AtomicFile::RemoveStaleTemporaries(backup);
    const fs::path link = backup.string() + ".tmp." + std::to_string(::getpid()) + ".link";
    ::unlink(link.c_str());
    if (::link(save.c_str(), link.c_str()) == 0) {
        const bool renamed = ::rename(link.c_str(), backup.c_str()) == 0;
        // When the backup already is this very file (a save that failed after linking it),
        // rename does nothing and the link stays.
        ::unlink(link.c_str());
        if (renamed) return {};
    }
    const rt::TextFile::Result old = rt::TextFile::Read(save);
    const rt::AtomicFile::Result copied =
        old.status == rt::TextFile::Status::Read ? rt::AtomicFile::Write(backup, old.text) : rt::AtomicFile::Result{false, old.error};
    return copied ? std::string() : copied.error;
}

struct Written {
    std::string backupProblem;
    rt::AtomicFile::Result file;
};

// The record's text, the backup and the new file: the part of a save that can be done away
// from the game.
Written WriteSave(const fs::path& path, const SaveValues& values) {
    const std::string text = rt::serial::ToJson(values);
    Written written;
    written.backupProblem = KeepBackup(path);
    written.file = rt::AtomicFile::Write(path, text);
    return written;
}

rt::FileWriter* Writer(rt::Scene& scene) { return scene.Service<rt::FileWriter>(); }

// Reads and deletes of the save wait for its writes still under way.
void WaitForWrites(rt::Scene& scene) {
    const fs::path path = SaveLoad::SavePath(scene, Names::CurrentSaveName);
    if (rt::FileWriter* writer = Writer(scene); writer && !path.empty()) writer->Wait(path);
}

void ReportSaveFailure(rt::Scene& scene, const std::string& why) {
    scene.log().Error("The game could not be saved: " + why);
    if (auto* tutorials = scene.FindObjectOfType<TutorialRequests>(true)) tutorials->ShowTutorial("saving");
    if (auto* analytics = GameAnalytics::Instance(scene)) analytics->SaveError();
}

} // namespace

std::string SaveLoad::RecordJson(rt::Scene& scene) {
    SaveValues values;
    values.Save(scene);
    return rt::serial::ToJson(values);
}

bool SaveLoad::ParseRecord(std::string_view text, std::size_t mapTiles, SaveValues& values, std::string& problem) {
    // The record is read straight from the parser's document, kept from load to load: a late
    // game's takes megabytes, which a fresh one would take from the system page by page.
    thread_local rt::serial::JsonDocument document;
    if (!document.Parse(text)) {
        problem = document.error();
        return false;
    }
    const rt::serial::JsonView root = document.root();
    if (!root.IsObject()) {
        problem = "the text is not a JSON object";
        return false;
    }
    problem = Unplayable(root);
    if (problem.empty()) problem = SaveInvariants::ShapeProblem(root);
    if (!problem.empty()) return false;
    rt::serial::ReadValue(root, values);
    problem = TooFewTiles(values, mapTiles);
    if (problem.empty()) problem = SaveInvariants::Problem(values);
    return problem.empty();
}

std::size_t SaveLoad::MapTiles(rt::Scene& scene) {
    const GridBuilder* grid = GridBuilder::instance(scene);
    if (!grid || grid->rows <= 0 || grid->cols <= 0) return 0;
    return static_cast<std::size_t>(grid->rows) * static_cast<std::size_t>(grid->cols);
}

void SaveLoad::Save(rt::Scene& scene) {
    const fs::path path = SavePath(scene, Names::CurrentSaveName);
    if (path.empty()) return ReportSaveFailure(scene, "there is no data folder");
    // The record is a copy of the game's state: the writer makes its text while play goes on.
    SaveValues values;
    values.Save(scene);
    rt::FileWriter::Run(
        Writer(scene), path, [path, values = std::move(values)] { return WriteSave(path, values); },
        [&scene](const Written& written) {
            if (!written.backupProblem.empty()) scene.log().Warning("No backup of the save is kept: " + written.backupProblem);
            NoteChanged(scene); // the backup changed even when the save failed
            if (!written.file) ReportSaveFailure(scene, written.file.error);
        });
}

bool SaveLoad::Load(rt::Scene& scene) {
    WaitForWrites(scene);
    Newest newest = ReadNewest(scene);
    if (newest.values) newest.values->ApplyValues(scene);
    else if (newest.legacy) newest.legacy->MigrateValues(scene);
    return newest.values || newest.legacy;
}

void SaveLoad::DeleteFile(rt::Scene& scene) {
    WaitForWrites(scene);
    for (const std::string& name : {std::string(Names::CurrentSaveName), std::string(Names::OldSaveName), BackupName()}) {
        const fs::path path = SavePath(scene, name);
        std::error_code ec;
        if (!path.empty()) fs::remove(path, ec);
        if (ec) scene.log().Exception("Delete file exception");
    }
    NoteChanged(scene);
}

std::string_view SaveLoad::CheckSaves(rt::Scene& scene) {
    WaitForWrites(scene);
    const Newest newest = ReadNewest(scene);
    if (!newest.damaged) return {};
    return newest.values || newest.legacy ? kNoticeBackup : kNoticeDamaged;
}

fs::path SaveLoad::SavePath(rt::Scene& scene, std::string_view fileName) {
    const auto* folder = scene.Service<rt::DataFolder>();
    if (!folder || folder->path().empty()) return {};
    return folder->File(fileName);
}

bool SaveLoad::AnySaveExists(rt::Scene& scene) {
    WaitForWrites(scene);
    for (const std::string& name : {std::string(Names::CurrentSaveName), BackupName(), std::string(Names::OldSaveName)}) {
        const auto path = SavePath(scene, name);
        std::error_code error;
        if (!path.empty() && fs::is_regular_file(path, error)) return true;
    }
    return false;
}

} // namespace myrmica
