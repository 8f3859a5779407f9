// GBK ⇄ UTF-8 through iconv: real conversions, and refusals of text that is not valid.

#include <gtest/gtest.h>

#include <string>

#include "Util/IconvConvert.h"
#include "support/EngineFixture.h"

namespace {

// "中文" (Chinese text) in both encodings.
const std::string kUtf8 = "\xe4\xb8\xad\xe6\x96\x87 ok";
// Two bytes for each Chinese character here against three in UTF-8; the ASCII tail is the same in
// both.
const std::string kGbk = "\xd6\xd0\xce\xc4 ok";

TEST(IconvConvertTest, ConvertsBetweenGbkAndUtf8) {
    EXPECT_EQ(IconvConvert::GBKToUTF8(kGbk), kUtf8);
    EXPECT_EQ(IconvConvert::UTF8ToGBK(kUtf8), kGbk);
    EXPECT_EQ(IconvConvert::GBKToUTF8(""), "");
    // 2000 copies of 9 bytes make 18000 bytes, so the converter has to cope with output far longer
    // than a short label, in both directions.
    std::string longText;
    for (int i = 0; i < 2000; ++i) longText += kUtf8;
    EXPECT_EQ(IconvConvert::GBKToUTF8(IconvConvert::UTF8ToGBK(longText)), longText);
}

TEST(IconvConvertTest, RefusesWhatCannotBeConverted) {
    struct Case { std::string from, to, input; const char* what; };
    const Case cases[] = {
        {"UTF-8", "GBK", "\xff\xfe", "not UTF-8"},
        {"UTF-8", "GBK", "\xe4\xb8", "cut inside a character"},
        {"UTF-8", "GBK", "\xf0\x9f\x8e\xb2", "a character GBK does not have"},
        {"NO-SUCH-SET", "UTF-8", "abc", "unknown character set"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one error belongs to this conversion alone.
        testing_support::LogCapture log;
        // Starts with old text to show that a failed conversion empties the output rather than
        // leaving it as it was.
        std::string out = "stale";
        EXPECT_FALSE(IconvConvert::CharsetConvert(c.from, c.to, c.input, out)) << c.what;
        EXPECT_EQ(out, "") << c.what;
        EXPECT_EQ(log.errors().size(), 1u) << c.what;
    }
    EXPECT_EQ(IconvConvert::transCoindg("same"), "same");
}

}  // namespace
