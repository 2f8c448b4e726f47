// Saving and loading the late game of LateGame.h (year 10, every tile explored, 1,000 ants,
// 20 rooms), each beside the fastest raw work of the JSON libraries on the same bytes, in the
// same run: the raw write of the record's document (RapidJSON's writer, simdjson's
// serializer), and the raw parse of its text (RapidJSON's, simdjson's DOM). Times are CPU
// time; the counters give the medians, the faster library's and our ratio to it (x_raw).
// SaveLateGame/part:
//   0  the record to its text, wherever it is made (the file writer's thread makes it);
//   1  the save as the game's thread pays for it: the copy of the record, handed to the writer;
//   2  the whole save, every thread's CPU: the record, its text, the backup, the file, its
//      flush to the disk and the rename.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LateGame.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "runtime/FileWriter.h"

namespace {

using namespace benchsupport;

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The faster of the libraries' raw writes of the document of `text`, one run each.
struct RawWrites {
    explicit RawWrites(const std::string& text) : padded(text) {
        document.Parse(text.data(), text.size());
        if (parser.parse(padded).get(root)) root = {};
    }
    double Seconds() {
        double start = ThreadSeconds();
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> raw(buffer);
        document.Accept(raw);
        benchmark::DoNotOptimize(buffer.GetString());
        const double rapid = ThreadSeconds() - start;
        start = ThreadSeconds();
        benchmark::DoNotOptimize(simdjson::to_string(root));
        const double simd = ThreadSeconds() - start;
        rapids.push_back(rapid);
        simds.push_back(simd);
        return std::min(rapid, simd);
    }
    rapidjson::Document document;
    simdjson::padded_string padded;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    std::vector<double> rapids, simds;
};

void SaveLateGame(benchmark::State& state) {
    LateGame game({}, "myrmica-bench-save");
    rt::Scene& scene = game.scene();
    rt::FileWriter& writer = *scene.Service<rt::FileWriter>();
    const int part = static_cast<int>(state.range(0));
    const std::string text = SaveLoad::RecordJson(scene);
    RawWrites raw(text);
    std::vector<double> saves, raws;
    for (auto _ : state) {
        double spent = 0.0;
        if (part == 0) {
            const double start = ThreadSeconds();
            benchmark::DoNotOptimize(SaveLoad::RecordJson(scene));
            spent = ThreadSeconds() - start;
        } else if (part == 1) {
            const double start = ThreadSeconds();
            SaveLoad::Save(scene);
            spent = ThreadSeconds() - start;
            writer.Finish();
        } else {
            const double start = ProcessSeconds();
            SaveLoad::Save(scene);
            writer.Finish();
            spent = ProcessSeconds() - start;
        }
        state.SetIterationTime(spent);
        saves.push_back(spent);
        raws.push_back(raw.Seconds());
    }
    state.counters["save_us"] = Median(saves) * 1e6;
    state.counters["rapidjson_write_us"] = Median(raw.rapids) * 1e6;
    state.counters["simdjson_write_us"] = Median(raw.simds) * 1e6;
    state.counters["x_raw"] = Median(saves) / Median(raws);
    state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(SaveLateGame)->ArgName("part")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// The save's text into the game's record (the parse, the reading rules, the checks), beside
// the libraries' raw parse of the same text.
void ReadLateGame(benchmark::State& state) {
    LateGame game({}, "myrmica-bench-read");
    const std::string text = SaveLoad::RecordJson(game.scene());
    const std::size_t tiles = SaveLoad::MapTiles(game.scene());
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(text);
    std::vector<double> reads, raws, rapids, simds;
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
        const double rapid = ThreadSeconds() - start;
        start = ThreadSeconds();
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(padded).get(root));
        const double simd = ThreadSeconds() - start;
        rapids.push_back(rapid);
        simds.push_back(simd);
        raws.push_back(std::min(rapid, simd));
    }
    state.counters["read_us"] = Median(reads) * 1e6;
    state.counters["rapidjson_parse_us"] = Median(rapids) * 1e6;
    state.counters["simdjson_parse_us"] = Median(simds) * 1e6;
    state.counters["x_raw"] = Median(reads) / Median(raws);
}
BENCHMARK(ReadLateGame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
