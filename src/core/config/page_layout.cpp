/*
 * Lays out a table's pages: the constructor settles the line height, Print walks the rows, and
 * FullAt, true when either the height test or the count test says so, decides each break. NextPage
 * prints the old page's number, opens a canvas page, resets both counters and asks for a later
 * page's heading; PageLines is the caller's counter, moved only by Count.
 */
#include "core/config/page_layout.h"

#include "core/config/config_file.h"

#include <string>

PageLayout::PageLayout(PrintCanvas& canvas, const PrinterMetrics& printer, TPrnCFGRec& settings,
                       const PageRules& rules, int16_t& pageLines)
    : Target(canvas)
    , Settings(settings)
    , Rules(rules)
    , PageLines(pageLines) {
    if (printer.PrnLineHeight != 0) Settings.LineHeight = printer.PrnLineHeight;
    if (Settings.LineHeight == 0) Settings.LineHeight = DefaultLineHeight;
}

void PageLayout::Print(PagedTable& table) {
    PageLines = 0;
    RowsOnPage = 0;
    table.PageHeading(*this, true);
    const std::size_t count = table.RowCount();
    for (std::size_t i = 0; i < count; ++i) {
        const bool keptWithNext = i + 1 < count && table.KeptWithNext(i);
        const bool startsRun = keptWithNext && (i == 0 || !table.KeptWithNext(i - 1));
        // A page that holds no row yet never breaks for a run, so a run longer than a page cannot
        // push pages forever.
        if (startsRun && RowsOnPage > 0) {
            int lastOfRun = 1;
            while (i + lastOfRun < count && table.KeptWithNext(i + lastOfRun - 1)) ++lastOfRun;
            // The page is full before the run's last row would be printed.
            if (FullAt(PageLines + lastOfRun - 1)) NextPage(table);
        }
        table.Row(*this, i);
        Count(1);
        ++RowsOnPage;
        if (i + 1 == count && !Rules.BreaksAfterLastRow) break;
        if (!keptWithNext && FullAt(PageLines)) NextPage(table);
    }
    PageNumber();
    table.Closing(*this);
}

bool PageLayout::FullByHeight(int lines) const {
    return Rules.BreaksByHeight && Settings.LinespPage >= PageLengthByHeight &&
           Target.PageHeight() - Settings.BottomMarge < lines * LineHeight();
}

bool PageLayout::FullByCount(int lines) const {
    // Example: landscape factor 140 and 60 lines a page: 140*43/100 = 60 reaches 59, so 43 counted
    // lines fill it, while 42 give 58.
    return Rules.OrientFactor * lines / 100 >= Settings.LinespPage - 1;
}

void PageLayout::PageNumber() {
    if (!Rules.PageNumberX) return;
    Target.TextOut(*Rules.PageNumberX, Cursor, "-" + std::to_string(Target.PageNumber()) + "-");
    NextLine();
}

void PageLayout::NextPage(PagedTable& table) {
    PageNumber();
    Target.NewPage();
    PageLines = 0;
    RowsOnPage = 0;
    table.PageHeading(*this, false);
}
