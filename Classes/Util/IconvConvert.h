#pragma once
// IconvConvert: character-set conversion through the C library's iconv (GBK ⇄ UTF-8
// and any pair iconv knows) and white-space trimming.

#include <string>

class IconvConvert {
public:
    // Removes leading and trailing characters of " \f\n\t\r\v".
    static std::string Trim(const std::string& text);
    // A copy of the text.
    static std::string transCoindg(const std::string& text);

    // Converts `input` from one character set to another (iconv names). False, with
    // `output` empty and one log line, for an unknown character set or input that is not
    // valid in the source set or has no form in the target set.
    static bool CharsetConvert(const std::string& fromCharset, const std::string& toCharset, const std::string& input,
                               std::string& output);
    // The converted text, or "" when the input cannot be converted.
    static std::string GBKToUTF8(const std::string& gbkText);
    static std::string UTF8ToGBK(const std::string& utf8Text);
};
