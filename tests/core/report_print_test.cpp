/*
 * Prints reports onto a recording canvas and checks where each text and rule lands in printer
 * pixels. It also checks how pages break by line count, by page height, by orientation and with
 * repeated title or summary blocks, and how the print command reacts to a missing printer, a
 * refusal or a failing page. The ReportPrint fixture builds a three-column report with a chosen
 * number of rows. Its Print selects the printer to get the orientation factor, then wraps
 * PrintReport in BeginDoc and EndDoc, and its helpers read the recorded items back by text, by
 * page or as page numbers. The later tests take reports from a filled store and compare their
 * pages with ModelPages, a plain line-count model that keeps court, player and heading rows with
 * their next row.
 */
#include "core/config/config_file.h"
#include "core/config/print_job.h"
#include "core/reports/report_lines.h"
#include "core/reports/report_print.h"
#include "recording_print_canvas.h"
#include "report_test_store.h"

#include <gtest/gtest.h>

namespace {

// Pages before the first break print normally, then NewPage throws, so any report longer than one
// page fails partway through the job.
class FailingPageCanvas : public RecordingPrintCanvas {
public:
    void NewPage() override { throw PrinterUnavailable("out of paper"); }
};

// Holds the state, messenger, canvas and report of one print run; the constructor builds the
// report, and a test may change it or the configuration before calling Print.
struct ReportPrint {
    AppState State;
    ScriptedMessenger Messages;
    RecordingPrintCanvas Canvas; // 600 ppi, 4800 x 6800: lines of 100, characters of 51
    ReportPrintout Report;
    ReportPrintFields Fields;

    explicit ReportPrint(int rows) {
        DefaultConfig(State.Common, State.Configuration); // margins 118, 177, 118; screen font 10
        // With -1 here the print command reports that no printer is present, as the last command
        // test shows; 0 lets it go on to its question.
        State.Configuration.PrnCfg.PrntInstel = 0;
        Report.ClubNaam = "TC Oost";
        Report.Title = "BAAN SCHEMA";
        // List widths 80, 160, 160 give 480, 960 and 960 printer pixels: 2400 in all.
        Report.Columns = {{"Naam", 80, false}, {"Achternaam", 160, false}, {"1", 160, true}};
        // Row r gets the name V<r> in its first column and the fields A and 1 under the other two,
        // so RowsByPage can pick rows out by their leading V.
        for (int r = 1; r <= rows; ++r)
            Report.Items.push_back({"V" + std::to_string(r), {"A", "1"}});
    }
    // SelectPrinterForJob must run before PrintReport because its result is the orientation factor
    // that scales each counted line: 100 in portrait, 140 in landscape in these tests.
    void Print() {
        Fields.OrientFactor =
            SelectPrinterForJob(State.Common, State.Configuration, Messages, Canvas);
        Canvas.BeginDoc("test");
        PrintReport(State.Common, State.Configuration, Canvas, Report, Fields);
        Canvas.EndDoc();
    }
    // Returns the first text item with exactly this text and throws when none was printed, so a
    // missing text fails the test instead of reading some other item.
    const PrintedItem& At(std::string_view text) const {
        for (const auto& item : Canvas.Items)
            if (!item.IsLine && item.Text == text) return item;
        throw std::runtime_error("not printed: " + std::string(text));
    }
    // The first texts of the rows on each page.
    std::vector<std::vector<std::string>> RowsByPage() const {
        // Canvas.Page is the last page reached, so there is one list for each page even if a page
        // holds no rows; items number their pages from 1.
        std::vector<std::vector<std::string>> pages(static_cast<std::size_t>(Canvas.Page));
        // Only texts of two or more characters that start with V count, which skips frame bars,
        // captions and the one-letter fields.
        for (const auto& item : Canvas.Items)
            if (!item.IsLine && item.Text.size() > 1 && item.Text[0] == 'V')
                pages[static_cast<std::size_t>(item.Page - 1)].push_back(item.Text);
        return pages;
    }
    // Page numbers are drawn as -n-; each comes back with the page it was drawn on, as 2:-2-.
    std::vector<std::string> PageNumbers() const {
        std::vector<std::string> numbers;
        for (const auto& item : Canvas.Items)
            if (item.Text.size() > 2 && item.Text.front() == '-' && item.Text.back() == '-')
                numbers.push_back(std::to_string(item.Page) + ":" + item.Text);
        return numbers;
    }
    // Names V<first> through V<last> the way the constructor names rows, for comparing with
    // RowsByPage.
    std::vector<std::string> Range(int first, int last) const {
        std::vector<std::string> names;
        for (int r = first; r <= last; ++r) names.push_back("V" + std::to_string(r));
        return names;
    }
};

} // namespace

