#pragma once
// formatText: the text a printf format makes, of any length (frame and node names
// numbered by seat, colour or theme; clock texts).

#include <string>

std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
