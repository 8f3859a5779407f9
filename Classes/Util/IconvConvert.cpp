// IconvConvert: iconv works on a growing output buffer, so no input length can overrun it.

#include "Util/IconvConvert.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"

using namespace frond;

// Finds the first and last characters to keep and copies the span between them. For "  ab " first
// is 2 and last is 3, so the length is 3 - 2 + 1 = 2.
std::string IconvConvert::Trim(const std::string& text) {
    static constexpr const char* kWhiteSpace = " \f\n\t\r\v";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Empty or all-blank text has no first character to keep, and substr would throw on npos.
    if (first == std::string::npos) return "";
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

std::string IconvConvert::transCoindg(const std::string& text) { return text; }

bool IconvConvert::CharsetConvert(const std::string& fromCharset, const std::string& toCharset,
                                  const std::string& input, std::string& output) {
    output.clear();
    iconv_t converter = iconv_open(toCharset.c_str(), fromCharset.c_str());
    // iconv_open reports failure as -1 cast to its handle type, not as null.
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        log::error("IconvConvert: no conversion from %s to %s: %s", fromCharset.c_str(), toCharset.c_str(),
                   std::strerror(errno));
        return false;
    }
    // GBK ⇄ UTF-8 changes the length by at most 3/2; other pairs grow the buffer on demand.
    std::vector<char> buffer(input.size() * 2 + 16);
    char* in = const_cast<char*>(input.data());  // iconv does not write to the input
    std::size_t inLeft = input.size();
    std::size_t used = 0;
    bool flushing = false;  // after the input: one call without input ends any shift state
    bool ok = true;
    for (;;) {
        // Recomputed on each pass because resize may move the storage; used marks where the next
        // output goes.
        char* out = buffer.data() + used;
        std::size_t outLeft = buffer.size() - used;
        const std::size_t rc = flushing ? iconv(converter, nullptr, nullptr, &out, &outLeft)
                                        : iconv(converter, &in, &inLeft, &out, &outLeft);
        used = buffer.size() - outLeft;
        // Success in the first phase means all input was consumed, so one flushing call follows
        // and its success ends the loop.
        if (rc != static_cast<std::size_t>(-1)) {
            if (flushing) break;
            flushing = true;
            continue;
        }
        // iconv has already advanced in and inLeft past what it converted, so the retry resumes
        // there and keeps the bytes counted in used.
        if (errno == E2BIG) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        log::error("IconvConvert: cannot convert %zu bytes from %s to %s at byte %zu: %s", input.size(),
                   fromCharset.c_str(), toCharset.c_str(), input.size() - inLeft,
                   errno == EILSEQ ? "invalid or unconvertible sequence" : "incomplete sequence at the end");
        ok = false;
        break;
    }
    iconv_close(converter);
    // The explicit length preserves zero bytes in the result and leaves out the unused tail of the
    // buffer.
    if (ok) output.assign(buffer.data(), used);
    return ok;
}

// The result flag is dropped, so a caller cannot tell a failed conversion from empty input.
std::string IconvConvert::GBKToUTF8(const std::string& gbkText) {
    std::string result;
    CharsetConvert("GBK", "UTF-8", gbkText, result);
    return result;
}

std::string IconvConvert::UTF8ToGBK(const std::string& utf8Text) {
    std::string result;
    CharsetConvert("UTF-8", "GBK", utf8Text, result);
    return result;
}
