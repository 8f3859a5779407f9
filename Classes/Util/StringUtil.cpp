// StringUtil: the gzip pair runs zlib on caller buffers with hard limits, so a hostile
// payload can neither read past its input nor grow past the output buffer.

#include "Util/StringUtil.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

using namespace frond;

namespace {

constexpr int kAutoHeaderWindowBits = 47;  // 15 + 32: zlib or gzip header, detected
constexpr int kGzipWindowBits = 31;        // 15 + 16: gzip wrapper
constexpr int kMemoryLevel = 8;

}  // namespace

std::string& StringUtil::trim(std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return text;
    }
    const std::size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
    return text;
}

void StringUtil::splitString(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    if (separator.empty()) return;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t at = text.find(separator, start);
        const std::size_t end = at == std::string::npos ? text.size() : at;
        if (end > start) out.push_back(text.substr(start, end - start));
        if (at == std::string::npos) break;
        start = at + separator.size();
    }
}

std::string StringUtil::wrapString(const std::string& text, const std::string& what, const std::string& with) {
    if (what.size() != 1) return text;
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c == what[0]) {
            result += with;
        } else {
            result += c;
        }
    }
    return result;
}

std::string StringUtil::getSubString(int a, int b, long long value, char mark) {
    const double scaled = value >= 100000000LL ? static_cast<double>(value) / 1e8 : static_cast<double>(value) / 1e4;
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%f", scaled);
    std::string text(buffer);
    text = text.substr(0, 4);
    if (text.size() == 4 && text[3] == '.') text.resize(3);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text[point] = mark;
    return text;
}

std::string StringUtil::ungzip(const unsigned char* data, std::size_t len) {
    if (data && len > 0 && data[0] == '{') return std::string(reinterpret_cast<const char*>(data), len);

    z_stream stream{};
    int rc = inflateInit2(&stream, kAutoHeaderWindowBits);
    if (rc != Z_OK) {
        log::error("inflateInit2 error:%d", rc);
        return "";
    }
    std::vector<unsigned char> output(kGzipOutputLimit);
    const std::size_t inputLength = data ? std::min(len, kGzipInputLimit) : 0;
    // zlib does not write to the input; its API just lacks the const.
    stream.next_in = const_cast<unsigned char*>(data);
    stream.avail_in = static_cast<uInt>(inputLength);
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());

    rc = inflate(&stream, Z_NO_FLUSH);
    const bool ended = rc == Z_STREAM_END;
    // Z_OK with a limit reached means the payload is longer than we take: cut it there.
    const bool cutAtLimit = rc == Z_OK && (stream.avail_out == 0 || inputLength == kGzipInputLimit);
    if (!ended && !cutAtLimit) {
        // Z_OK with input left over cannot happen; Z_OK with all input used means the
        // stream was truncated, which zlib reports as a buffer error on the next call.
        const int reported = rc == Z_OK ? Z_BUF_ERROR : rc;
        log::error("inflate error:%d", reported);
        inflateEnd(&stream);
        return "";
    }
    const std::size_t produced = output.size() - stream.avail_out;
    rc = inflateEnd(&stream);
    if (rc != Z_OK) {
        log::error("inflateEnd error:%d", rc);
        return "";
    }
    const auto end = std::find(output.begin(), output.begin() + static_cast<std::ptrdiff_t>(produced),
                               static_cast<unsigned char>(0));
    return std::string(output.begin(), end);
}

std::string StringUtil::gzcompress(const unsigned char* data, std::size_t len) {
    z_stream stream{};
    int rc = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) {
        log::error("deflateInit2 error:%d", rc);
        return "";
    }
    if (len > kGzipInputLimit) {
        log::error("gzcompress: %zu bytes given, only the first %zu are packed", len, kGzipInputLimit);
    }
    std::vector<unsigned char> output(kGzipOutputLimit);
    stream.next_in = const_cast<unsigned char*>(data);
    stream.avail_in = data ? static_cast<uInt>(std::min(len, kGzipInputLimit)) : 0;
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    rc = deflate(&stream, Z_FINISH);
    const std::size_t produced = output.size() - stream.avail_out;
    const int endRc = deflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        log::error("deflate error:%d", rc);
        return "";
    }
    if (endRc != Z_OK) {
        log::error("deflateEnd error:%d", endRc);
        return "";
    }
    return std::string(reinterpret_cast<const char*>(output.data()), produced);
}
