#pragma once
// CsvRow: one parsed table row (column name → cell text) and the cell conversions the
// record classes share.

#include <map>
#include <string>

using CsvRow = std::map<std::string, std::string>;

// The cell of a column; "" when the row does not reach it.
std::string csvCellText(const CsvRow& row, const std::string& column);
// The cell read like atoi (leading white space, optional sign, digits up to the first
// other character; 0 without digits), clamped to the int range instead of overflowing.
int csvCellInt(const CsvRow& row, const std::string& column);
int csvTextToInt(const std::string& text);