TEST(ReportPrinting, TitleHeadingFramedRowsRulesAndThePageNumberSitAtTheirPixels) {
    // The title block takes three lines (club, title, a blank), the heading and each row one line
    // each, and each rule half a line: 177, 277, 377, a rule at 477, the heading at 527, its rule
    // at 627, V1 at 677, the dash row as a rule at 777, the empty row at 827, and the page number
    // at 927.
    ReportPrint p(0);
    p.Report.Items = {{"V1", {"a", "b"}}, {"-", {"---", "---"}}, {"", {}}};
    p.Print();
    EXPECT_EQ(p.State.Configuration.PrnCfg.LineHeight, 100);
    struct Text {
        const char* Text;
        int X, Y;
    };
    // Columns start at the left margin and step by their printer widths: 118 + 480 = 598, 598 +
    // 960 = 1558. The frame bars stand one character (51) left of the margin, at 67, and at the
    // right edge 118 + 2400 = 2518.
    const std::vector<Text> expected = {{"TC Oost", 118, 177},  {"BAAN SCHEMA", 118, 277},
                                        {" ", 118, 377},        {"|", 67, 527},
                                        {"Naam", 118, 527},     {"Achternaam", 598, 527},
                                        {"1", 1558, 527},       {"|", 2518, 527},
                                        {"|", 67, 677},         {"V1", 118, 677},
                                        {"a", 598, 677},        {"b", 1558, 677},
                                        {"|", 2518, 677},       {"|", 67, 827},
                                        {"", 118, 827},         {"|", 2518, 827},
                                        {"-1-", 2518 - 30, 927}};
    std::vector<PrintedItem> texts, lines;
    // Splits the recorded items into texts and rules, each list keeping drawing order.
    for (const auto& item : p.Canvas.Items) (item.IsLine ? lines : texts).push_back(item);
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i].Text, expected[i].Text) << i;
        EXPECT_EQ(texts[i].X, expected[i].X) << i;
        EXPECT_EQ(texts[i].Y, expected[i].Y) << i;
    }
    // Rules above and below the heading, and the dash line as a rule; each half a line.
    ASSERT_EQ(lines.size(), 3u);
    // Each rule runs the full column width from the left margin and is horizontal, since Y and Y2
    // agree.
    for (const auto& [line, y] : {std::pair{lines[0], 477}, {lines[1], 627}, {lines[2], 777}}) {
        EXPECT_EQ(line.X, 118);
        EXPECT_EQ(line.X2, 118 + 2400);
        EXPECT_EQ(line.Y, y);
        EXPECT_EQ(line.Y2, y);
    }
    // The page count holds the six lines of title block and heading plus one for each of the three
    // items, the dash and empty items included.
    EXPECT_EQ(p.Fields.PageLines, 6 + 3);
}

TEST(ReportPrinting, PagesBreakByCountAndLandscapeCountsEachLineOneAndAHalfTimesNearly) {
    ReportPrint portrait(20);
    portrait.State.Configuration.PrnCfg.LinespPage = 12; // a page ends once 11 lines are counted
    portrait.Print();
    // The first page already counts 6 lines of title and heading, so V1 to V5 bring it to 11;
    // later pages start at 0 and take 11 rows, V6 to V16; V17 to V20 fill page 3.
    EXPECT_EQ(portrait.RowsByPage(),
              (std::vector<std::vector<std::string>>{portrait.Range(1, 5), portrait.Range(6, 16),
                                                     portrait.Range(17, 20)}));
    EXPECT_EQ(portrait.PageNumbers(), (std::vector<std::string>{"1:-1-", "2:-2-", "3:-3-"}));
    // The page number of a full page stands under its last row; later pages start at the top
    // margin without a title block.
    EXPECT_EQ(portrait.At("-1-").Y, 677 + 5 * 100);
    EXPECT_EQ(portrait.At("V6").Y, 177);

    ReportPrint landscape(20);
    landscape.State.Configuration.PrnCfg.LinespPage = 12;
    landscape.State.Configuration.PrnCfg.Preferent |= PrefLiggend;
    landscape.Print();
    EXPECT_EQ(landscape.Fields.OrientFactor, 140);
    // In landscape 8 lines count 140 * 8 / 100 = 11 with integer division, which ends a page,
    // while 7 count only 9. So the first page takes 6 + 2 rows and later pages 8 rows each.
    EXPECT_EQ(landscape.RowsByPage(), (std::vector<std::vector<std::string>>{
                                          landscape.Range(1, 2), landscape.Range(3, 10),
                                          landscape.Range(11, 18), landscape.Range(19, 20)}));

    ReportPrint titled(6);
    titled.State.Configuration.PrnCfg.LinespPage = 12;
    titled.State.Configuration.PrintTitelOn =
        true; // every page repeats the title block and the heading
    titled.Print();
    // With the title repeated, page 2 again spends 6 lines before its rows, so V6 lands where V1
    // stood on page 1.
    EXPECT_EQ(titled.RowsByPage(),
              (std::vector<std::vector<std::string>>{titled.Range(1, 5), titled.Range(6, 6)}));
    EXPECT_EQ(titled.At("V6").Y, 677);
    EXPECT_EQ(titled.Canvas.TextsOfPage(2)[0], "TC Oost");
}

