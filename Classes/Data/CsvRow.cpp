// CsvRow: cell conversions.

#include "Data/CsvRow.h"

#include <climits>
#include <cstdlib>

// Reads cells as text or numbers; csvCellInt() chains the other two, so a missing column becomes
// "" and then 0.
std::string csvCellText(const CsvRow& row, const std::string& column) {
    const auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

int csvTextToInt(const std::string& text) {
    // Parsed wider than int, so "3000000000" reaches the clamp intact.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int csvCellInt(const CsvRow& row, const std::string& column) { return csvTextToInt(csvCellText(row, column)); }
