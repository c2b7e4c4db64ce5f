/*
 * Checks how the member grid is printed onto a recording canvas. MemberPrint builds an app state
 * with default settings and a grid of one heading row plus numbered member rows. Print selects the
 * printer, which fills Orientatfact, then opens a document, prints the records and closes it,
 * leaving every drawn text and line in Canvas.Items with its page and pixels. The tests read those
 * items back for positions, page breaks, columns and cut texts. They also call PrintMemberList
 * directly to see its refusal, its question and its failure message.
 */
#include "core/config/config_file.h"
#include "core/config/print_job.h"
#include "core/members/member_list_print.h"
#include "recording_print_canvas.h"
#include "scripted_ports.h"
#include "state/app_state.h"

#include <gtest/gtest.h>

namespace {

// Throws on every call of NewPage; the last refusal test prints twelve rows at ten lines a page,
// which needs more than one page.
class FailingPageCanvas : public RecordingPrintCanvas {
public:
    void NewPage() override { throw PrinterUnavailable("out of paper"); }
};

struct MemberPrint {
    AppState State;
    ScriptedMessenger Messages;
    RecordingPrintCanvas Canvas; // 600 ppi, 4800 x 6800, characters 50 wide
    MemberGridPrintout Grid;
    MemberPrintFields Fields;

    explicit MemberPrint(int rows) {
        DefaultConfig(State.Common, State.Configuration);
        State.Members.MemberFileName = "/data/club.tvs";
        // Printer setting 0; the refusal test sets -1 so that there is no printer.
        State.Configuration.PrnCfg.PrntInstel = 0;
        Grid.Title = "Tennis Tolvex";
        // Screen widths of Ix and the six columns of the normal view; x 4800 div 800 = x 6.
        Grid.ColumnWidths = {20, 40, 80, 160, 40, 40, 120};
        // Row 0 holds the headings. Each row r then has index r, club number 100 + r and the first
        // name "Voor" plus r, which FirstNamesOfPage picks up.
        Grid.Cells.push_back({"Ix", "ClubNr", "Voornaam", "Achternaam", "Gr", "St", "Opmerking"});
        for (int r = 1; r <= rows; ++r)
            Grid.Cells.push_back({std::to_string(r), std::to_string(100 + r),
                                  "Voor" + std::to_string(r), "Achter", "h", "a", ""});
    }
    // Measured as the print command does: lines of 100 pixels, characters of 51 on average.
    void Print() {
        // In landscape this factor comes back as 140 and shortens the pages, as the page test
        // shows.
        Fields.Orientatfact =
            SelectPrinterForJob(State.Common, State.Configuration, Messages, Canvas);
        Canvas.BeginDoc("test");
        PrintRecords(State.Common, State.Configuration, State.Members, Canvas, Grid, Fields);
        Canvas.EndDoc();
    }
    // The first text item equal to text, or nullptr; lines are passed over.
    const PrintedItem* Text(std::string_view text) const {
        for (const auto& item : Canvas.Items)
            if (!item.IsLine && item.Text == text) return &item;
        return nullptr;
    }
    // The texts on one page that start with "Voor", in printed order; the heading "Voornaam" is
    // among them.
    std::vector<std::string> FirstNamesOfPage(int page) const {
        std::vector<std::string> names;
        for (const auto& item : Canvas.Items)
            if (item.Page == page && item.Text.rfind("Voor", 0) == 0) names.push_back(item.Text);
        return names;
    }
};

} // namespace

