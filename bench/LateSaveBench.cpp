// Saving and loading the late game of LateGame.h (year 10, every tile explored, 1,000 ants,
// 20 rooms), each beside the JSON library's raw work on the same bytes in the same run: the
// raw write of the record's document, and the raw parse of its text. Times are CPU time of
// the game's thread; the counters give the medians and their ratios (x_raw). The save is the
// whole end-of-turn save on the main thread: the record, its text, the backup, the file, its
// flush to the disk and the rename; whole_save:0 is the record to text alone.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <vector>

#include "LateGame.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"

namespace {

using namespace benchsupport;

void SaveLateGame(benchmark::State& state) {
    LateGame game({}, "myrmica-bench-save");
    const bool wholeSave = state.range(0) != 0;
    const std::string text = SaveLoad::RecordJson(game.scene());
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    std::vector<double> saves, raws;
    for (auto _ : state) {
        double start = ThreadSeconds();
        if (wholeSave) SaveLoad::Save(game.scene());
        else benchmark::DoNotOptimize(SaveLoad::RecordJson(game.scene()));
        const double save = ThreadSeconds() - start;
        state.SetIterationTime(save);
        saves.push_back(save);
        start = ThreadSeconds();
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> raw(buffer);
        document.Accept(raw);
        benchmark::DoNotOptimize(buffer.GetString());
        raws.push_back(ThreadSeconds() - start);
    }
    state.counters["save_us"] = Median(saves) * 1e6;
    state.counters["raw_write_us"] = Median(raws) * 1e6;
    state.counters["x_raw"] = Median(saves) / Median(raws);
    state.counters["file_bytes"] = static_cast<double>(text.size());
}
// whole_save:0 is the record to text alone.
BENCHMARK(SaveLateGame)->ArgName("whole_save")->Arg(0)->Arg(1)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// The save's text into the game's record (the parse, the reading rules, the checks), beside
// the library's raw parse of the same text.
void ReadLateGame(benchmark::State& state) {
    LateGame game({}, "myrmica-bench-read");
    const std::string text = SaveLoad::RecordJson(game.scene());
    const std::size_t tiles = SaveLoad::MapTiles(game.scene());
    std::vector<double> reads, raws;
    std::string problem;
    for (auto _ : state) {
        double start = ThreadSeconds();
        SaveValues values;
        if (!SaveLoad::ParseRecord(text, tiles, values, problem)) state.SkipWithError(problem.c_str());
        const double read = ThreadSeconds() - start;
        state.SetIterationTime(read);
        reads.push_back(read);
        start = ThreadSeconds();
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(document.HasParseError());
        raws.push_back(ThreadSeconds() - start);
    }
    state.counters["read_us"] = Median(reads) * 1e6;
    state.counters["raw_parse_us"] = Median(raws) * 1e6;
    state.counters["x_raw"] = Median(reads) / Median(raws);
}
BENCHMARK(ReadLateGame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
