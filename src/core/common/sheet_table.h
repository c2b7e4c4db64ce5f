#pragma once
// A spreadsheet as the member import reads it: rows of UTF-8 cell texts, whatever file they came
// from. The readers stop at fixed limits, so a hostile file costs bounded time and memory.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

struct SheetRow {
    int Number = 0; // the row number the spreadsheet program shows (1 = first row)
    std::vector<std::string> Cells;
};

struct SheetTable {
    std::vector<SheetRow> Rows; // rows with at least one cell, in order
    // What the reader noticed without refusing the file (Dutch, UTF-8).
    std::vector<std::string> Notices;
};

// Far more rows than any register holds (400 members): a bigger sheet is refused whole.
inline constexpr std::size_t MaxSheetRows = 5000;
inline constexpr std::size_t MaxSheetColumns = 64;
// A cell keeps at most this many bytes: every member field is far shorter, and the cut is
// reported when the field is filled.
inline constexpr std::size_t MaxCellBytes = 1024;
// The largest file the import reads at all.
inline constexpr std::size_t MaxSheetFileBytes = 64u << 20;

// A sheet that cannot be used; the text is the Dutch message for the user (Windows-1252).
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Adds text to a cell, keeping at most MaxCellBytes.
inline void AppendCellText(std::string& cell, const char* text, std::size_t length) {
    if (cell.size() >= MaxCellBytes) return;
    cell.append(text, std::min(length, MaxCellBytes - cell.size()));
}

// Puts a cell into a row at a column (0-based); columns beyond the limit are left out.
inline void PutCell(SheetRow& row, std::size_t column, std::string text) {
    if (column >= MaxSheetColumns) return;
    if (row.Cells.size() <= column) row.Cells.resize(column + 1);
    row.Cells[column] = std::move(text);
}

inline bool RowIsBlank(const SheetRow& row) {
    for (const std::string& cell : row.Cells)
        if (cell.find_first_not_of(" \t\r\n") != std::string::npos) return false;
    return true;
}

inline constexpr const char* TooManyRowsText =
    "Het werkblad heeft meer dan 5000 rijen: zoveel leden kan het ledenbestand niet bevatten "
    "(hoogstens 400). Er is niets ingelezen.";