TEST(MemberListPrint, HeadingRowsBarsAndRulesSitAtTheirPrinterPixels) {
    MemberPrint p(2);
    p.Print();
    // The print writes the line height of 100 and the left margin of 153 (three average characters
    // of 51) into the printer settings.
    EXPECT_EQ(p.State.Configuration.PrnCfg.LineHeight, 100);
    EXPECT_EQ(p.State.Configuration.PrnCfg.LeftMarge, 153); // 3 x 51 stays in the settings
    const auto& items = p.Canvas.Items;
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0].Text, "Tennis Tolvex");
    EXPECT_EQ(items[0].X, 153);
    // Two lines of 100 down.
    EXPECT_EQ(items[0].Y, 200);
    EXPECT_EQ(items[1].Text, "/data/club.tvs");
    // 13 x 50 + 2 x 153 = 956.
    EXPECT_EQ(items[1].X, 13 * 50 + 2 * 153);
    EXPECT_EQ(items[1].Y, 200);
    // Row 0: bar, " Nr." instead of the club number heading, then the other headings.
    EXPECT_EQ(items[2].Text, "|");
    // The bar stands one average character, 51, before the margin, so at 102.
    EXPECT_EQ(items[2].X, 153 - 51);
    // The heading row is two lines below the title, at 400.
    EXPECT_EQ(items[2].Y, 400);
    EXPECT_EQ(items[3].Text, " Nr"); // cut: four characters of 50 do not fit in 240 - 51
    EXPECT_EQ(items[3].X, 153);
    // The club number column is 40 x 6 = 240 wide.
    EXPECT_EQ(p.Text("Voornaam")->X, 153 + 240);
    // 240 + 480 + 960 + 240 + 240 = 2160, the five columns before Opmerking at widths 40, 80, 160,
    // 40 and 40, each times 6.
    EXPECT_EQ(p.Text("Opmerking")->X, 153 + 240 + 480 + 960 + 240 + 240);
    EXPECT_EQ(p.Text("Ix"), nullptr); // the index column is not printed
    EXPECT_EQ(p.Text("ClubNr"), nullptr);
    // The rule under the headings runs to the end of the row, then half a line.
    std::vector<PrintedItem> lines;
    for (const auto& item : items)
        if (item.IsLine) lines.push_back(item);
    // Only two lines are drawn: the rule under the headings and the closing rule.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].X, 153);
    // One line below the heading row at 400.
    EXPECT_EQ(lines[0].Y, 500);
    // 2880 is the six printed columns, 40 + 80 + 160 + 40 + 40 + 120 = 480, times 6.
    EXPECT_EQ(lines[0].X2, 153 + 2880);
    EXPECT_EQ(lines[0].Y2, 500);
    // Rows start half a line below the rule and then go down 100 each.
    EXPECT_EQ(p.Text("Voor1")->Y, 550);
    EXPECT_EQ(p.Text("Voor2")->Y, 650);
    EXPECT_EQ(lines[1].Y, 750); // the closing rule
    // Heading 2, row 0 1 and rule 1 make 4, then come the two rows and the closing rule.
    EXPECT_EQ(p.Fields.Pagelines, 4 + 2 + 1);
    EXPECT_EQ(p.Canvas.Page, 1);
}

