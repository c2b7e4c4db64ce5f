/*
 * Turns the loaded member list into a spreadsheet image, either semicolon-separated CSV or an xlsx
 * workbook, and writes it with WriteFileAtomically. Both formats share one column table,
 * Columns(), whose headings and text functions fix the order and content of every row. The
 * workbook goes through a scratch file because libxlsxwriter writes only to a named file. Its
 * bytes are read back, and the scratch file is removed when the ScratchFile object goes out of
 * scope.
 */
#include "core/members/member_export.h"

#include "core/common/file_error.h"
#include "core/common/file_reader.h"
#include "core/common/safe_file_writer.h"
#include "core/common/typed_text.h"
#include "core/common/windows1252.h"

#include <xlsxwriter.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <unistd.h>

namespace {

// One exported column: the heading written on the first row, and the function that renders a
// member's field as UTF-8 text.
struct ExportColumn {
    const char* Heading;
    std::function<std::string(const TLidRec&)> Text;
};

// Member text fields are held in Windows-1252, and both output formats need UTF-8.
template <std::size_t N> std::string Utf8(const ShortString<N>& s) {
    return Windows1252ToUtf8(s.View());
}

// The grid's column names, both views, and the e-mail address of the member dialog.
const std::array<ExportColumn, 11>& Columns() {
    // Built once on the first call. The order here is the column order in both formats. Column 0
    // must stay ClubNr, because MemberXlsxImage writes it as a number and starts its text loop at
    // column 1.
    static const std::array<ExportColumn, 11> columns = {{
        {"ClubNr", [](const TLidRec& m) { return std::to_string(m.ClubNo); }},
        {"Voornaam", [](const TLidRec& m) { return Utf8(m.Voornaam); }},
        {"Achternaam", [](const TLidRec& m) { return Utf8(m.AchterNaam); }},
        {"Grp", [](const TLidRec& m) { return Utf8(m.Groep); }},
        {"Actie", [](const TLidRec& m) { return Utf8(m.StatCode); }},
        {"Straat", [](const TLidRec& m) { return Utf8(m.Adres); }},
        {"Postcode", [](const TLidRec& m) { return Utf8(m.PostCode); }},
        {"Plaats", [](const TLidRec& m) { return Utf8(m.Plaats); }},
        {"Telefoon", [](const TLidRec& m) { return Utf8(m.Telefoon); }},
        {"E-mail", [](const TLidRec& m) { return Utf8(m.EMail); }},
        {"Opmerking", [](const TLidRec& m) { return Utf8(m.Opmerking); }},
    }};
    return columns;
}

// Quotes a field only when it holds the separator, a quote or a line break, and doubles inner
// quotes; for example, a;b"c becomes "a;b""c".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// libxlsxwriter writes to a named file only: a private scratch file, read back and removed.
class ScratchFile {
public:
    // mkstemp fills in the XXXXXX in place and creates the file, so the name is unique. The
    // descriptor is closed at once because libxlsxwriter opens the file by name itself.
    ScratchFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tolvex-export-XXXXXX").string();
        int fd = mkstemp(pattern.data());
        if (fd < 0) throw FileError(pattern, "kan geen tijdelijk bestand maken");
        close(fd);
        Name = pattern;
    }
    // Runs on every way out of MemberXlsxImage, also when a FileError is thrown after the scratch
    // file was made.
    ~ScratchFile() { std::remove(Name.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    std::string Name;
};

} // namespace

std::string MemberCsvImage(const MemberState& members) {
    // The UTF-8 byte-order mark comes first, then the heading row; every row ends in CRLF.
    std::string out = "\xEF\xBB\xBF";
    const auto& columns = Columns();
    for (std::size_t c = 0; c < columns.size(); ++c)
        out += std::string(c ? ";" : "") + columns[c].Heading;
    out += "\r\n";
    // Item 0 of MemberList is the file header, so members are items 1..MemberCount.
    for (int i = 1; i <= members.MemberCount; ++i) {
        const TLidRec& m = members.MemberList[i].LidRecord;
        for (std::size_t c = 0; c < columns.size(); ++c)
            out += (c ? ";" : "") + CsvField(columns[c].Text(m));
        out += "\r\n";
    }
    return out;
}

std::string MemberXlsxImage(const MemberState& members) {
    ScratchFile scratch;
    lxw_workbook* workbook = workbook_new(scratch.Name.c_str());
    if (!workbook) throw FileError(scratch.Name, "kan de werkmap niet maken");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Leden");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    const auto& columns = Columns();
    for (std::size_t c = 0; c < columns.size(); ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), columns[c].Heading, bold);
    // Sheet row i holds member i, because row 0 holds the headings.
    for (int i = 1; i <= members.MemberCount; ++i) {
        const TLidRec& m = members.MemberList[i].LidRecord;
        auto row = static_cast<lxw_row_t>(i);
        // The club number becomes a number cell, so spreadsheet programs sort it numerically; an
        // empty text gets no cell at all.
        worksheet_write_number(sheet, row, 0, m.ClubNo, nullptr);
        for (std::size_t c = 1; c < columns.size(); ++c) {
            std::string text = columns[c].Text(m);
            if (!text.empty())
                worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), text.c_str(),
                                       nullptr);
        }
    }
    // Closing is what writes the workbook to the scratch file; only after this can it be read.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        throw FileError(scratch.Name, "kan de werkmap niet schrijven");
    // Reads back at most 64 MiB (64 << 20 bytes).
    return ReadFilePrefix(scratch.Name, 64u << 20);
}

bool IsWorkbookName(const std::string& fileName) {
    std::string ext = std::filesystem::path(fileName).extension().string();
    // The extension is lowercased before the comparison, so LEDEN.XLSX also counts; ".xls" or no
    // extension gives CSV.
    return LowerAscii(ext) == ".xlsx";
}

void ExportMembers(const MemberState& members, const std::string& fileName, FileSystem& files) {
    std::string image =
        IsWorkbookName(fileName) ? MemberXlsxImage(members) : MemberCsvImage(members);
    WriteFileAtomically(fileName, image, files);
}
