/*
 * Prints an opened report's list as a framed table through PageLayout. ReportPrintoutOf collects
 * the summary block, club name, title, columns and list items. PrintReport scales the columns to
 * the page width and hands a ReportTable to PageLayout::Print, which calls PageHeading, Row per
 * item, KeptWithNext and Closing. ReportTable carries the pen position X from cell to cell within
 * a row. PrintReportCommand picks the printer, refuses without one, asks for confirmation and an
 * optional target, then runs PrintReport inside a print job.
 */
#include "core/reports/report_print.h"

#include "core/common/column_text.h"
#include "core/common/error_report.h"
#include "core/config/page_layout.h"
#include "core/config/print_job.h"
#include "core/reports/report_lines.h"
#include "core/reports/report_summary.h"

#include <string_view>

namespace {

// Error code reported when no printer name is available.
constexpr uint16_t PrinterNotPresent = 21;

// A dash line of the pair schedule prints as a rule.
bool IsRule(const ReportListItem& item) {
    // Only the caption's first character decides, so any caption starting with '-' prints as a
    // rule.
    return !item.Caption.empty() && item.Caption[0] == '-';
}

// The report list's items as framed rows under the summary and title blocks; a court of the pair
// schedule with names keeps its two rows on one page.
class ReportTable : public PagedTable {
public:
    ReportTable(const ConfigState& config, int charWidth, int pageWidth,
                const ReportPrintout& report)
        : Config(config)
        , Prn(config.PrnCfg)
        , CharWidth(charWidth)
        , Report(report) {
        for (const ReportColumn& column : report.Columns) {
            // Column widths are parts of 800 of the page width: Width 200 on a 4000-pixel page
            // gives 1000 pixels. Total is the sum, the table's full width.
            Widths.push_back(static_cast<int>(static_cast<long>(pageWidth) * column.Width / 800));
            Total += Widths.back();
        }
    }

    // The page number stands under the right edge of the table.
    int PageNumberX() const { return Prn.LeftMarge + Total - 3 * Prn.FontSizeTv; }

    std::size_t RowCount() const override { return Report.Items.size(); }

    // The title block and column heading open the first page; later pages repeat them only when
    // asked.
    void PageHeading(PageLayout& page, bool firstPage) override {
        // Each page starts at the left margin and top margin before any block is printed.
        X = Prn.LeftMarge;
        page.MoveTo(Prn.TopMarge);
        if (Config.PrintHeadOn) SummaryBlock(page);
        if (firstPage || Config.PrintTitelOn) TitleBlock(page);
    }

    void Row(PageLayout& page, std::size_t i) override {
        const ReportListItem& item = Report.Items[i];
        if (IsRule(item)) {
            Rule(page);
            return;
        }
        PrintCanvas& canvas = page.Canvas();
        X = Prn.LeftMarge;
        // The left frame bar stands one character width left of the margin, outside column 0.
        canvas.TextOut(X - CharWidth, page.Y(), "|");
        // The caption goes into column 0 and sub-item j into column j + 1.
        if (!Widths.empty()) {
            Cell(canvas, page, item.Caption, 0);
            X += Widths[0];
        }
        // Sub-items beyond the last column have no column to stand in.
        for (std::size_t j = 0; j < item.SubItems.size() && j + 1 < Widths.size(); ++j) {
            Cell(canvas, page, item.SubItems[j], j + 1);
            X += Widths[j + 1];
        }
        // The right frame bar is always at the table's full width, however many cells the row
        // filled.
        canvas.TextOut(Prn.LeftMarge + Total, page.Y(), "|");
        page.NextLine();
    }

    bool KeptWithNext(std::size_t i) const override { return RowKeptWithNext(Report, i); }

