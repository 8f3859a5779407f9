#pragma once
// StringUtil: trimming, splitting, character replacement, short number texts and
// zlib/gzip packing of small payloads.
//
// The gzip operations work on bounded payloads: at most kGzipInputLimit bytes are
// read and at most kGzipOutputLimit bytes are produced, whatever they are fed.

#include <cstddef>
#include <string>
#include <vector>

class StringUtil {
public:
    static constexpr std::size_t kGzipInputLimit = 14600;
    static constexpr std::size_t kGzipOutputLimit = 58400;

    // Removes leading and trailing " " in place; returns the text.
    static std::string& trim(std::string& text);
    // Appends the non-empty pieces between separators to `out`; an empty separator
    // appends nothing.
    static void splitString(const std::string& text, const std::string& separator, std::vector<std::string>& out);
    // Every character equal to the one-character text `what` replaced by `with`; a
    // `what` that is not one character leaves the text as it is.
    static std::string wrapString(const std::string& text, const std::string& what, const std::string& with);
    // A four-character short form of a large number: value / 10^8 from 100,000,000 up,
    // else value / 10^4, with `mark` in place of the decimal point (123456 → "12,3").
    // `a` and `b` are not used.
    static std::string getSubString(int a, int b, long long value, char mark);

    // Inflates a zlib or gzip payload (header detected) of `len` bytes into text, up to
    // the first zero byte. Text starting with "{" is plain JSON and comes back as it is.
    // Input beyond kGzipInputLimit and output beyond kGzipOutputLimit are cut off;
    // broken or truncated data logs "inflate error:%d" and gives "".
    static std::string ungzip(const unsigned char* data, std::size_t len);
    // The gzip-wrapped deflate of the first kGzipInputLimit bytes (at most) of `data`,
    // as bytes; "" (and a log line) on failure.
    static std::string gzcompress(const unsigned char* data, std::size_t len);
};
