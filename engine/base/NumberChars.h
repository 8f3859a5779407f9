#pragma once
// Floating-point numbers to and from text like std::from_chars and std::to_chars
// (no locale; reading: general format, no leading spaces or plus sign; writing:
// the shortest text that reads back as the same number). The browser build's C++
// library has those only for integers; there the portable versions below, on the
// C library's strtod and snprintf (always "C" numbers in the browser), stand in.

#include <charconv>

namespace frond {

std::from_chars_result charsToNumber(const char* first, const char* last, double& out);
std::from_chars_result charsToNumber(const char* first, const char* last, float& out);
std::to_chars_result numberToChars(char* first, char* last, double value);
std::to_chars_result numberToChars(char* first, char* last, float value);

// The stand-ins, built everywhere so that tests can hold them to the standard ones.
// They expect the "C" numeric locale.
namespace portable {
std::from_chars_result charsToNumber(const char* first, const char* last, double& out);
std::from_chars_result charsToNumber(const char* first, const char* last, float& out);
std::to_chars_result numberToChars(char* first, char* last, double value);
std::to_chars_result numberToChars(char* first, char* last, float value);
}  // namespace portable

}  // namespace frond