    void Closing(PageLayout& page) override {
        if (Config.PersDataOn) PersonalData(page);
    }

private:
    // A text of column i at X, cut half a character before the next column begins.
    void Cell(PrintCanvas& canvas, PageLayout& page, std::string_view text, std::size_t i) {
        // ColumnText fits the text to the column's width minus half a character.
        canvas.TextOut(X, page.Y(), ColumnText(canvas, text, Widths[i] - CharWidth / 2));
    }

    void Rule(PageLayout& page) {
        // A rule spans the whole table and advances only half a line.
        page.Canvas().Line(Prn.LeftMarge, page.Y(), Prn.LeftMarge + Total, page.Y());
        page.HalfLine();
    }

    // The block counts M + 7 lines, whatever it prints.
    void SummaryBlock(PageLayout& page) {
        for (const std::string& line : Report.Summary) {
            page.Canvas().TextOut(Prn.LeftMarge, page.Y(), line);
            page.NextLine();
        }
        Rule(page);
        page.Count(Report.MixedRounds + 7);
    }

    void TitleBlock(PageLayout& page) {
        PrintCanvas& canvas = page.Canvas();
        // Club name, title and a blank line, each on its own line.
        for (std::string_view text : {std::string_view(Report.ClubNaam),
                                      std::string_view(Report.Title), std::string_view(" ")}) {
            canvas.TextOut(Prn.LeftMarge, page.Y(), text);
            page.NextLine();
        }
        page.Count(3);
        Rule(page);
        X = Prn.LeftMarge;
        canvas.TextOut(X - CharWidth, page.Y(), "|");
        // The heading row puts each column's caption in its own column between frame bars, with a
        // rule above and below.
        for (std::size_t i = 0; i < Report.Columns.size(); ++i) {
            Cell(canvas, page, Report.Columns[i].Caption, i);
            X += Widths[i];
        }
        canvas.TextOut(X, page.Y(), "|");
        page.NextLine();
        Rule(page);
        page.Count(3);
    }

    // Persoon[3] (the postcode) is not printed.
    void PersonalData(PageLayout& page) {
        X = Prn.LeftMarge;
        const auto& p = Prn.Persoon;
        // Lines printed are Persoon 0, 1, three blanks plus 3, and 4; field 2 is not printed.
        for (const std::string& line : {p[0].Str(), p[1].Str(), "   " + p[3].Str(), p[4].Str()}) {
            page.Canvas().TextOut(X, page.Y(), line);
            page.NextLine();
        }
        page.Count(6);
    }

    const ConfigState& Config;
    const TPrnCFGRec& Prn;
    int CharWidth;
    const ReportPrintout& Report;
    std::vector<int> Widths;
    int Total = 0;
    int X = 0;
};

} // namespace

bool FirstRowOfCourt(const ReportPrintout& report, std::size_t i) {
    // Both rows must be non-rule items with sub-items and the same last sub-item (the court). The
    // first needs a real caption; the second a blank one or the same caption. For example,
    // "3,…,Baan 2" followed by " ,…,Baan 2" is one court.
    if (!report.CourtsOnTwoRows || i + 1 >= report.Items.size()) return false;
    const ReportListItem& first = report.Items[i];
    const ReportListItem& second = report.Items[i + 1];
    if (IsRule(first) || IsRule(second) || first.SubItems.empty() || second.SubItems.empty())
        return false;
    if (first.Caption == " " || first.SubItems.back() != second.SubItems.back()) return false;
    return second.Caption == " " || second.Caption == first.Caption;
}

bool FirstRowOfPlayer(const ReportPrintout& report, std::size_t i) {
    if (!report.PlayersOnTwoRows || i + 1 >= report.Items.size()) return false;
    // A player's second row has a blank caption and a blank first sub-item.
    auto secondRow = [](const ReportListItem& item) {
        return item.Caption == " " && !item.SubItems.empty() && item.SubItems[0] == " ";
    };
    const ReportListItem& first = report.Items[i];
    return !first.SubItems.empty() && !IsRule(first) && !secondRow(first) &&
           secondRow(report.Items[i + 1]);
}

