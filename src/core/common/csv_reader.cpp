/*
 * Turns the bytes of a comma-separated file into a SheetTable. ReadCsvSheet first refuses UTF-16
 * and binary bytes. DecodeText then turns the bytes into UTF-8 and notes the encoding. The
 * separator comes from a "sep=" line, or else from DetectSeparator, which trial-scans the start of
 * the text with each candidate. A CsvScanner walks the whole text record by record: blank records
 * are counted for the row numbers but not kept, and AppendCellText and MaxSheetColumns keep every
 * cell and row bounded.
 */
#include "core/common/csv_reader.h"

#include "core/common/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// Walks the records of the text one field at a time. Quotes open a quoted field only at its
// start; a quote inside an unquoted field is kept as written, which is what spreadsheet
// programs do with such files.
class CsvScanner {
public:
    // The scanner only views text, so the string it is given must outlive it, as the decoded text
    // does in ReadCsvSheet.
    CsvScanner(std::string_view text, char separator)
        : Text(text)
        , Separator(separator) {}

    // True once the last record has been read; a text that ends in a line break gives no extra
    // empty record.
    bool AtEnd() const { return Pos >= Text.size(); }
    bool Unclosed() const { return UnclosedQuote; }

    // The next record's fields; cells longer than MaxCellBytes are cut.
    std::vector<std::string> NextRecord() {
        // A record starts with one empty field, so an empty line yields one empty cell, which
        // RowIsBlank later skips.
        std::vector<std::string> fields(1);
        while (Pos < Text.size()) {
            char c = Text[Pos];
            // Only a quote as the very first character of a field opens a quoted field.
            // FieldStarted stays true after a closing quote, so a quote that follows it, even
            // after an empty quoted field, is kept as text.
            if (c == '"' && fields.back().empty() && !FieldStarted) {
                ReadQuoted(fields.back());
                continue;
            }
            ++Pos;
            if (c == Separator) {
                // At MaxSheetColumns fields the record keeps its last field, and Overflow drops
                // every later character, quoted text included, until the line ends.
                if (fields.size() < MaxSheetColumns)
                    fields.emplace_back();
                else
                    Overflow = true;
                FieldStarted = false;
                continue;
            }
            if (c == '\n' || c == '\r') {
                // A "\r\n" pair counts as one line break, so a file with Windows line ends gives
                // no blank record between its lines.
                if (c == '\r' && Pos < Text.size() && Text[Pos] == '\n') ++Pos;
                break;
            }
            if (!Overflow) AppendCellText(fields.back(), &c, 1);
            FieldStarted = true;
        }
        // Both flags describe one record only; clearing them here lets the next record start
        // fresh.
        FieldStarted = false;
        Overflow = false;
        return fields;
    }

private:
    void ReadQuoted(std::string& field) {
        ++Pos; // the opening quote
        FieldStarted = true;
        while (Pos < Text.size()) {
            // Copies the text up to the next quote in one piece, so line breaks and separators
            // inside quotes stay in the field.
            std::size_t quote = Text.find('"', Pos);
            std::size_t end = quote == std::string_view::npos ? Text.size() : quote;
            if (!Overflow) AppendCellText(field, Text.data() + Pos, end - Pos);
            Pos = end;
            if (quote == std::string_view::npos) break;
            // A doubled quote inside a quoted field stands for one quote: "a""b" gives a"b.
            if (Pos + 1 < Text.size() && Text[Pos + 1] == '"') {
                if (!Overflow) AppendCellText(field, "\"", 1);
                Pos += 2;
                continue;
            }
            ++Pos; // the closing quote; what follows up to the separator belongs to the field
            return;
        }
        // There is no closing quote before the end, so the rest of the text is in this field,
        // capped at MaxCellBytes, and Unclosed reports it.
        UnclosedQuote = true;
    }

    std::string_view Text;
    char Separator;
    std::size_t Pos = 0;
    bool FieldStarted = false;
    bool Overflow = false;
    bool UnclosedQuote = false;
};

