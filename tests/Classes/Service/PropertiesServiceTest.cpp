// The properties reader: line rules, comments, duplicates, numbers, the length limit
// and the shipped file.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Service/PropertiesService.h"
#include "engine/storage/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

// Checks the properties parser on a fixture file and on texts built in place, then the shared
// service that answers from the shipped file. parseText turns a text into a map from key to value,
// with no numeric conversion; that happens in the service's integer lookup. The lookups also
// define what a missing key or a value that is not a number yields: an empty text, or 0.
std::map<std::string, std::string> parseFixture(const std::string& name) {
    const std::string path = std::string(BRACKENFOLD_TEST_FIXTURES) + "/properties/" + name;
    return PropertiesService::parseText(frond::FileUtils::getInstance()->getStringFromFile(path));
}

TEST(PropertiesServiceTest, LineRules) {
    const auto properties = parseFixture("edge_cases.properties");
    struct Case { const char* key; const char* value; const char* what; };
    const Case cases[] = {
        {"useEncImage", "1", "a trailing comment is cut"},
        {"url", "http://host/a?b=c=d", "later '=' belong to the value"},
        {"key ", "spaced", "a space before '=' stays in the key"},
        {"key", "plain", "the first line of a key wins"},
        {"flag", "", "a line without '=' is a key with an empty value"},
        {"  lead", " value ", "spaces stay as written"},
        {"hash", "", "'#' in the key part ends the line"},
        {"", "", "a comment line gives the empty key first"},
    };
    for (const Case& c : cases) {
        const auto it = properties.find(c.key);
        // Fatal, because the next line reads through the iterator.
        ASSERT_NE(it, properties.end()) << c.what;
        EXPECT_EQ(it->second, c.value) << c.what;
    }
    // The eight keys above plus "count" and "word", which the last test reads from the same
    // fixture.
    EXPECT_EQ(properties.size(), 10u) << "empty lines give nothing";
}

TEST(PropertiesServiceTest, TextEndsAtZeroByteAndAtTheLengthLimit) {
    // The explicit length of 14 carries the text past its zero byte; built without it, the string
    // would end after "b=2".
    const std::string withZero("a=1\r\nb=2\0c=3\r\n", 14);
    const auto cut = PropertiesService::parseText(withZero);
    EXPECT_TRUE(cut.contains("b"));
    EXPECT_FALSE(cut.contains("c"));

    std::string longText = "first=1\n";
    while (longText.size() < PropertiesService::kMaxTextLength - 6) longText += "#pad\n";
    // The loop adds five characters at a time and can overshoot, so the text is cut to exactly six
    // below the limit. The newline then sits at limit - 6, "last" fills the next four places, "="
    // is at limit - 1 and "2" falls on the limit itself, outside the text that is read.
    longText.resize(PropertiesService::kMaxTextLength - 6, '#');
    longText += "\nlast=2\nafter=3\n";  // "last" straddles the limit
    testing_support::LogCapture log;
    const auto limited = PropertiesService::parseText(longText);
    EXPECT_EQ(limited.at("first"), "1");
    ASSERT_TRUE(limited.contains("last"));
    EXPECT_EQ(limited.at("last"), "") << "cut at character 10,239";
    EXPECT_FALSE(limited.contains("after"));
    // One error for the whole overlong text, not one per line lost.
    EXPECT_EQ(log.errors().size(), 1u);

    EXPECT_TRUE(PropertiesService::parseText("").empty());
    // Carriage returns and newlines in any mix give no entries, not even one with an empty key.
    EXPECT_TRUE(PropertiesService::parseText("\r\n\n\r").empty());
}

TEST(PropertiesServiceTest, TheShippedFile) {
    PropertiesService* properties = PropertiesService::getInstance();
    EXPECT_EQ(properties->getIntDataForKey("useEncImage"), 0);
    EXPECT_EQ(properties->getIntDataForKey("debug"), 0);
    EXPECT_FALSE(properties->getDataForKey("logos").empty());
}

TEST(PropertiesServiceTest, NumbersAndMissingKeys) {
    const auto properties = parseFixture("edge_cases.properties");
    EXPECT_EQ(properties.at("count"), "12abc");
    EXPECT_EQ(properties.at("word"), "abc");

    PropertiesService* service = PropertiesService::getInstance();
    testing_support::LogCapture log;
    EXPECT_EQ(service->getDataForKey("noSuchKey"), "");
    // The second lookup of the same key adds no second report. The count below therefore needs a
    // key that no earlier test in this program has asked for.
    EXPECT_EQ(service->getIntDataForKey("noSuchKey"), 0);
    EXPECT_EQ(log.count("noSuchKey"), 1) << "reported once per key";
    EXPECT_EQ(service->getIntDataForKey("logos"), 0) << "a value that is not a number";
}

}  // namespace
