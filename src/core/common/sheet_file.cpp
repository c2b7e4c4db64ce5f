/*
 * Sorts a member-list file by its first bytes and hands it to the matching reader. A zip archive
 * goes to the workbook reader, and any other file that is not refused goes to the CSV reader.
 * Empty files, OpenDocument spreadsheets and old binary Excel files are refused with Dutch advice.
 */
#include "core/common/sheet_file.h"

#include "core/common/csv_reader.h"
#include "core/common/file_reader.h"
#include "core/common/xlsx_reader.h"

SheetTable ReadSheetImage(std::string_view bytes) {
    // A file holding only whitespace, or only the UTF-8 byte-order mark, counts as empty.
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos || bytes == "\xEF\xBB\xBF")
        throw SheetError("Het bestand is leeg. Er is niets ingelezen.");
    constexpr std::string_view odsMark = "mimetypeapplication/vnd.oasis.opendocument.spr";
    // A zip local header is 30 bytes, followed by the first entry's name. An OpenDocument file
    // stores its "mimetype" entry first and uncompressed, so that name and the start of its
    // content appear right here.
    if (bytes.starts_with("PK\x03\x04") && bytes.size() >= 30 + odsMark.size() &&
        bytes.substr(30, odsMark.size()) == odsMark)
        throw SheetError("Dit is een OpenDocument-rekenblad (.ods). Bewaar het in het "
                         "spreadsheetprogramma als Excel-werkmap (.xlsx) of als CSV-bestand en "
                         "importeer het opnieuw.");
    if (bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06"))
        return ReadXlsxSheet(bytes);
    if (bytes.starts_with("\xD0\xCF\x11\xE0"))
        throw SheetError("Dit is een oud Excel-bestand (.xls). Bewaar het in het "
                         "spreadsheetprogramma als Excel-werkmap (.xlsx) of als CSV-bestand en "
                         "importeer het opnieuw.");
    return ReadCsvSheet(bytes);
}

SheetTable ReadSheetFile(const std::string& fileName, FileSystem& files) {
    // Reading one byte past the limit is enough to detect an oversized file without loading all of
    // it.
    std::string bytes = ReadFilePrefix(fileName, MaxSheetFileBytes + 1, files);
    if (bytes.size() > MaxSheetFileBytes)
        throw SheetError("Het bestand is groter dan 64 MB; zoveel gegevens heeft een ledenlijst "
                         "nooit. Er is niets ingelezen.");
    return ReadSheetImage(bytes);
}
