// Trimming, splitting, short numbers, gzip packing and the limits of unpacking.

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "Util/IconvConvert.h"
#include "Util/StringUtil.h"
#include "support/EngineFixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Compares the text helpers with fixed examples and the unpacker with streams made directly by
// zlib, so packing and unpacking are not tested only against each other. A test packs a text with
// a chosen header, feeds the bytes back through the small wrapper and compares the result with the
// original or a prefix of it. The limit tests build data that crosses one limit at a time, and the
// failure tests also count the log lines.
const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// zlib's own packing, with the given window bits (15 zlib, 31 gzip, −15 raw).
std::string pack(const std::string& text, int windowBits) {
    // Zeroed fields leave the allocator pointers null, which makes zlib use its own allocator.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The buffer has to hold the complete stream, because deflate is called just once, with
    // Z_FINISH. The bound depends on the settings, so it is asked for after deflateInit2.
    std::string out(deflateBound(&stream, text.size()) + 64, '\0');
    stream.next_in = const_cast<unsigned char*>(bytesOf(text));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<unsigned char*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer to the bytes really written; the unused zeros would otherwise count as part
    // of the stream.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Passes the length along with the pointer, since packed data may contain zero bytes.
std::string ungzip(const std::string& data) { return StringUtil::ungzip(bytesOf(data), data.size()); }

TEST(StringUtilTest, TrimRemovesOnlySpaces) {
    struct Case { std::string in, out; };
    // Each case is a copy, because trim changes its argument. The tab survives in "\tx ": only
    // spaces are removed.
    for (Case c : {Case{"  ab c  ", "ab c"}, Case{"   ", ""}, Case{"", ""}, Case{"\tx ", "\tx"}, Case{"x", "x"}}) {
        const std::string expected = c.out;
        EXPECT_EQ(StringUtil::trim(c.in), expected);
        EXPECT_EQ(c.in, expected) << "trimmed in place";
    }
    // The other trim function also removes tabs, line ends, form feeds and vertical tabs.
    EXPECT_EQ(IconvConvert::Trim(" \f\n\t\r\vab c\r\n"), "ab c");
}

TEST(StringUtilTest, SplitSkipsEmptyPieces) {
    struct Case { std::string text, separator; std::vector<std::string> pieces; };
    const Case cases[] = {
        {"a,,b", ",", {"a", "b"}},
        {",a,b,", ",", {"a", "b"}},
        {"Logo.png,1.5", ",", {"Logo.png", "1.5"}},
        {"a::b::", "::", {"a", "b"}},
        {"abc", "", {}},
        {"", ",", {}},
    };
    for (const Case& c : cases) {
        // The entry already in the list shows that pieces are appended and that the list is not
        // cleared, not even when the separator or the text is empty.
        std::vector<std::string> out{"kept"};
        StringUtil::splitString(c.text, c.separator, out);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << "'" << c.text << "' at '" << c.separator << "'";
    }
}

TEST(StringUtilTest, WrapReplacesOneCharacter) {
    EXPECT_EQ(StringUtil::wrapString("a_b_c", "_", "\n"), "a\nb\nc");
    EXPECT_EQ(StringUtil::wrapString("a_b", "_", ""), "ab");
    EXPECT_EQ(StringUtil::wrapString("a_b", "ab", "x"), "a_b") << "not a one-character text";
}

TEST(StringUtilTest, ShortNumbers) {
    struct Case { long long value; char mark; const char* text; };
    // Values below 100000000 are shown in units of 10000, larger ones in units of 100000000, with
    // three digits and the given mark. So 123456 is 12.3456 and becomes "12,3", and 250000000
    // becomes "2.50". With three or more whole digits the mark is dropped: 1234567 gives "123" and
    // 99990000 gives "9999".
    const Case cases[] = {
        {123456, ',', "12,3"}, {5000, '.', "0.50"}, {99990000, ',', "9999"}, {250000000, '.', "2.50"},
        {1234567890, ',', "12,3"}, {100000, ',', "10,0"}, {1234567, ',', "123"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::getSubString(0, 0, c.value, c.mark), c.text) << c.value;
}

TEST(StringUtilTest, UngzipReadsZlibAndGzipAndPassesJsonThrough) {
    const std::string text = "{\"id\":7,\"name\":\"pawn\"} and more text for the packer";
    EXPECT_EQ(ungzip(pack(text, 15)), text) << "zlib header";
    EXPECT_EQ(ungzip(pack(text, 31)), text) << "gzip header";
    EXPECT_EQ(ungzip(text), text) << "plain JSON";
    // The length is needed: without it the string would already end at the zero byte, and the test
    // would pack only "ab".
    const std::string withZero("ab\0cd", 5);
    EXPECT_EQ(ungzip(pack(withZero, 31)), "ab") << "text ends at the first zero byte";
}

TEST(StringUtilTest, GzcompressRoundTrips) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "row " + std::to_string(i) + ";";
    const std::string packed = StringUtil::gzcompress(bytesOf(text), text.size());
    // Makes sure there are bytes to look at before the first two are read by index.
    ASSERT_GT(packed.size(), 10u);
    EXPECT_LT(packed.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f) << "gzip magic";
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
    EXPECT_EQ(ungzip(packed), text);
}

// One repeated letter packs very small, so a short input can ask for three times the allowed
// output. The result has to be cut at the limit, not refused.
TEST(StringUtilTest, UngzipStopsAtItsOutputLimit) {
    const std::string big(StringUtil::kGzipOutputLimit * 3, 'x');
    const std::string packed = pack(big, 31);
    // Rules out the input limit as the reason for the cut.
    ASSERT_LT(packed.size(), StringUtil::kGzipInputLimit);
    const std::string out = ungzip(packed);
    EXPECT_EQ(out.size(), StringUtil::kGzipOutputLimit);
    EXPECT_EQ(out, big.substr(0, StringUtil::kGzipOutputLimit));
}

TEST(StringUtilTest, UngzipStopsAtItsInputLimit) {
    // Barely compressible bytes: the packed stream is longer than the input limit.
    std::string noise;
    // A fixed start value and wrapping unsigned arithmetic give the same letters on every run, so
    // the packed size does not vary.
    unsigned state = 1;
    for (int i = 0; i < 40000; ++i) {
        state = state * 1103515245u + 12345u;
        noise += static_cast<char>('a' + (state >> 16) % 26);
    }
    const std::string packed = pack(noise, 15);
    ASSERT_GT(packed.size(), StringUtil::kGzipInputLimit);
    const std::string out = ungzip(packed);
    // How much text comes out depends on where the packed stream is cut, so the test asks only for
    // a non-empty, shorter prefix.
    EXPECT_GT(out.size(), 0u);
    EXPECT_LT(out.size(), noise.size());
    EXPECT_EQ(out, noise.substr(0, out.size())) << "a prefix of the packed text";
}

TEST(StringUtilTest, BrokenPayloadsGiveEmptyTextAndOneLine) {
    const std::string good = pack("some text that is long enough to be cut", 31);
    struct Case { std::string data; const char* line; const char* what; };
    // In zlib, -5 is Z_BUF_ERROR, given when the input runs out before the stream ends, and -3 is
    // Z_DATA_ERROR, given for bytes that are no valid stream. The bad block case has a proper gzip
    // header followed by invalid data, and only the start of its log line is checked.
    const Case cases[] = {
        {good.substr(0, good.size() / 2), "inflate error:-5", "truncated"},
        {"not packed at all", "inflate error:-3", "no header"},
        {"", "inflate error:-5", "empty"},
        {std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xff\xff", 12), "inflate error:", "bad block"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        EXPECT_EQ(ungzip(c.data), "") << c.what;
        EXPECT_EQ(log.count(c.line), 1) << c.what;
    }
    testing_support::LogCapture log;
    // A null pointer has to give empty text even though the length claims 100 bytes.
    EXPECT_EQ(StringUtil::ungzip(nullptr, 100), "");
}

}  // namespace
