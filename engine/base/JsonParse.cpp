// parseJsonText: RapidJSON's iterative reader feeding the document through a
// handler that counts nesting.

#include "engine/base/JsonParse.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/reader.h>

namespace frond::json {

namespace {

// Passes every event to the document; refuses an array or object past the limit.
struct DepthLimitedHandler {
    rapidjson::Document& document;
    int maxDepth;
    // Arrays and objects open at this point. The count is not undone after a refusal, so a handler
    // serves one parse.
    int depth = 0;
    bool tooDeep = false;

    bool Null() { return document.Null(); }
    bool Bool(bool b) { return document.Bool(b); }
    bool Int(int i) { return document.Int(i); }
    bool Uint(unsigned u) { return document.Uint(u); }
    bool Int64(std::int64_t i) { return document.Int64(i); }
    bool Uint64(std::uint64_t u) { return document.Uint64(u); }
    bool Double(double d) { return document.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return document.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return document.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return document.Key(s, n, copy); }
    // enter() runs first, so the document is not told of a container that is refused. The false
    // result makes the reader stop with a termination error.
    bool StartObject() { return enter() && document.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { --depth; return document.EndObject(members); }
    bool StartArray() { return enter() && document.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { --depth; return document.EndArray(elements); }

    // With maxDepth 2, "[[1]]" passes, while the third bracket of "[[[" raises depth to 3 and is
    // refused.
    bool enter() {
        if (++depth <= maxDepth) return true;
        tooDeep = true;
        return false;
    }
};

template <unsigned kFlags>
rapidjson::ParseResult parseWith(rapidjson::Reader& reader, std::string_view text, DepthLimitedHandler& handler) {
    // Reading is bounded by the size, so the view needs no terminating zero. The encoded stream on
    // top skips a UTF-8 byte order mark.
    rapidjson::MemoryStream bytes(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
    return reader.Parse<kFlags | rapidjson::kParseIterativeFlag>(stream, handler);
}

}  // namespace

ParseError parseJsonText(rapidjson::Document& document, std::string_view text, const ParseOptions& options) {
    rapidjson::Reader reader;
    rapidjson::ParseResult result;
    bool tooDeep = false;
    // Populate() calls this with the document as the event target and takes over the finished root
    // only when it returns true.
    auto generate = [&](rapidjson::Document& target) {
        DepthLimitedHandler handler{target, options.maxDepth};
        using namespace rapidjson;
        // Parse flags are template arguments, so each pairing of the two run-time options needs
        // its own instantiation.
        if (options.comments && options.trailingCommas) {
            result = parseWith<kParseCommentsFlag | kParseTrailingCommasFlag>(reader, text, handler);
        } else if (options.comments) {
            result = parseWith<kParseCommentsFlag>(reader, text, handler);
        } else if (options.trailingCommas) {
            result = parseWith<kParseTrailingCommasFlag>(reader, text, handler);
        } else {
            result = parseWith<kParseDefaultFlags>(reader, text, handler);
        }
        tooDeep = handler.tooDeep;
        return !result.IsError();
    };
    // A failed Populate() does not assign the document, so a tree from an earlier parse would
    // otherwise survive.
    document.SetNull();
    document.Populate(generate);
    ParseError error;
    // Tested first because a depth refusal is also an error in `result`, where it carries only the
    // general termination message.
    if (tooDeep) {
        error.message = "nested deeper than " + std::to_string(options.maxDepth) + " levels";
        error.offset = result.Offset();
    } else if (result.IsError()) {
        error.message = rapidjson::GetParseError_En(result.Code());
        error.offset = result.Offset();
    }
    if (error) document.SetNull();
    return error;
}

}  // namespace frond::json
