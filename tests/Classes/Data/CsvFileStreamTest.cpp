// The table reader: line ends, header rules, cell conversion, and the shipped tables.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Data/BackgroundData.h"
#include "Data/BallData.h"
#include "Data/CountryInfo.h"
#include "Data/CsvFileStream.h"
#include "Data/RobotInfo.h"
#include "Data/RoomInfo.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

// Writes `bytes` to a temporary file and reads it as the RoomInfo table.
std::vector<RoomInfo*> loadRooms(const std::string& bytes) {
    // In this test program's own data folder: ctest runs test programs side by side.
    const std::string path = frond::FileUtils::getInstance()->getWritablePath() + "csv-test.csv";
    {
        // The inner block closes the file before it is read; without it the last bytes might still
        // sit in the stream's buffer.
        std::ofstream file(path, std::ios::binary);
        file << bytes;
    }
    CsvFileStream* tables = CsvFileStream::getInstance();
    EXPECT_TRUE(tables->ReadCsvData<RoomInfo>(path));
    // Removed before the records are handed out, so they cannot depend on the file still being
    // there.
    std::filesystem::remove(path);
    // The pointers lead into the reader's own table, which the next load of RoomInfo fills anew,
    // so use them before calling loadRooms again.
    return tables->getRecords<RoomInfo>();
}

TEST(CsvFileStreamTest, SplitKeepsEmptyPiecesButAddsNoneAtTheEnd) {
    struct Case { std::string text; std::vector<std::string> pieces; };
    // Each separator ends one piece and starts another, so n separators give n + 1 pieces: "a;b;"
    // has two and gives "a", "b" and an empty one, while an empty text gives a single empty piece.
    const Case cases[] = {
        {"a;b", {"a", "b"}},   {"a;;b", {"a", "", "b"}}, {"a;b;", {"a", "b", ""}},
        {"", {""}},            {";", {"", ""}},          {"abc", {"abc"}},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvFileStream::splitString(c.text, ";"), c.pieces) << "'" << c.text << "'";
    // A separator of two characters is matched as a whole. Taken as two separate ones, CR and LF
    // would leave an empty piece between "x" and "y".
    EXPECT_EQ(CsvFileStream::splitString("x\r\ny", "\r\n"), (std::vector<std::string>{"x", "y"}));
}

TEST(CsvFileStreamTest, LineEnds) {
    const std::string header = "id;playerCount;index;cost;add";
    struct Case { std::string bytes; std::size_t records; const char* what; };
    const Case cases[] = {
        {header + "\r\n1;2;1;100;180\r\n2;4;1;250;700", 2, "CR LF"},
        {header + "\r1;2;1;100;180\r2;4;1;250;700", 2, "CR only"},
        {header + "\n1;2;1;100;180\n2;4;1;250;700", 0, "LF only: one long header line"},
        {header + "\r\n1;2;1;100;180\r\n2;4;1;250;700\r\n", 3, "a trailing line end adds an empty record"},
        {header, 0, "header only"},
        {"", 0, "empty file"},
    };
    // All cases fill the same table, so a count of 0 right after a count of 2 or 3 also shows that
    // a load drops the earlier records.
    for (const Case& c : cases) {
        const std::vector<RoomInfo*> rooms = loadRooms(c.bytes);
        ASSERT_EQ(rooms.size(), c.records) << c.what;
        if (c.records >= 2) {
            EXPECT_EQ(rooms[0]->getCost(), 100) << c.what;
            EXPECT_EQ(rooms[1]->getPlayerCount(), 4) << c.what;
            EXPECT_EQ(rooms[1]->getAdd(), 700) << c.what;
        }
        // The empty text after the last line end becomes a record whose fields all read 0, so code
        // that walks a table can meet an id of 0.
        if (c.records == 3) {
            const RoomInfo* empty = rooms[2];
            EXPECT_EQ(empty->getId(), 0);
            EXPECT_EQ(empty->getPlayerCount(), 0);
            EXPECT_EQ(empty->getCost(), 0);
        }
    }
}

TEST(CsvFileStreamTest, AByteOrderMarkHidesTheFirstColumn) {
    // The three mark bytes stick to the first column name, so the cell 5 finds no field and the id
    // stays 0. The escape stops before "id" because i is no hex digit; a name starting with a to f
    // would be swallowed by it.
    const std::vector<RoomInfo*> rooms = loadRooms("\xEF\xBB\xBFid;playerCount;index;cost;add\r\n5;2;1;100;180");
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0]->getId(), 0) << "the column is named BOM + id";
    EXPECT_EQ(rooms[0]->getCost(), 100);
}

