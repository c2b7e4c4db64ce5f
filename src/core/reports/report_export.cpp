/*
 * Turns an opened report into a plain-text file. ReportExportInputOf gathers the summary block,
 * club name, title, column captions and a pointer to the report's lines. ExportReport writes them
 * as CRLF lines, each behind an indent derived from the left margin. The leading comma fields are
 * padded to fixed widths per report kind, and the round fields to two or three blanks.
 * ExportReportCommand asks for a name, adds ".txt" when needed, asks before overwriting, writes
 * the whole text at once and reports file errors.
 */
#include "core/reports/report_export.h"

#include "core/common/file_error_report.h"
#include "core/common/file_names.h"
#include "core/common/file_reader.h"
#include "core/common/safe_file_writer.h"
#include "core/members/member_file.h"
#include "core/reports/report_layout.h"
#include "core/reports/report_lines.h"
#include "core/reports/report_summary.h"

#include <array>
#include <string_view>

namespace {

// Widths of columns 1..7 by kind 1..4.
constexpr std::array<std::array<int16_t, 7>, 4> ColumnWidths = {{
    {7, 10, 12, 7, 10, 12, 2},
    {10, 14, 7, 4, 4, 4, 4},
    {11, 10, 8, 12, 13, 4, 0},
    {4, 15, 7, 4, 4, 4, 4},
}};

// The number of comma fields padded from the widths table is 7 for kind 1, 6 for kind 3 with both
// men and women, and 3 otherwise; kinds 2 and 4 add their round fields after these.
int LeadingColumns(const ReportExportInput& input) {
    switch (input.Opt) {
    case 1:
        return 7;
    case 3:
        return input.BothGroups ? 6 : 3;
    default:
        return 3;
    }
}

void Blanks(std::string& out, int count) {
    if (count > 0) out.append(static_cast<std::size_t>(count), ' ');
}

void EndLine(std::string& out) {
    out += "\r\n";
}

void HeadingLine(std::string& out, const ReportExportInput& input) {
    // Kinds 2 and 4 print captions 0..2 + Rounds (Rounds 4 gives captions 0..6); other kinds print
    // one caption per leading field. A caption beyond Captions prints empty.
    const int lastCaption =
        input.Opt == 2 || input.Opt == 4 ? 2 + input.Rounds : LeadingColumns(input) - 1;
    for (int i = 0; i <= lastCaption; ++i) {
        const std::string caption = i < static_cast<int>(input.Captions.size())
                                        ? input.Captions[static_cast<std::size_t>(i)]
                                        : std::string();
        out += caption;
        // Kind 1 puts commas between all captions. Other kinds put commas after captions 0 and 1,
        // nothing after caption 2, and blanks after captions 3 onward, matching ReportLine's
        // padding of round fields.
        if (input.Opt == 1) {
            if (i < lastCaption) out += ',';
        } else if (i <= 1) {
            out += ',';
        } else if (i >= 3) {
            Blanks(out, caption.size() > 1 ? 2 : 3);
        }
    }
}

// Returns early when the line runs out of commas, so a short line ends at its last field with no
// round fields.
void ReportLine(std::string& out, const ReportExportInput& input, std::string_view rest) {
    const auto& widths = ColumnWidths[static_cast<std::size_t>(input.Opt - 1)];
    const int leading = LeadingColumns(input);
    for (int f = 1; f <= leading; ++f) {
        const std::size_t comma = rest.find(',');
        // d counts the field plus its comma. For width 10 and "Jan,", d is 4, so "Jan" is followed
        // by 6 blanks. Without a comma, d is 0: the whole rest is written, padded by the full
        // width, and the line ends.
        const int d = comma == std::string_view::npos ? 0 : static_cast<int>(comma) + 1;
        out += d == 0 ? rest : rest.substr(0, comma);
        Blanks(out, widths[static_cast<std::size_t>(f - 1)] - d);
        if (d == 0) return;
        rest.remove_prefix(comma + 1);
    }
    if (input.Opt != 2 && input.Opt != 4) return;
    // Round fields get 3 blanks after one character or less and 2 after longer text, so one- and
    // two-digit courts end aligned.
    for (int field = 0; field < input.Rounds; ++field) {
        const std::size_t comma = rest.find(',');
        const std::string_view text = rest.substr(0, comma);
        out += text;
        Blanks(out, text.size() < 2 ? 3 : 2);
        if (comma == std::string_view::npos) return;
        rest.remove_prefix(comma + 1);
    }
}

} // namespace