// The separator that splits the first records most consistently into more than one field.
char DetectSeparator(std::string_view text) {
    constexpr std::array<char, 3> candidates = {';', ',', '\t'};
    char best = ';';
    int bestScore = 0;
    for (char sep : candidates) {
        // Each candidate tries only the first 64 KiB and at most 30 records, so detection costs
        // bounded time on a large file.
        CsvScanner scanner(text.substr(0, 64 * 1024), sep);
        std::map<std::size_t, int> counts;
        for (int i = 0; i < 30 && !scanner.AtEnd(); ++i) {
            std::size_t n = scanner.NextRecord().size();
            if (n > 1) ++counts[n];
        }
        int score = 0;
        // The score is the largest number of records that split into the same count of fields, so
        // ten rows of five fields give 10.
        for (auto [fields, rows] : counts) score = std::max(score, rows);
        // Strictly greater wins, so a tie keeps the earlier candidate in the order ";", ",", tab,
        // and a text that no candidate splits keeps ";".
        if (score > bestScore) {
            bestScore = score;
            best = sep;
        }
    }
    return best;
}

std::string DecodeText(std::string_view bytes, CsvEncoding& encoding) {
    // A byte-order mark settles the encoding and is removed. Text without one that is valid UTF-8,
    // plain ASCII included, is kept as it is, and anything else is read as Windows-1252.
    if (bytes.starts_with(Bom)) {
        encoding = CsvEncoding::Utf8Bom;
        return std::string(bytes.substr(Bom.size()));
    }
    if (IsValidUtf8(bytes)) {
        encoding = CsvEncoding::Utf8;
        return std::string(bytes);
    }
    encoding = CsvEncoding::Windows1252;
    return Windows1252ToUtf8(bytes);
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto b = static_cast<uint8_t>(bytes[i]);
        // The lead byte gives the count of continuation bytes: none below 0x80, one for 110xxxxx,
        // two for 1110xxxx and three for 11110xxx. Any other lead byte, 0xC0, 0xC1, or a sequence
        // cut off by the end makes the text invalid.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || b == 0xC0 || b == 0xC1 || (extra > 0 && i + extra >= bytes.size()))
            return false;
        // Each continuation byte must have the form 10xxxxxx.
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<uint8_t>(bytes[i + k]) >> 6) != 2) return false;
        i += extra + 1;
    }
    return true;
}

SheetTable ReadCsvSheet(std::string_view bytes, CsvDialect* dialect) {
    // Both UTF-16 byte-order marks are refused with advice to save as UTF-8, since the reading
    // below takes the text byte by byte.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        throw SheetError("Het bestand is als Unicode (UTF-16) opgeslagen. Bewaar het in het "
                         "spreadsheetprogramma als CSV (UTF-8) en importeer het opnieuw.");
    // A zero byte is taken as the mark of a file that is no text table.
    if (bytes.find('\0') != std::string_view::npos)
        throw SheetError("Het bestand is geen CSV-bestand of Excel-werkmap (.xlsx) en kan niet "
                         "als ledenlijst worden gelezen.");
    CsvDialect found;
    std::string text = DecodeText(bytes, found.Encoding);
    // Some spreadsheet programs name the separator in a first line of its own: "sep=;".
    if (text.size() >= 5 && text.starts_with("sep=") &&
        (text.size() == 5 || text[5] == '\n' || text[5] == '\r')) {
        found.Separator = text[4];
        // The "sep=" line and the line breaks after it are erased, so scanning starts on the next
        // line; a file holding only that line leaves no text.
        text.erase(0, text.find_first_not_of("\r\n", 5));
    } else {
        found.Separator = DetectSeparator(text);
    }
    // The caller's dialect is filled before any row is read, so it is set even when a later row
    // makes the read fail.
    if (dialect) *dialect = found;

    SheetTable table;
    table.Source = {"csv", found.Separator == '\t' ? "tab" : std::string(1, found.Separator),
                    found.Encoding == CsvEncoding::Windows1252 ? "Windows-1252"
                    : found.Encoding == CsvEncoding::Utf8Bom   ? "UTF-8 met BOM"
                                                               : "UTF-8"};
    CsvScanner scanner(text, found.Separator);
    int number = 0;
    while (!scanner.AtEnd()) {
        // Blank records still take a number, so Number counts every record from 1; a record with
        // line breaks inside quotes takes only one number.
        SheetRow row{++number, scanner.NextRecord()};
        if (RowIsBlank(row)) continue;
        // The limit counts kept rows only: the 5001st non-blank row throws, and the whole file is
        // refused.
        if (table.Rows.size() == MaxSheetRows) throw SheetError(TooManyRowsText);
        table.Rows.push_back(std::move(row));
    }
    // An unclosed quote swallows the rest of the file, so its record is the last one read, and
    // number names it.
    if (scanner.Unclosed())
        table.Notices.push_back("Een aanhalingsteken in rij " + std::to_string(number) +
                                " wordt niet gesloten: de rest van het bestand staat in die cel.");
    return table;
}