TEST(CsvFileStreamTest, ShortLongAndDuplicateColumns) {
    const std::vector<RoomInfo*> rooms = loadRooms(
        "id;playerCount;index;cost;add;cost\r\n"
        "1;2\r\n"                     // fewer cells than columns
        "2;2;1;100;180;900;extra\r\n"  // the later "cost" wins; the extra cell is ignored
        "3;4;1;50");
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms[0]->getPlayerCount(), 2);
    EXPECT_EQ(rooms[0]->getIndex(), 0);
    EXPECT_EQ(rooms[0]->getAdd(), 0);
    EXPECT_EQ(rooms[1]->getCost(), 900);
    EXPECT_EQ(rooms[1]->getAdd(), 180);
    // This row ends at the first "cost" column. The missing cell of the second one does not reset
    // the value, so 50 stays.
    EXPECT_EQ(rooms[2]->getCost(), 50);
}

TEST(CsvFileStreamTest, CellsConvertLikeAtoiAndTextsStayAsWritten) {
    struct Case { const char* cell; int value; };
    // Leading spaces and a sign are taken, and reading stops at the first character that is no
    // digit: "12x" gives 12, "x12" gives 0. 99999999999 does not fit an int and must come out as
    // the largest one, which the standard does not promise for atoi itself.
    for (const Case& c : {Case{" 12", 12}, Case{"12x", 12}, Case{"x12", 0}, Case{"", 0}, Case{"-7", -7},
                          Case{"+3", 3}, Case{"99999999999", 2147483647}}) {
        const std::vector<RoomInfo*> rooms = loadRooms(std::string("id;cost\r\n1;") + c.cell);
        ASSERT_EQ(rooms.size(), 1u);
        EXPECT_EQ(rooms[0]->getCost(), c.value) << "'" << c.cell << "'";
    }

    CsvFileStream* tables = CsvFileStream::getInstance();
    // Takes the table's contents directly, not a path, so no file is needed.
    tables->loadTableText<CountryInfo>("id;name;countryId\r\n3; \"Côte d'Ivoire\" ;9");
    const std::vector<CountryInfo*> countries = tables->getRecords<CountryInfo>();
    ASSERT_EQ(countries.size(), 1u);
    EXPECT_EQ(countries[0]->getName(), " \"Côte d'Ivoire\" ") << "quotes and spaces are kept";
    EXPECT_EQ(countries[0]->getCountryId(), 9);
}

TEST(CsvFileStreamTest, UnknownTablesAreEmptyAndMissingFilesLoadEmpty) {
    CsvFileStream* tables = CsvFileStream::getInstance();
    EXPECT_TRUE(tables->getData("NoSuchTable").empty());
    // Created only now, so it covers the load of the missing file and not the lookup above.
    testing_support::LogCapture log;
    // The result is true even with no file, so a caller cannot tell a missing table by it; the log
    // line and the empty table are the signs. This also leaves the robots empty until the tables
    // are loaded again.
    EXPECT_TRUE(tables->ReadCsvData<RobotInfo>("data/NoSuchTable.csv"));
    EXPECT_TRUE(tables->getData(RobotInfo::kTableName).empty());
    EXPECT_TRUE(log.contains("NoSuchTable.csv")) << "the reader names the missing file";
}

// Tables that are not what a table should be: one line naming the file, and the table
// is still loaded as the rules say (missing cells read as 0 or empty).
struct BrokenTable {
    // Also becomes the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    std::string bytes;
    // Part of the expected log line; an empty text means that nothing may be logged.
    const char* problem;
};

const BrokenTable kBrokenTables[] = {
    {"garbage", std::string("\x89\x00\xff\xfe binary\r\x01\x02", 14), "not UTF-8 text"},
    {"cutShort", "id;playerCount;index;cost;add\r1;2;1;100;180\r2;2;2;50", "1 row with fewer cells than the header (5)"},
    {"cutInTheHeader", "id;playerCo", ""},
    {"noIdColumn", "\xEF\xBB\xBFid;playerCount\r1;2", "the header has no \"id\" column"},
    {"endsWithALineEnd", "id;playerCount\r1;2\r", "1 row with fewer cells than the header (2), the first on line 3"},
};

class BrokenTableTest : public testing::TestWithParam<BrokenTable> {};

