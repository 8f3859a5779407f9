// Loading all five data tables (read, parse, build the records), as the start screen
// does once at start-up. Goal: under 1 ms for the shipped tables.

#include <benchmark/benchmark.h>

#include "Data/CsvFileStream.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace {

void BM_LoadAllTables(benchmark::State& state) {
    frond::FileUtils::getInstance()->setAssetRoot(BRACKENFOLD_ASSET_DIR);
    CsvFileStream* tables = CsvFileStream::getInstance();
    std::size_t records = 0;
    for (auto _ : state) {
        tables->init();
        records = 0;
        for (const char* name : {"CountryInfo", "BallData", "BackgroundData", "RobotInfo", "RoomInfo"}) {
            records += tables->getData(name).size();
        }
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

// The parsing alone, on text already in memory: what is left when the files are cached.
void BM_ParseRobotTable(benchmark::State& state) {
    frond::FileUtils::getInstance()->setAssetRoot(BRACKENFOLD_ASSET_DIR);
    const std::string text = frond::FileUtils::getInstance()->getStringFromFile("data/RobotInfo.csv");
    for (auto _ : state) benchmark::DoNotOptimize(CsvFileStream::parseRows(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseRobotTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
