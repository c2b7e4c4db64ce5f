#pragma once
// The comma-separated files that club administrations export: RFC 4180 fields (quotes around
// fields with separators, quotes or line breaks), with the separator (";", "," or tab) and the
// encoding (UTF-8 with or without byte-order mark, else Windows-1252) found from the content.

#include "core/common/sheet_table.h"

#include <string_view>

enum class CsvEncoding { Utf8, Utf8Bom, Windows1252 };

struct CsvDialect {
    char Separator = ';';
    CsvEncoding Encoding = CsvEncoding::Utf8;
};

// The whole file image; raises SheetError for what is no text table (binary bytes, UTF-16, too
// many rows). Blank rows are left out; rows are numbered as a spreadsheet program numbers them
// (one row per record, blank ones included).
SheetTable ReadCsvSheet(std::string_view bytes, CsvDialect* dialect = nullptr);

bool IsValidUtf8(std::string_view bytes);