TEST(ReportPrinting, FromNineHundredNinetyNineLinesPagesBreakByTheirHeight) {
    ReportPrint p(70);
    // From 999 on, a page holds the lines that fit between the top margin and the page height
    // instead of a count.
    p.State.Configuration.PrnCfg.LinespPage = 999;
    p.Print();
    // 6800 - 118 pixels hold 66 lines of 100: the page ends at the 67th counted line.
    EXPECT_EQ(p.RowsByPage(),
              (std::vector<std::vector<std::string>>{p.Range(1, 61), p.Range(62, 70)}));
    EXPECT_EQ(p.PageNumbers(), (std::vector<std::string>{"1:-1-", "2:-2-"}));
    // The second page has no title block, so its first row starts at the top margin.
    EXPECT_EQ(p.At("V62").Y, 177);

    ReportPrint below(70);
    below.State.Configuration.PrnCfg.LinespPage =
        998; // below: by count, and 70 rows never reach it
    below.Print();
    // 6 + 70 = 76 counted lines stay below the break at 997, so all rows go on one page although
    // 76 lines of 100 pixels run past the 6800 height.
    EXPECT_EQ(below.Canvas.Page, 1);
}

TEST(ReportPrinting, SummaryBlockOnEveryPageAndThePersonalDataAtTheEnd) {
    ReportPrint p(6);
    p.State.Configuration.PrnCfg.LinespPage = 20;
    p.State.Configuration.PrintHeadOn = true;
    p.State.Configuration.PersDataOn = true;
    // MixedRounds is the M in the summary block's line count below.
    p.Report.MixedRounds = 1;
    p.Report.Summary = {"s1", "s2", "s3", "s4", "s5", "s6", "s7"};
    const char* persoon[5] = {"J. Smit", "Laan 1", "1234 AB", "Oosterhout", "012-3456789"};
    for (int i = 0; i < 5; ++i) p.State.Configuration.PrnCfg.Persoon[i] = persoon[i];
    p.Print();
    // The summary block counts M + 7 = 8 lines, the title block and heading 6: a page ends after
    // the fifth row (8 + 6 + 5 = 19), and the next page opens with the summary block again.
    EXPECT_EQ(p.At("s1").Y, 177);
    // Seven summary texts take 700 pixels, and the gap before the title block adds half a line,
    // 50.
    EXPECT_EQ(p.At("TC Oost").Y, 177 + 700 + 50);
    EXPECT_EQ(p.RowsByPage(),
              (std::vector<std::vector<std::string>>{p.Range(1, 5), p.Range(6, 6)}));
    // Page 2 repeats only the summary block, because PrintTitelOn is off here. The personal data
    // follows the last page number; no text 1234 AB appears, and the town comes out as three
    // spaces and Oosterhout.
    EXPECT_EQ(p.Canvas.TextsOfPage(2),
              (std::vector<std::string>{"s1", "s2", "s3", "s4", "s5", "s6", "s7", "|", "V6", "A",
                                        "1", "|", "-2-", "J. Smit", "Laan 1", "   Oosterhout",
                                        "012-3456789"}));
    // On page 2 V6 stands at 177 + 750, and its page number one line lower.
    const int numberY = 177 + 700 + 50 + 100;
    EXPECT_EQ(p.At("-2-").Y, numberY);
    EXPECT_EQ(p.At("J. Smit").Y, numberY + 100);
    // The four personal data texts take one line each under the page number, the last one 400
    // below it at the left margin.
    EXPECT_EQ(p.At("012-3456789").Y, numberY + 400);
    EXPECT_EQ(p.At("012-3456789").X, 118);
}

