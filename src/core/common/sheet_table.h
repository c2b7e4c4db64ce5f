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

// What the reader found the file to be, for the report and the preview.
struct SheetSource {
    std::string Format;    // "csv" or "xlsx"
    std::string Separator; // CSV: ";", "," or "tab"
    std::string Encoding;  // CSV: "UTF-8", "UTF-8 met BOM" or "Windows-1252"
};

struct SheetTable {
    SheetSource Source;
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

inline bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of a character at the end of the cell that still lacks bytes (0: none).
inline std::size_t UnfinishedTail(const std::string& cell) {
    std::size_t start = cell.size();
    while (start > 0 && cell.size() - start < 3 && IsContinuationByte(cell[start - 1])) --start;
    if (start == 0) return 0;
    auto lead = static_cast<unsigned char>(cell[start - 1]);
    std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t have = cell.size() - (start - 1);
    return have < need ? have : 0;
}

// Adds UTF-8 text to a cell, keeping at most MaxCellBytes and only whole characters: the rest
// of a character that did not fit is dropped too, also when it comes in a later piece.
inline void AppendCellText(std::string& cell, const char* text, std::size_t length) {
    if (UnfinishedTail(cell) == 0)
        while (length > 0 && IsContinuationByte(*text)) ++text, --length;
    std::size_t room = cell.size() < MaxCellBytes ? MaxCellBytes - cell.size() : 0;
    cell.append(text, std::min(length, room));
    if (length > room || cell.size() == MaxCellBytes)
        cell.erase(cell.size() - UnfinishedTail(cell));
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