ReportExportInput ReportExportInputOf(const CommonState& common, const ConfigState& config,
                                      const ScheduleStore& store, const OpenedReport& report) {
    ReportExportInput input;
    input.Opt = report.Opt;
    input.Rounds = report.Counts.Rounds();
    input.BothGroups = report.Counts.Men > 0 && report.Counts.Women > 0;
    ReportSource source = ReportSourceOf(common, store);
    source.Counts = report.Counts;
    input.Summary = SummaryBlock(source, config.Config.CfgRec);
    input.ClubNaam = config.Config.CfgRec.ClubNaam.Str();
    input.Title = std::string(ReportTitle(report.Opt));
    for (const ReportColumn& column :
         LayoutReport(report.Opt, common.ScheduleKind, report.Counts).Columns)
        input.Captions.push_back(column.Caption);
    // The input points into report, so it is valid only while that OpenedReport lives.
    input.Lines = &report.Lines;
    return input;
}

std::string ExportIndent(const TPrnCFGRec& prn) {
    // A configuration without a screen font size divides by the program's standard size.
    const int fontSize = prn.FontSizeTv > 0 ? prn.FontSizeTv : 10;
    // For example, LeftMarge 250 with FontSizeTv 25 gives 10 blanks. A margin below the font size
    // gives 0, which is raised to one blank.
    const int indent = prn.LeftMarge / fontSize;
    return std::string(static_cast<std::size_t>(indent < 1 ? 1 : indent), ' ');
}

std::string ExportReport(const ConfigState& config, const ReportExportInput& input) {
    const TPrnCFGRec& prn = config.PrnCfg;
    const std::string indent = ExportIndent(prn);
    std::string out;
    auto line = [&](std::string_view text) {
        out += indent;
        out += text;
        EndLine(out);
    };
    // The summary's last line is set apart by a line holding a single unindented blank.
    if (config.PrintHeadOn && !input.Summary.empty()) {
        for (std::size_t i = 0; i + 1 < input.Summary.size(); ++i) line(input.Summary[i]);
        out += ' ';
        EndLine(out);
        line(input.Summary.back());
    }
    line(input.ClubNaam);
    line(input.Title);
    line(" ");
    out += indent;
    HeadingLine(out, input);
    EndLine(out);
    // Without lines only the heading part is written.
    if (input.Lines) {
        for (const TResultObj& report : *input.Lines) {
            out += indent;
            ReportLine(out, input, report.Regel);
            EndLine(out);
        }
    }
    if (config.PersDataOn) {
        const auto& p = prn.Persoon;
        // Persoon fields 0, 1, 3 and 4 go on one line; field 2 is not written.
        line(p[0].Str() + p[1].Str() + "   " + p[3].Str() + p[4].Str());
    }
    return out;
}

std::string ExportFileName(const std::string& chosen) {
    // Any name ending in lowercase "txt" is kept, even without a dot; "list.TXT" gets ".txt"
    // added.
    if (chosen.size() >= 3 && chosen.compare(chosen.size() - 3, 3, "txt") == 0) return chosen;
    return chosen + ".txt";
}

std::string ExportInitialName(const std::string& memberFileName) {
    return PatternInFolderOf(memberFileName, "*.txt");
}

std::optional<std::string> ExportReportCommand(ErrorSink errors, const ConfigState& config,
                                               const MemberState& members, Chooser& chooser,
                                               const ReportExportInput& input) {
    FileDialogRequest request;
    request.Title = "Bewaren overzicht";
    request.InitialName = ExportInitialName(members.MemberFileName);
    request.Filter = "Text files (*.txt *.TXT)";
    // ".txt" may still be added to the chosen name: the question below is about that name.
    request.ConfirmOverwrite = false;
    std::optional<std::string> chosen = chooser.SaveFile(request);
    if (!chosen) return std::nullopt;
    const std::string fileName = ExportFileName(*chosen);
    // The dialog was told not to ask about overwriting, because it never saw the extended name;
    // this question covers the name actually written.
    if (FileExists(fileName)) {
        const int answer = errors.Msg.Show("Bestand bestaat al\rbestand:" + FileNameText(fileName) +
                                               " overschrijven?",
                                           KindBevestig, ButtonsJaNee);
        if (answer != ResultYes) return std::nullopt;
    }
    // A FileError is reported as a writing error and gives nullopt; success returns the name
    // written.
    try {
        WriteFileAtomically(fileName, ExportReport(config, input));
    } catch (const FileError& e) {
        ReportFileError(errors, e, FileAction::Writing);
        return std::nullopt;
    }
    errors.Msg.Show("Bewaren overzicht(en) gelukt", KindInformatie, ButtonsOK);
    return fileName;
}