TEST(ReportPrinting, ThePairScheduleOfAStorePrintsItsDashLinesAsRules) {
    // Builds the pair schedule of a filled store through PrepareReport and ReportPrintoutOf, then
    // prints it with the print command. Each result line that starts with a dash must become a
    // rule, in addition to the two heading rules.
    HandStore s;
    FillClubSchedule(s);
    AppState& state = *s.State;
    DefaultConfig(state.Common, state.Configuration);
    state.Configuration.PrnCfg.PrntInstel = 0;
    ReportOpening opening = PrepareReport(state.Common, state.Configuration, state.Store(),
                                          s.Messages, ReportPairSchedule);
    ASSERT_TRUE(opening.Report);
    ReportPrintout report =
        ReportPrintoutOf(state.Common, state.Configuration, state.Store(), *opening.Report,
                         ReportListItems(opening.Report->Lines));
    EXPECT_EQ(report.Title, "PAREN INDELING");
    ASSERT_EQ(report.Columns.size(), 7u);
    EXPECT_EQ(report.Columns[0].Caption, "ronde");
    RecordingPrintCanvas canvas;
    ReportPrintFields fields;
    // The command asks before printing; the scripted yes lets it go on.
    s.Messages.Answer(ResultYes);
    EXPECT_TRUE(
        PrintReportCommand(state.Common, state.Configuration, s.Messages, canvas, report, fields));
    int dashLines = 0;
    for (const TResultObj& line : opening.Report->Lines) dashLines += line.Regel[0] == '-';
    int rules = 0;
    for (const auto& item : canvas.Items) rules += item.IsLine;
    EXPECT_GT(dashLines, 0);
    EXPECT_EQ(rules, 2 + dashLines);
    EXPECT_EQ(canvas.JobTitle, "PAREN INDELING");
    EXPECT_EQ(s.Messages.Last().Text, "Afdrukken op printer: \rTestprinter");
}

TEST(ReportPrinting, TheCommandRefusesWithoutPrinterAndReportsAFailedJob) {
    ReportPrint none(1);
    // At -1 the command shows only an error and draws nothing.
    none.State.Configuration.PrnCfg.PrntInstel = -1;
    EXPECT_FALSE(PrintReportCommand(none.State.Common, none.State.Configuration, none.Messages,
                                    none.Canvas, none.Report, none.Fields));
    EXPECT_EQ(none.Messages.Texts(),
              std::vector<std::string>{" P R I N T E R  N I E T  A A N W E Z I G "});
    EXPECT_EQ(none.Messages.Last().Kind, KindFout);
    EXPECT_TRUE(none.Canvas.Items.empty());

    ReportPrint no(1);
    // Answering no ends the command with an information message before any job starts, so no job
    // title is set.
    no.Messages.Answer(ResultNo);
    EXPECT_FALSE(PrintReportCommand(no.State.Common, no.State.Configuration, no.Messages, no.Canvas,
                                    no.Report, no.Fields));
    EXPECT_EQ(no.Messages.Last().Kind, KindInformatie);
    EXPECT_TRUE(no.Canvas.JobTitle.empty());

    ReportPrint failing(30);
    // 30 rows at 12 lines a page need a second page, so NewPage is reached and throws; the command
    // must turn that into false and an error message, and leave no job open.
    failing.State.Configuration.PrnCfg.LinespPage = 12;
    FailingPageCanvas canvas;
    failing.Messages.Answer(ResultYes);
    EXPECT_FALSE(PrintReportCommand(failing.State.Common, failing.State.Configuration,
                                    failing.Messages, canvas, failing.Report, failing.Fields));
    EXPECT_EQ(failing.Messages.Last().Text, " Afdrukken niet gelukt");
    EXPECT_EQ(failing.Messages.Last().Kind, KindFout);
    EXPECT_FALSE(canvas.InJob);
}