TEST_P(BrokenTableTest, LogsOneLineNamingItAndLoadsWhatIsThere) {
    const BrokenTable& c = GetParam();
    testing_support::LogCapture log;
    loadRooms(c.bytes);
    if (*c.problem == '\0') {
        EXPECT_TRUE(log.errors().empty()) << testing::PrintToString(log.errors());
    } else {
        // Exactly one line, however many things are wrong with the table; the ASSERT also protects
        // the index 0 used below.
        ASSERT_EQ(log.errors().size(), 1u) << testing::PrintToString(log.errors());
        EXPECT_NE(log.errors()[0].find("csv-test.csv: "), std::string::npos) << log.errors()[0];
        EXPECT_NE(log.errors()[0].find(c.problem), std::string::npos) << log.errors()[0];
    }
    // Puts the shipped tables back, since the reader is shared and a later test would otherwise
    // find the broken rooms.
    CsvFileStream::getInstance()->init();
}

INSTANTIATE_TEST_SUITE_P(Tables, BrokenTableTest, testing::ValuesIn(kBrokenTables),
                         [](const auto& p) { return std::string(p.param.what); });

TEST(CsvFileStreamTest, TheShippedTablesLoadWithoutAWord) {
    testing_support::LogCapture log;
    CsvFileStream::getInstance()->init();
    EXPECT_TRUE(log.errors().empty()) << testing::PrintToString(log.errors());
}

// The shipped tables: every rule the game relies on, checked on the files themselves.
TEST(CsvFileStreamTest, TheShippedTablesFitTheGame) {
    CsvFileStream* tables = CsvFileStream::getInstance();
    const auto before = std::filesystem::last_write_time(std::string(BRACKENFOLD_TEST_ASSETS) + "/data/BallInfo.csv");
    tables->init();
    EXPECT_EQ(std::filesystem::last_write_time(std::string(BRACKENFOLD_TEST_ASSETS) + "/data/BallInfo.csv"), before)
        << "loading never writes the asset files";

    const auto countries = tables->getRecords<CountryInfo>();
    const auto balls = tables->getRecords<BallData>();
    const auto themes = tables->getRecords<BackgroundData>();
    const auto robots = tables->getRecords<RobotInfo>();
    const auto rooms = tables->getRecords<RoomInfo>();
    EXPECT_GE(countries.size(), 40u);
    EXPECT_GE(themes.size(), 4u);
    EXPECT_GE(robots.size(), 60u);

    // Gathered here for the robots further down, whose country ids must be among these.
    std::set<int> flags;
    for (const CountryInfo* c : countries) {
        EXPECT_NE(c->getId(), 0);
        EXPECT_FALSE(c->getName().empty()) << c->getId();
        flags.insert(c->getCountryId());
    }
    std::set<int> themeIds;
    for (const BackgroundData* t : themes) themeIds.insert(t->getId());
    // An ASSERT because front() on an empty vector is undefined.
    ASSERT_FALSE(themes.empty());
    EXPECT_EQ(themes.front()->getId(), 1);
    EXPECT_EQ(themes.front()->getUnlockNum(), 0) << "the first theme is owned from the start";

    // Skins: every set belongs to a theme, indices count 1, 2, … with the set's rows together.
    int lastType = 0, expectedIndex = 1;
    std::set<int> typesDone;
    for (const BallData* b : balls) {
        EXPECT_TRUE(themeIds.contains(b->getBallType())) << "skin " << b->getId();
        // A change of type starts a new set. Types 1, 1, 2, 2 need the indices 1, 2, 1, 2; if type
        // 1 came up again after that, it would already be in typesDone and be reported as split.
        if (b->getBallType() != lastType) {
            EXPECT_FALSE(typesDone.contains(b->getBallType())) << "the rows of set " << b->getBallType() << " are apart";
            typesDone.insert(lastType = b->getBallType());
            expectedIndex = 1;
        }
        // The expected number moves on whether or not the row matches, so indices 1, 2, 4 fail at
        // the third row, where 3 is due.
        EXPECT_EQ(b->getIndex(), expectedIndex++) << "skin " << b->getId();
        EXPECT_FALSE(b->getBallName().empty());
    }
    // Equality works in both directions: a theme without skins fails here, as does a skin set
    // without a theme.
    EXPECT_EQ(typesDone, themeIds) << "every theme has a skin set";

    for (const RobotInfo* r : robots) {
        EXPECT_GE(r->getHead(), 1);
        EXPECT_LE(r->getHead(), 9);
        EXPECT_TRUE(flags.contains(r->getCountryId())) << r->getName();
    }
    for (int players : {2, 4}) {
        for (int level = 1; level <= 4; ++level) {
            bool found = false;
            // One matching row is enough and its place in the table does not matter, but all eight
            // pairs of player count and level must be there.
            for (const RoomInfo* room : rooms) found |= room->getPlayerCount() == players && room->getIndex() == level;
            EXPECT_TRUE(found) << players << " players, level " << level;
        }
    }
}

}  // namespace
