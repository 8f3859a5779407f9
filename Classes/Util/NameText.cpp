// NameText: the character properties come from ICU's character database, opened
// with dlopen at the first character beyond ASCII (engine/base/RuntimeLibrary.h): a
// start-up that reads an ASCII name, the usual case, never loads and relocates ICU.

#include "Util/NameText.h"

#include <cstdint>

#if __has_include(<unicode/uchar.h>)
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#define NAME_TEXT_HAS_ICU 1

#include <string>

#include "engine/base/Log.h"
#include "engine/base/RuntimeLibrary.h"
#endif

namespace name_text {

#ifdef NAME_TEXT_HAS_ICU

namespace {

// ICU's headers rename its entry points to carry the version (u_charType_72); so does
// the lookup by name.
#define NAME_TEXT_QUOTE(x) #x
#define NAME_TEXT_SYMBOL(x) NAME_TEXT_QUOTE(x)

struct CharacterDatabase {
    int8_t (*charType)(UChar32 c);
    UBool (*hasBinaryProperty)(UChar32 c, UProperty which);
};

// Null (reported once) when ICU cannot be loaded: names then keep ASCII only.
const CharacterDatabase* characterDatabase() {
    static CharacterDatabase database{};
    static const bool loaded = [] {
        std::string error;
        void* handle = frond::runtime_library::open(
            {"libicuuc.so." NAME_TEXT_SYMBOL(U_ICU_VERSION_MAJOR_NUM), "libicuuc.so"}, error);
        if (handle) {
            frond::runtime_library::bind(handle, NAME_TEXT_SYMBOL(u_charType), database.charType, error);
            frond::runtime_library::bind(handle, NAME_TEXT_SYMBOL(u_hasBinaryProperty), database.hasBinaryProperty,
                                         error);
            if (!error.empty()) error = "ICU has no " + error;
        }
        if (!error.empty()) frond::log::error("NameText: %s; names keep ASCII characters only", error.c_str());
        return error.empty();
    }();
    return loaded ? &database : nullptr;
}

}  // namespace

bool isAllowedInName(char32_t codePoint) {
    // ASCII as ICU classifies it: the controls are out, every printable character is in.
    if (codePoint < 0x80) return codePoint >= 0x20 && codePoint != 0x7f;
    const CharacterDatabase* icu = characterDatabase();
    if (!icu) return false;
    const auto c = static_cast<UChar32>(codePoint);
    switch (icu->charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED: return false;
        default: break;
    }
    // Fillers that draw nothing although they count as letters, and invisible operators.
    if (icu->hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return false;
    if (icu->hasBinaryProperty(c, UCHAR_BIDI_CONTROL)) return false;
    if (icu->hasBinaryProperty(c, UCHAR_NONCHARACTER_CODE_POINT)) return false;
    return true;
}

std::string cleanName(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    std::size_t kept = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size() > INT32_MAX ? INT32_MAX : text.size());
    for (int32_t at = 0; at < length && kept < maxCharacters;) {
        const int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0 || !isAllowedInName(static_cast<char32_t>(c))) continue;
        out.append(text.data() + start, static_cast<std::size_t>(at - start));
        ++kept;
    }
    return out;
}

#else

// A build without ICU (the browser) keeps printable ASCII only: safe, if narrow.
bool isAllowedInName(char32_t codePoint) { return codePoint >= 0x20 && codePoint < 0x7f; }

std::string cleanName(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    for (char c : text) {
        if (out.size() >= maxCharacters) break;
        if (isAllowedInName(static_cast<unsigned char>(c))) out += c;
    }
    return out;
}

#endif

}  // namespace name_text