TEST(MemberListPrint, PagesHoldTheCountedLinesAndLandscapeFewer) {
    // 10 lines to the page: the heading counts 2, row 0 1, the rule 1, each row 1, and a page
    // ends once the count (x 1.4 in landscape) reaches 9.
    MemberPrint portrait(11);
    portrait.State.Configuration.PrnCfg.LinespPage = 10;
    portrait.Print();
    // In portrait, 4 + 5 rows reaches 9, so a page holds five rows: rows 1 to 5, 6 to 10 and 11
    // make three pages.
    EXPECT_EQ(portrait.Canvas.Page, 3);
    EXPECT_EQ(portrait.FirstNamesOfPage(1),
              (std::vector<std::string>{"Voornaam", "Voor1", "Voor2", "Voor3", "Voor4", "Voor5"}));
    EXPECT_EQ(portrait.FirstNamesOfPage(3), (std::vector<std::string>{"Voornaam", "Voor11"}));
    // Every page starts its heading two lines down; the top margin is not used.
    for (const auto& item : portrait.Canvas.Items)
        if (item.Text == "Tennis Tolvex") {
            EXPECT_EQ(item.Y, 200);
        }

    MemberPrint landscape(11);
    landscape.State.Configuration.PrnCfg.LinespPage = 10;
    // Sets the landscape bit and keeps the other preferences as they were.
    landscape.State.Configuration.PrnCfg.Preferent |= PrefLiggend;
    landscape.Print();
    // 140 is the factor 1.4 in hundredths.
    EXPECT_EQ(landscape.Fields.Orientatfact, 140);
    EXPECT_EQ(landscape.Canvas.CurrentOrientation, PrintOrientation::Landscape);
    // In landscape, two rows give (4 + 2) x 1.4 = 8.4, below 9, while three give 7 x 1.4 = 9.8,
    // which reaches it. So a page holds three rows, and 11 rows need four pages.
    EXPECT_EQ(landscape.Canvas.Page, 4);
    EXPECT_EQ(landscape.FirstNamesOfPage(1),
              (std::vector<std::string>{"Voornaam", "Voor1", "Voor2", "Voor3"}));
    EXPECT_EQ(landscape.FirstNamesOfPage(4),
              (std::vector<std::string>{"Voornaam", "Voor10", "Voor11"}));
}

TEST(MemberListPrint, TheAddressViewPrintsSevenColumns) {
    MemberPrint p(1);
    // Wide enough for every text (characters of 50 printer pixels, x 6 from the screen).
    p.Grid.ColumnWidths = {20, 50, 80, 100, 60, 80, 100, 110};
    p.Grid.Cells[0] = {"Ix",    "ClubNr",   "Voornaam",   "Achternaam",
                       "Adres", "Postcode", "Woonplaats", "Telefoon"};
    p.Grid.Cells[1] = {"1", "101", "Jan", "Jansen", "Laan 1", "1234 AB", "Dorp", "012-3456789"};
    p.Print();
    // Each printed column is a bar followed by its text, and no bar follows the last. " Nr." is
    // whole here because 50 x 6 - 51 = 249 holds four characters of 50, whereas the 240-wide
    // column of the normal view cut it.
    EXPECT_EQ(p.Canvas.TextsOfPage(1), (std::vector<std::string>{"Tennis Tolvex",
                                                                 "/data/club.tvs",
                                                                 "|",
                                                                 " Nr.",
                                                                 "|",
                                                                 "Voornaam",
                                                                 "|",
                                                                 "Achternaam",
                                                                 "|",
                                                                 "Adres",
                                                                 "|",
                                                                 "Postcode",
                                                                 "|",
                                                                 "Woonplaats",
                                                                 "|",
                                                                 "Telefoon",
                                                                 "|",
                                                                 "101",
                                                                 "|",
                                                                 "Jan",
                                                                 "|",
                                                                 "Jansen",
                                                                 "|",
                                                                 "Laan 1",
                                                                 "|",
                                                                 "1234 AB",
                                                                 "|",
                                                                 "Dorp",
                                                                 "|",
                                                                 "012-3456789"}));
}