bool RowKeptWithNext(const ReportPrintout& report, std::size_t i) {
    if (FirstRowOfCourt(report, i) || FirstRowOfPlayer(report, i)) return true;
    // A group heading of the cross table: a blank caption and the group's name.
    if (!report.PlayersOnTwoRows || !FirstRowOfPlayer(report, i + 1)) return false;
    const ReportListItem& heading = report.Items[i];
    return heading.Caption == " " && !heading.SubItems.empty() && heading.SubItems[0] != " ";
}

std::vector<ReportListItem> ReportListItems(const ReportLines& lines) {
    std::vector<ReportListItem> items;
    items.reserve(lines.size());
    for (const TResultObj& line : lines) {
        std::vector<std::string> fields = ReportListFields(line.Regel);
        ReportListItem item;
        // A line without fields still gives an item with an empty caption and no sub-items, so
        // items stay index-aligned with lines.
        if (!fields.empty()) {
            item.Caption = fields.front();
            item.SubItems.assign(fields.begin() + 1, fields.end());
        }
        items.push_back(std::move(item));
    }
    return items;
}

ReportPrintout ReportPrintoutOf(const CommonState& common, const ConfigState& config,
                                const ScheduleStore& store, const OpenedReport& report,
                                std::vector<ReportListItem> items) {
    ReportPrintout printout;
    ReportSource source = ReportSourceOf(common, store);
    source.Counts = report.Counts;
    printout.Summary = SummaryBlock(source, config.Config.CfgRec);
    printout.MixedRounds = report.Counts.Mixed;
    printout.ClubNaam = config.Config.CfgRec.ClubNaam.Str();
    printout.Title = std::string(ReportTitle(report.Opt));
    printout.Columns = LayoutReport(report.Opt, common.ScheduleKind, report.Counts).Columns;
    printout.Items = std::move(items);
    // Only the pair schedule with names keeps courts on two rows, and only the cross table keeps
    // players on two rows.
    printout.CourtsOnTwoRows =
        report.Variant == ReportVariant(ReportPairSchedule, ScheduleWithNames);
    printout.PlayersOnTwoRows = report.Opt == ReportCrossTable;
    return printout;
}

void PrintReport(const CommonState& common, ConfigState& config, PrintCanvas& canvas,
                 const ReportPrintout& report, ReportPrintFields& fields) {
    ReportTable table(config, common.Printer.PrnCharWidth, canvas.PageWidth(), report);
    PageRules rules;
    rules.OrientFactor = fields.OrientFactor;
    // Pages break by printed height, with the page number placed under the table's right edge.
    rules.BreaksByHeight = true;
    rules.PageNumberX = table.PageNumberX();
    PageLayout page(canvas, common.Printer, config.PrnCfg, rules, fields.PageLines);
    page.Print(table);
}

bool PrintReportCommand(CommonState& common, ConfigState& config, Messenger& messenger,
                        PrintCanvas& canvas, const ReportPrintout& report,
                        ReportPrintFields& fields, const std::function<bool()>& chooseTarget) {
    // The orientation factor is kept in fields so PrintReport's page rules use the chosen
    // printer's value.
    fields.OrientFactor = SelectPrinterForJob(common, config, messenger, canvas);
    std::string printer = ChosenPrinterName(config, canvas);
    if (printer.empty()) {
        ReportError({messenger, common.ErrorCode}, "", PrinterNotPresent, 0, 0);
        return false;
    }
    if (!AskPrintConfirmation(messenger, printer)) return false;
    // An empty chooseTarget is skipped; one returning false stops the job before it starts.
    if (chooseTarget && !chooseTarget()) return false;
    // The printing runs as a callback inside RunPrintJob, whose result is returned.
    return RunPrintJob(messenger, canvas, report.Title,
                       [&] { PrintReport(common, config, canvas, report, fields); });
}