namespace {

// The page every item should land on, by the page rules with a court kept on one page: a plain
// count of the lines of each page.
std::vector<int> ModelPages(const ReportPrintout& report, int linesPerPage, int orientFactor,
                            int firstPageLines, int laterPageLines, bool keepCourts = true) {
    std::vector<int> pages;
    int page = 1;
    int lines = firstPageLines;
    int rows = 0;
    // A page is full once its counted lines, scaled by the orientation factor, reach linesPerPage
    // - 1; with 12 and factor 100, 11 lines end a page.
    auto full = [&](int n) { return orientFactor * n / 100 >= linesPerPage - 1; };
    // A new page starts with laterPageLines already counted (6 when the title block repeats, else
    // 0) and no rows.
    auto next = [&] {
        ++page;
        lines = laterPageLines;
        rows = 0;
    };
    // Row i is kept with the next only when grouping is on and a next row exists.
    auto kept = [&](std::size_t i) {
        return keepCourts && i + 1 < report.Items.size() && RowKeptWithNext(report, i);
    };
    for (std::size_t i = 0; i < report.Items.size(); ++i) {
        // At the first row of a kept run on a page that already has rows, the whole run is
        // measured and moved to the next page if its last row would fill this one. For example, at
        // 12 lines with factor 100, a pair with 9 lines counted tests full(10), which is false, so
        // it stays; with 10 counted, full(11) moves it. A run that starts a page is never moved.
        if (kept(i) && (i == 0 || !kept(i - 1)) && rows > 0) {
            int run = 1;
            while (kept(i + run - 1)) ++run;
            if (full(lines + run - 1)) next();
        }
        pages.push_back(page);
        ++lines;
        ++rows;
        // After each row the page breaks if full, but never inside a kept run and never after the
        // last item, so no empty trailing page is counted.
        if (i + 1 < report.Items.size() && !kept(i) && full(lines)) next();
    }
    return pages;
}

// Checks that every named row (its text "R" + its index) landed on the page of the model and
// that the rows kept together share a page. Returns how many of those the line count alone would
// have split.
int CheckRowsKeptTogether(const ReportPrintout& report, const std::vector<std::size_t>& rows,
                          const RecordingPrintCanvas& canvas, int linesPerPage, int orientFactor,
                          int laterLines) {
    // Returns the page of the item whose text is R<i>, or 0 if no such item was printed.
    auto pageOf = [&](std::size_t i) {
        for (const auto& item : canvas.Items)
            if (item.Text == "R" + std::to_string(i)) return item.Page;
        return 0;
    };
    // The first page always counts 6 lines of title and heading; the second model ignores kept
    // runs to show where a plain count would break.
    const std::vector<int> model = ModelPages(report, linesPerPage, orientFactor, 6, laterLines);
    const std::vector<int> byCount =
        ModelPages(report, linesPerPage, orientFactor, 6, laterLines, false);
    int split = 0;
    for (std::size_t i : rows) {
        EXPECT_EQ(pageOf(i), model[i]) << "row " << i;
        if (RowKeptWithNext(report, i)) {
            EXPECT_EQ(pageOf(i), pageOf(i + 1)) << "rows " << i << " and " << i + 1;
            // Counts each kept pair that the plain count would have put on two pages.
            split += byCount[i] != byCount[i + 1];
        }
    }
    return split;
}

// The club schedule with the default configuration, and the printout of one of its reports.
std::optional<ReportPrintout> ClubPrintout(HandStore& s, uint16_t opt) {
    FillClubSchedule(s);
    DefaultConfig(s.State->Common, s.State->Configuration);
    return s.Printout(opt);
}

} // namespace