TEST(MemberListPrint, TheCommandRefusesWithoutPrinterAsksAndReportsAFailedJob) {
    MemberPrint none(1);
    // -1 means no printer: the command refuses with an error and opens no job.
    none.State.Configuration.PrnCfg.PrntInstel = -1;
    EXPECT_FALSE(PrintMemberList(none.State.Common, none.State.Configuration, none.State.Members,
                                 none.Messages, none.Canvas, none.Grid, none.Fields));
    EXPECT_EQ(none.Messages.Texts(), std::vector<std::string>{"Geen Printer aanwezig"});
    EXPECT_EQ(none.Messages.Last().Kind, KindFout);
    EXPECT_TRUE(none.Canvas.JobTitle.empty());

    MemberPrint no(1);
    // No to the question that names the printer: the command returns false and nothing is drawn.
    no.Messages.Answer(ResultNo);
    EXPECT_FALSE(PrintMemberList(no.State.Common, no.State.Configuration, no.State.Members,
                                 no.Messages, no.Canvas, no.Grid, no.Fields));
    EXPECT_EQ(no.Messages.Last().Text, "Afdrukken op printer: \rTestprinter");
    EXPECT_EQ(no.Messages.Last().Kind, KindInformatie);
    EXPECT_EQ(no.Messages.Last().Buttons, ButtonsJaNee);
    EXPECT_TRUE(no.Canvas.Items.empty());

    MemberPrint yes(1);
    yes.Messages.Answer(ResultYes);
    bool targetAsked = false;
    // On Yes, the target callback is asked, and the job runs and ends under the grid's title.
    EXPECT_TRUE(PrintMemberList(yes.State.Common, yes.State.Configuration, yes.State.Members,
                                yes.Messages, yes.Canvas, yes.Grid, yes.Fields, [&] {
                                    targetAsked = true;
                                    return true;
                                }));
    EXPECT_TRUE(targetAsked);
    EXPECT_EQ(yes.Canvas.JobTitle, "Tennis Tolvex");
    EXPECT_FALSE(yes.Canvas.InJob);
    EXPECT_NE(yes.Text("Voor1"), nullptr);

    MemberPrint cancelled(1);
    cancelled.Messages.Answer(ResultYes);
    // A target callback that returns false ends the command before any job is opened.
    EXPECT_FALSE(PrintMemberList(cancelled.State.Common, cancelled.State.Configuration,
                                 cancelled.State.Members, cancelled.Messages, cancelled.Canvas,
                                 cancelled.Grid, cancelled.Fields, [] { return false; }));
    EXPECT_TRUE(cancelled.Canvas.JobTitle.empty());

    // Twelve rows at ten lines a page need a second page, where this canvas throws.
    MemberPrint failing(12);
    FailingPageCanvas canvas;
    failing.State.Configuration.PrnCfg.LinespPage = 10;
    failing.Messages.Answer(ResultYes);
    EXPECT_FALSE(PrintMemberList(failing.State.Common, failing.State.Configuration,
                                 failing.State.Members, failing.Messages, canvas, failing.Grid,
                                 failing.Fields));
    // The throw becomes this error message, and the job is not left open.
    EXPECT_EQ(failing.Messages.Last().Text, " Afdrukken niet gelukt");
    EXPECT_EQ(failing.Messages.Last().Kind, KindFout);
    EXPECT_FALSE(canvas.InJob);
}

// A text wider than its column is cut before the bar of the next column, never printed over it.
TEST(MemberListPrint, TextsWiderThanTheirColumnAreCutAtItsEdge) {
    MemberPrint p(1);
    // Every text here is longer than its column holds at 50 pixels a character.
    p.Grid.Cells[1] = {"1",
                       "12345",
                       "Maria-Magdalena Johanna",
                       "van den Hoogenband-Smit",
                       "hhh",
                       "X1",
                       "Speelt alleen op dinsdag en donderdag"};
    p.Print();
    int x = 153; // the margin; characters are 50 wide, the next bar stands 51 before a column
    // Column 0, the index column, is not printed, so the walk starts at 1 with x at the margin.
    // Each text on the row at 550 that starts at a column's x must fit in that column's width less
    // 51.
    for (std::size_t i = 1; i < p.Grid.ColumnWidths.size(); ++i) {
        const int width = p.Grid.ColumnWidths[i] * 6;
        for (const auto& item : p.Canvas.Items) {
            if (!item.IsLine && item.Y == 550 && item.X == x) {
                EXPECT_LE(p.Canvas.TextWidth(item.Text), width - 51) << item.Text;
            }
        }
        // The next column begins one column width further on.
        x += width;
    }
    EXPECT_NE(p.Text("Maria-Ma"), nullptr); // 8 characters of 50 in 480 - 51
}
