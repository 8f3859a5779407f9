// Fuzz target: the table reader on any text, building records of one class per input.
// Checks that the record count is the number of CR-separated lines after the header.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Data/BackgroundData.h"
#include "Data/BallData.h"
#include "Data/CountryInfo.h"
#include "Data/CsvFileStream.h"
#include "Data/RobotInfo.h"
#include "Data/RoomInfo.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quiet();
    const std::string text(reinterpret_cast<const char*>(data), size);
    CsvFileStream* tables = CsvFileStream::getInstance();
    // One record class per input, chosen by its length: every class gets its share.
    std::size_t records = 0;
    switch (size % 5) {
        case 0: tables->loadTableText<CountryInfo>(text); records = tables->getRecords<CountryInfo>().size(); break;
        case 1: tables->loadTableText<BallData>(text); records = tables->getRecords<BallData>().size(); break;
        case 2: tables->loadTableText<BackgroundData>(text); records = tables->getRecords<BackgroundData>().size(); break;
        case 3: tables->loadTableText<RobotInfo>(text); records = tables->getRecords<RobotInfo>().size(); break;
        default: tables->loadTableText<RoomInfo>(text); records = tables->getRecords<RoomInfo>().size(); break;
    }
    const std::size_t carriageReturns = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    if (records != carriageReturns) __builtin_trap();
    return 0;
}