TEST(ReportPrinting, TheTwoRowsOfACourtStayOnOnePage) {
    HandStore s;
    std::optional<ReportPrintout> printout = ClubPrintout(s, ReportPairSchedule);
    AppState& state = *s.State;
    ASSERT_TRUE(printout);
    ReportPrintout& report = *printout;
    ASSERT_TRUE(report.CourtsOnTwoRows);
    // Every row gets a name of its own in its first name column, so its page can be found.
    std::vector<std::size_t> courtRows;
    // Only court rows have six fields after their caption; renaming their first field to R<i>
    // leaves headings and other rows alone.
    for (std::size_t i = 0; i < report.Items.size(); ++i) {
        if (report.Items[i].SubItems.size() != 6)
            continue; // a court row has six fields after its caption
        report.Items[i].SubItems[0] = "R" + std::to_string(i);
        courtRows.push_back(i);
    }
    int courts = 0;
    for (std::size_t i = 0; i < report.Items.size(); ++i) courts += FirstRowOfCourt(report, i);
    EXPECT_EQ(courts, 2 + 2 + 2); // two rounds of two groups, a mixed round of two courts
    EXPECT_EQ(courtRows.size(), 2u * courts);

    // Every orientation, title setting and page size from 2 to 30 lines is printed and checked
    // against the model; in titled runs later pages count 6 lines before their rows.
    int splitByCount = 0;
    for (bool landscape : {false, true}) {
        for (bool titled : {false, true}) {
            for (int linesPerPage = 2; linesPerPage <= 30; ++linesPerPage) {
                SCOPED_TRACE(testing::Message() << "landscape " << landscape << ", titled "
                                                << titled << ", lines " << linesPerPage);
                state.Configuration.PrnCfg.LinespPage = static_cast<uint16_t>(linesPerPage);
                state.Configuration.PrintTitelOn = titled;
                state.Configuration.PrnCfg.Preferent =
                    static_cast<uint16_t>(landscape ? PrefLiggend : 0);
                RecordingPrintCanvas canvas;
                ReportPrintFields fields;
                // The printer is selected again for each run, so the orientation factor follows
                // the Preferent setting of that run.
                fields.OrientFactor =
                    SelectPrinterForJob(state.Common, state.Configuration, s.Messages, canvas);
                canvas.BeginDoc("test");
                PrintReport(state.Common, state.Configuration, canvas, report, fields);
                splitByCount += CheckRowsKeptTogether(report, courtRows, canvas, linesPerPage,
                                                      fields.OrientFactor, titled ? 6 : 0);
            }
        }
    }
    EXPECT_GT(splitByCount, 0); // the line count alone would have split courts

    // The court schedule: a player and his rounds are one row, on one page.
    std::optional<ReportPrintout> courtsPrintout = s.Printout(ReportCourtSchedule);
    ASSERT_TRUE(courtsPrintout);
    ReportPrintout& courtsReport = *courtsPrintout;
    EXPECT_FALSE(courtsReport.CourtsOnTwoRows);
    // At 9 lines a page the court schedule runs past one page; from the text Smit, every following
    // item on the same height must share its page.
    state.Configuration.PrnCfg.LinespPage = 9;
    RecordingPrintCanvas canvas;
    ReportPrintFields fields;
    fields.OrientFactor =
        SelectPrinterForJob(state.Common, state.Configuration, s.Messages, canvas);
    canvas.BeginDoc("test");
    PrintReport(state.Common, state.Configuration, canvas, courtsReport, fields);
    EXPECT_GT(canvas.Page, 1);
    for (std::size_t i = 0; i < canvas.Items.size(); ++i) {
        const PrintedItem& item = canvas.Items[i];
        if (item.Text != "Smit") continue;
        for (std::size_t j = i; j < canvas.Items.size() && canvas.Items[j].Y == item.Y; ++j)
            EXPECT_EQ(canvas.Items[j].Page, item.Page);
    }
}

TEST(ReportPrinting, TheTwoRowsOfAPlayerInTheCrossTableStayOnOnePageAndAHeadingWithItsFirst) {
    HandStore s;
    std::optional<ReportPrintout> printout = ClubPrintout(s, ReportCrossTable);
    AppState& state = *s.State;
    ASSERT_TRUE(printout);
    ReportPrintout& report = *printout;
    // The empty field under "ronde: " of each row and the group name of each heading get a name,
    // so that their page can be found.
    std::vector<std::size_t> playerRows;
    for (std::size_t i = 0; i < report.Items.size(); ++i) {
        std::vector<std::string>& fields = report.Items[i].SubItems;
        if (fields.size() == 1) fields[0] = "R" + std::to_string(i); // a group heading
        if (fields.size() >= 3) fields[1] = "R" + std::to_string(i);
        if (fields.size() == 1 || fields.size() >= 3) playerRows.push_back(i);
    }
    int players = 0;
    for (std::size_t i = 0; i < report.Items.size(); ++i) players += FirstRowOfPlayer(report, i);
    EXPECT_EQ(2u * players + 2, playerRows.size()); // and the two headings
    EXPECT_TRUE(RowKeptWithNext(report, 0));        // the men's heading with the first man
    EXPECT_GE(players, 8);

    int splitByCount = 0;
    for (int linesPerPage = 3; linesPerPage <= 30; ++linesPerPage) {
        SCOPED_TRACE(linesPerPage);
        state.Configuration.PrnCfg.LinespPage = static_cast<uint16_t>(linesPerPage);
        RecordingPrintCanvas canvas;
        ReportPrintFields fields;
        canvas.BeginDoc("test");
        PrintReport(state.Common, state.Configuration, canvas, report, fields);
        // No printer is selected in this loop; the model counts with factor 100, and later pages
        // start at 0 lines.
        splitByCount += CheckRowsKeptTogether(report, playerRows, canvas, linesPerPage, 100, 0);
    }
    EXPECT_GT(splitByCount, 0); // the line count alone would have split players
}
