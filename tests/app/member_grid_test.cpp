/*
 * Drives the member grid TLedenGrid by keys and mouse on the offscreen platform, and checks both
 * its cells and the member records behind them. Club, TalliedEvening and Large build member lists
 * whose two groups are named h and d. Fixture moves one list into its own State, shows a grid on
 * it, makes the window active and fills the grid with OpenLedenInput. Helper rows are 1-based, and
 * column 0 is the index column Ix. A typed cell reaches its record only on a commit, such as a row
 * move or GridToList, which commits the whole grid and reports bad cells through the messenger.
 */
#include "app/members/member_dialog.h"
#include "app/members/member_grid.h"
#include "app/members/member_grid_table.h"
#include "core/members/member_file.h"
#include "file_test_support.h"
#include "scripted_ports.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Status defaults to a dash, which the tally test shows is not counted as active.
struct Member {
    int ClubNo;
    const char* Voornaam;
    const char* AchterNaam;
    const char* Groep;
    const char* Status = "-";
};

// Group name slots 0 and 1 are set to h and d, which the counters and group checks depend on.
// MemberCount is set from the list given. MemberList itself ends up one entry longer, as the sort
// test checks: six entries for five members.
AppState Club(std::initializer_list<Member> members) {
    AppState state;
    state.Configuration.Config.CfgRec.Grpn[0] = "h";
    state.Configuration.Config.CfgRec.Grpn[1] = "d";
    for (const Member& m : members) {
        TLedenObj obj;
        obj.LidRecord.ClubNo = static_cast<int16_t>(m.ClubNo);
        obj.LidRecord.Voornaam = m.Voornaam;
        obj.LidRecord.AchterNaam = m.AchterNaam;
        obj.LidRecord.Groep = m.Groep;
        obj.LidRecord.StatCode = m.Status;
        state.Members.MemberList.push_back(obj);
    }
    state.Members.MemberCount = static_cast<int16_t>(members.size());
    return state;
}

// Three h members and two d members, all with a dash status, so no one is counted until a test
// types a status.
AppState TalliedEvening() {
    return Club({{11, "Jan", "Smit", "h"},
                 {12, "Piet", "Jong", "h"},
                 {13, "Els", "Bos", "d"},
                 {14, "Anna", "Aal", "d"},
                 {15, "Kees", "Vos", "h"}});
}

// Odd numbers are h and even numbers are d. Every third member has status A, so for 450 members
// the actives are 75 h (odd multiples of 3) and 75 d.
AppState Large(int n) {
    AppState state = Club({});
    for (int i = 1; i <= n; ++i) {
        TLedenObj obj;
        obj.LidRecord.ClubNo = static_cast<int16_t>(i);
        obj.LidRecord.Voornaam = "Voornaam" + std::to_string(i);
        obj.LidRecord.AchterNaam = "Achternaam" + std::to_string(i);
        obj.LidRecord.Groep = i % 2 ? "h" : "d";
        obj.LidRecord.StatCode = i % 3 ? "-" : "A";
        obj.LidRecord.Opmerking = "opmerking";
        state.Members.MemberList.push_back(obj);
    }
    state.Members.MemberCount = static_cast<int16_t>(n);
    return state;
}

// One grid on one member list, shown on the offscreen screen.
struct Fixture {
    explicit Fixture(AppState initial)
        : State(std::move(initial)) {
        // Built in the body, after State has been moved in, so the grid works on the fixture's own
        // State and not on the argument.
        Grid = std::make_unique<TLedenGrid>(State, Messages, Bell, Time);
        Grid->resize(620, 480);
        Grid->show();
        // The window is made active and waited for, so that key clicks reach it.
        QApplication::setActiveWindow(Grid.get());
        QVERIFY(QTest::qWaitForWindowActive(Grid.get()));
        // Fills the grid from State. The tests then expect the cursor on row 1 in the Voornaam
        // column, 2.
        Grid->OpenLedenInput();
    }

    // Keys go where the keyboard sends them: the open cell editor, or else the table.
    QWidget* Target() const {
        QWidget* focus = QApplication::focusWidget();
        // After a modal dialog the offscreen platform may not give the grid's window back.
        return focus && Grid->isAncestorOf(focus) ? focus : Grid->Grid;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Target(), key, modifiers);
    }
    void Type(const char* text) {
        // One key click per character, so each one passes through the grid's key handling as real
        // typing would.
        for (const char* c = text; *c; ++c) QTest::keyClick(Target(), *c);
    }
    // CellText takes the column first and a 1-based row.
    std::string Cell(int column, int r) const { return Grid->CellText(column, r).toStdString(); }
    const TLidRec& Rec(int i) const { return State.Members.MemberList[i].LidRecord; }
    // item takes a 0-based row, hence r - 1.
    QPoint CellCentre(int column, int r) const {
        return Grid->Grid->visualItemRect(Grid->Grid->item(r - 1, column)).center();
    }
    void Click(int column, int r) {
        QTest::mouseClick(Grid->Grid->viewport(), Qt::LeftButton, {}, CellCentre(column, r));
    }
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> cells;
        for (int r = 1; r <= Grid->Grid->rowCount(); ++r) cells.push_back(Cell(column, r));
        return cells;
    }

    AppState State;
    ScriptedMessenger Messages;
    CountingBeeper Bell;
    FixedClock Time;
    std::unique_ptr<TLedenGrid> Grid;
};

// The tail the grid adds to its format and limit warnings, starting with a line break.
const std::string Advice = "\n\r corrigeer (zonodig) Configuratie";

} // namespace

class MemberGridTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsTheListWithHeadingsIndexAndCounters();
    void TallyModeTypesStatusesDownTheActieColumn();
    void TallyModeHoldsTheCursorInTheActieColumn();
    void TabOnTheLastRowInTallyModeCommitsAndStays();
    void ACappedStatusIsReportedAtTheNextFullCommit();
    void CommitsReplaceBadCellsAndStopAtANumberThatIsNone();
    void EnterFollowsItsColumnRules();
    void CellsAreTrimmedBeforeTheyAreCut();
    void TheAddressViewDoesNotCommit();
    void SortingByKeysAndTheSortButton();
    void ShuffleKeepsTheGroupsAndTheOldIndexNumbers();
    void SearchLandsOnTheFirstMatchingRow();
    void InsertingAppendsOnTheLastRowAndRefusesTheFourHundredFirst();
    void F7AddsThroughTheMemberDialog();
    void EditingAMemberShowsTheDialogsChanges();
    void F8AsksBeforeDeleting();
    void DraggingTheIndexCellMovesTheWholeMember();
    void TheIndexColumnStaysInViewAndTheCursorNeverLandsOnIt();
    void HintsFollowThePointerAndTheClubNumberWarningItsColumn();
    void ARecordIndexOutsideTheListIsReported();
    void TheFontFollowsTheScreenFontOrTheDesktop();
    void AnEmptyListShowsNoRowsAndStaysUsable();
    void FourHundredFiftyMembersFillAndScroll();
    void FourHundredFiftyMembersOpenFromAFile();
};

void MemberGridTest::ShowsTheListWithHeadingsIndexAndCounters() {
    Fixture f(Club({{7, "Jan", "Smit", "h", "A"}, {9, "Els", "Bos", "d", "-"}}));
    QTableWidget* table = f.Grid->Grid;
    QCOMPARE(table->objectName(), QString("LedenGrid"));
    // Seven columns with Ix first. The address view has eight.
    QCOMPARE(table->columnCount(), 7);
    QStringList headings;
    for (int c = 0; c < 7; ++c) headings << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headings.join(","), QString("Ix,ClubNr,Voornaam,Achternaam,Grp,Actie,Opmerking"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(f.Cell(0, 1), std::string("1"));
    QCOMPARE(f.Cell(1, 2), std::string("9"));
    QCOMPARE(f.Cell(5, 1), std::string("A"));
    // Rec(2).Indx is 2, so index numbers follow list order.
    QCOMPARE(f.Rec(2).Indx, uint16_t(2));
    QCOMPARE(f.Grid->Row(), 1);
    QCOMPARE(f.Grid->Col(), 2);
    QCOMPARE(f.Grid->AantalHrntxt->text(), QString("Heren"));
    QCOMPARE(f.Grid->AantalDmstxt->text(), QString("Dames"));
    // Only Jan (h, status A) counts as active. Els is d with a dash, so the dames counter shows 0.
    QCOMPARE(f.Grid->AantalHrnLab->text(), QString("1"));
    QCOMPARE(f.Grid->AantalDmsLab->text(), QString("0"));
    QCOMPARE(table->columnWidth(0), 30);
    QCOMPARE(table->columnWidth(3), 150);
    QCOMPARE(table->width(), 580);
    QVERIFY(!f.Grid->Zoekpanel->isVisible());
    // The index cells cannot be edited.
    QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
}

void MemberGridTest::TallyModeTypesStatusesDownTheActieColumn() {
    Fixture f(TalliedEvening());
    QSignalSpy caption(f.Grid.get(), &TLedenGrid::TurvenCaptionChanged);
    // Entering tally mode emits the caption the button shows next, Bewerk. It also puts the cursor
    // on row 1 in the Actie column, 5.
    f.Grid->TurvenBtnClick();
    QCOMPARE(caption.takeFirst().at(0).toString(), QString("Bewerk"));
    QCOMPARE(f.Grid->Row(), 1);
    QCOMPARE(f.Grid->Col(), 5);
    f.Type("a");
    // Tab commits the status and moves down the Actie column instead of to the right.
    f.Key(Qt::Key_Tab);
    QCOMPARE(f.Rec(1).StatCode.Str(), std::string("A")); // typed lower case, stored upper case
    QCOMPARE(f.Cell(5, 1), std::string("A"));
    QCOMPARE(f.Grid->AantalHrnLab->text(), QString("1"));
    QCOMPARE(f.Grid->Row(), 2);
    QCOMPARE(f.Grid->Col(), 5);
    f.Type("x");
    // Return commits but keeps row 2. The heren count goes from 1 to 2, because X counts as
    // active.
    f.Key(Qt::Key_Return);
    QCOMPARE(f.Rec(2).StatCode.Str(), std::string("X"));
    QCOMPARE(f.Grid->AantalHrnLab->text(), QString("2"));
    QCOMPARE(f.Grid->Row(), 2);
    f.Key(Qt::Key_Down);
    f.Type("1");
    f.Key(Qt::Key_Tab);
    // Row 3 is Els, a d, so typing 1 there makes the dames counter 1.
    QCOMPARE(f.Grid->AantalDmsLab->text(), QString("1"));
    QCOMPARE(f.Grid->Nactiefheren, int16_t(2));
    QCOMPARE(f.Grid->NActiefdames, int16_t(1));
    // Back to a dash: no longer counted.
    f.Key(Qt::Key_Up);
    // Tab had moved the cursor to row 4. Up brings it back to Els on row 3.
    QCOMPARE(f.Grid->Row(), 3);
    f.Type("-");
    f.Key(Qt::Key_Tab);
    QCOMPARE(f.Grid->AantalDmsLab->text(), QString("0"));
    QVERIFY(f.Messages.Shown.empty());
    // Leaving tally mode emits the caption Turven and puts the cursor back on row 1, column 2.
    f.Grid->TurvenBtnClick();
    QCOMPARE(caption.takeFirst().at(0).toString(), QString("Turven"));
    QCOMPARE(f.Grid->Row(), 1);
    QCOMPARE(f.Grid->Col(), 2);
}

void MemberGridTest::TallyModeHoldsTheCursorInTheActieColumn() {
    Fixture f(TalliedEvening());
    f.Grid->TurvenBtnClick();
    f.Key(Qt::Key_Left);
    // Left and Right keep the cursor on the Actie column while tally mode is on.
    QCOMPARE(f.Grid->Col(), 5);
    f.Key(Qt::Key_Right);
    QCOMPARE(f.Grid->Col(), 5);
    // Also while typing in the cell.
    f.Type("b");
    f.Key(Qt::Key_Left);
    f.Key(Qt::Key_Tab);
    QCOMPARE(f.Rec(1).StatCode.Str(), std::string("B"));
    // A click in another column moves only the row. The column stays at 5.
    f.Click(2, 4);
    QCOMPARE(f.Grid->Row(), 4);
    QCOMPARE(f.Grid->Col(), 5);
    // A double click is a click: no editor opens in the column clicked.
    f.Click(2, 3);
    QTest::mouseDClick(f.Grid->Grid->viewport(), Qt::LeftButton, {}, f.CellCentre(2, 3));
    QCOMPARE(f.Grid->Row(), 3);
    QCOMPARE(f.Grid->Col(), 5);
    // After the double click no editor is open, so the d typed next goes to Actie on row 3 and
    // leaves the first name untouched.
    QVERIFY(!f.Grid->Grid->IsEditing());
    f.Type("d");
    f.Key(Qt::Key_Tab);
    QCOMPARE(f.Rec(3).StatCode.Str(), std::string("D"));
    QCOMPARE(f.Rec(3).Voornaam.Str(), std::string("Els"));
    QCOMPARE(f.Grid->Row(), 4);
}

void MemberGridTest::TabOnTheLastRowInTallyModeCommitsAndStays() {
    Fixture f(TalliedEvening());
    f.Grid->TurvenBtnClick();
    f.Click(5, 5);
    f.Type("c");
    f.Key(Qt::Key_Tab);
    QCOMPARE(f.Rec(5).StatCode.Str(), std::string("C"));
    QCOMPARE(f.Grid->Row(), 5);
    QCOMPARE(f.Grid->Col(), 5);
    // Row 5 is the last row. Tab commits there, keeps the cursor in place and leaves focus on the
    // table.
    QVERIFY(f.Grid->Grid->hasFocus());
}

void MemberGridTest::ACappedStatusIsReportedAtTheNextFullCommit() {
    Fixture f(TalliedEvening());
    f.Grid->TurvenBtnClick();
    f.Key(Qt::Key_Down);
    f.Type("a5x");
    f.Key(Qt::Key_Tab);
    // The row commit stores all three characters as typed, without a beep. The full commit then
    // turns the 5 into 2, beeps twice and shows the message below.
    QCOMPARE(f.Rec(2).StatCode.Str(), std::string("A5X"));
    QCOMPARE(f.Bell.Beeps, 0);
    QVERIFY(f.Grid->GridToList());
    QCOMPARE(f.Rec(2).StatCode.Str(), std::string("A2X"));
    QCOMPARE(f.Cell(5, 2), std::string("A2X"));
    QCOMPARE(f.Bell.Beeps, 2);
    QCOMPARE(f.Messages.Texts(),
             std::vector<std::string>{"ActieStatus: 12 heeft verkeerd formaat" + Advice});
}

void MemberGridTest::CommitsReplaceBadCellsAndStopAtANumberThatIsNone() {
    Fixture f(TalliedEvening());
    f.Click(1, 3);
    f.Key(Qt::Key_Delete); // an emptied cell by typing: start the editor, clear it
    QTest::keyClick(f.Grid->Grid, Qt::Key_F2);
    QTest::keyClick(f.Target(), Qt::Key_A, Qt::ControlModifier);
    f.Key(Qt::Key_Backspace);
    // The emptied club number is refused with a message. Cell and record both get 3, the row's
    // number, in place of 13, and the move to row 4 still happens.
    f.Key(Qt::Key_Down);
    QCOMPARE(f.Messages.Texts(), std::vector<std::string>{"3 is geen geldig getal" + Advice});
    QCOMPARE(f.Cell(1, 3), std::string("3"));
    QCOMPARE(f.Rec(3).ClubNo, int16_t(3));
    QCOMPARE(f.Grid->Row(), 4);
    f.Messages.Clear();
    f.Click(4, 4);
    f.Type("q");
    f.Key(Qt::Key_Up);
    QCOMPARE(f.Messages.Texts(),
             std::vector<std::string>{"Groep  heeft verkeerd formaat" + Advice});
    // A q in the group column is refused, and the cell is left holding a single blank.
    QCOMPARE(f.Cell(4, 4), std::string(" "));
    f.Messages.Clear();
    f.Click(1, 2);
    f.Type("12a");
    f.Key(Qt::Key_Down);
    // 12a is not an integer. The commit stops with a message that has no advice tail, the cursor
    // stays on row 2 and the record keeps 12.
    QCOMPARE(f.Messages.Texts(), std::vector<std::string>{"'12a' is geen geldig geheel getal"});
    QCOMPARE(f.Grid->Row(), 2); // the commit stopped, and the move with it
    QCOMPARE(f.Rec(2).ClubNo, int16_t(12));
    f.Messages.Clear();
    // The bad cell is still in the grid, so the full commit fails and shows the same message
    // again.
    QVERIFY(!f.Grid->GridToList());
    QCOMPARE(f.Messages.Texts(), std::vector<std::string>{"'12a' is geen geldig geheel getal"});
}

void MemberGridTest::EnterFollowsItsColumnRules() {
    Fixture f(TalliedEvening());
    QCOMPARE(f.Grid->Col(), 2);
    f.Key(Qt::Key_Return);
    // Return moves right through Voornaam, Achternaam and Grp to Actie, column 5. On Actie it
    // counts the status and does not move.
    QCOMPARE(f.Grid->Col(), 3);
    f.Key(Qt::Key_Return);
    f.Key(Qt::Key_Return);
    QCOMPARE(f.Grid->Col(), 5);
    f.Key(Qt::Key_Return);
    QCOMPARE(f.Grid->Col(), 5); // counts, does not move
    f.Key(Qt::Key_Tab);
    QCOMPARE(f.Grid->Col(), 6);
    f.Type("vandaag");
    f.Key(Qt::Key_Return); // closes the editor: the row is not committed by that
    QCOMPARE(f.Rec(1).Opmerking.Str(), std::string(""));
    f.Key(Qt::Key_Return);
    // A second Return on the last column commits the row and goes to column 1 of the same row.
    QCOMPARE(f.Rec(1).Opmerking.Str(), std::string("vandaag"));
    QCOMPARE(f.Grid->Row(), 1);
    QCOMPARE(f.Grid->Col(), 1);
    // In the address view Enter in the last column goes back to the start of the row.
    f.Grid->Adres1Click();
    // Column 7 is the last column of the address view. Return there also goes to column 1 of the
    // same row.
    f.Click(7, 2);
    f.Key(Qt::Key_Return);
    QCOMPARE(f.Grid->Row(), 2);
    QCOMPARE(f.Grid->Col(), 1);
}

void MemberGridTest::CellsAreTrimmedBeforeTheyAreCut() {
    Fixture f(TalliedEvening());
    f.Click(5, 1);
    f.Type(" a2c");
    f.Key(Qt::Key_Down);
    // Leading blanks go before a field is cut: " a2c" becomes A2C, "   d" becomes d, and a club
    // number after seven blanks becomes 42.
    QCOMPARE(f.Rec(1).StatCode.Str(), std::string("A2C"));
    f.Click(4, 2);
    f.Type("   d");
    f.Key(Qt::Key_Down);
    QCOMPARE(f.Rec(2).Groep.Str(), std::string("d"));
    f.Click(1, 3);
    f.Type("       42");
    f.Key(Qt::Key_Down);
    QCOMPARE(f.Rec(3).ClubNo, int16_t(42));
    f.Click(2, 4); // a name is cut as typed, blanks included
    f.Type("  Annemarie Wilhelmina Sophia");
    f.Key(Qt::Key_Down);
    // The name keeps its two leading blanks and is cut to 24 characters: 2 blanks, 9, 1, 10, 1 and
    // 1.
    QCOMPARE(f.Rec(4).Voornaam.Str(), std::string("  Annemarie Wilhelmina S"));
    QVERIFY(f.Messages.Shown.empty());
}

void MemberGridTest::TheAddressViewDoesNotCommit() {
    Fixture f(TalliedEvening());
    f.State.Members.MemberList[2].LidRecord.Adres = "Laan 4";
    QSignalSpy caption(f.Grid.get(), &TLedenGrid::AdresCaptionChanged);
    QSignalSpy tally(f.Grid.get(), &TLedenGrid::TallyCommandsEnabled);
    f.Grid->TurvenBtnClick();
    f.Click(2, 2);
    f.Grid->TurvenBtnClick();
    f.Click(2, 2);
    // Tally mode goes on and off around the clicks. Xander is then typed into Piet's first-name
    // cell and left uncommitted.
    f.Type("Xander");
    f.Grid->Adres1Click();
    // Switching to the address view emits the caption for the way back and disables the tally
    // commands.
    QCOMPARE(caption.takeFirst().at(0).toString(), QString("&Toon Turflijst"));
    QCOMPARE(tally.takeFirst().at(0).toBool(), false);
    QVERIFY(!f.Grid->TallyMode);
    QCOMPARE(f.Grid->Grid->columnCount(), 8);
    QCOMPARE(f.Grid->Grid->horizontalHeaderItem(4)->text(), QString("Straat"));
    QCOMPARE(f.Grid->Grid->horizontalHeaderItem(7)->text(), QString("Telefoon"));
    // The address view has eight columns, with ClubNr narrowed to 35. Piet's record and cell still
    // read Piet, so the typed Xander was dropped, not committed.
    QCOMPARE(f.Grid->Grid->columnWidth(1), 35);
    QCOMPARE(f.Cell(4, 2), std::string("Laan 4"));
    QCOMPARE(f.Cell(2, 2), std::string("Piet"));
    QCOMPARE(f.Rec(2).Voornaam.Str(), std::string("Piet"));
    f.Grid->Adres1Click();
    QCOMPARE(caption.takeFirst().at(0).toString(), QString("&Toon adressen"));
    // Switching back restores the caption, the tally commands and the seven columns.
    QCOMPARE(tally.takeFirst().at(0).toBool(), true);
    QCOMPARE(f.Cell(2, 2), std::string("Piet"));
    QCOMPARE(f.Grid->Grid->columnCount(), 7);
}

void MemberGridTest::SortingByKeysAndTheSortButton() {
    Fixture f(Club({{1, "Henk", "Bos", "h"},
                    {2, "", "Zee", "d"},
                    {3, "Dora", "Aal", "d"},
                    {4, "Bart", "", "h"},
                    {5, "Anna", "Vos", "D"}}));
    f.Grid->SortMembers(2);
    // Sorting on first names puts group d first, with D counted as d, and h after it. Within d the
    // empty name comes after Anna and Dora. The index column is renumbered 1 to 5.
    QCOMPARE(f.Column(2), (std::vector<std::string>{"Anna", "Dora", "", "Bart", "Henk"}));
    QCOMPARE(f.Column(0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    QCOMPARE(f.Grid->Row(), 1);
    f.Key(Qt::Key_F4);
    // F4 sorts on last names in the same way: Aal, Vos and Zee among d, then Bos and the empty
    // name among h.
    QCOMPARE(f.Column(3), (std::vector<std::string>{"Aal", "Vos", "Zee", "Bos", ""}));
    f.Click(1, 3);
    // With the cursor in ClubNr the sort button sorts on club number. In Grp it refuses with an
    // information message.
    f.Grid->SortSpdBtnClick();
    QCOMPARE(f.Column(1), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    f.Click(5, 3);
    f.Grid->SortSpdBtnClick();
    QCOMPARE(f.Messages.Texts(),
             std::vector<std::string>{"Kies kolom: ClubNr,Voornaam of Achternaam"});
    QCOMPARE(f.Messages.Last().Kind, uint8_t(KindInformatie));
    QCOMPARE(f.State.Members.MemberList.size(), std::size_t(6));
}

void MemberGridTest::ShuffleKeepsTheGroupsAndTheOldIndexNumbers() {
    Fixture f(Large(30));
    // F5 shuffles. All 15 d members come first, then the 15 h members. Large numbered index and
    // club alike, so the two columns still match, and the order cannot be 1 to 30, because member
    // 1 is h.
    f.Key(Qt::Key_F5);
    std::vector<std::string> groups = f.Column(4);
    QCOMPARE(std::count(groups.begin(), groups.begin() + 15, std::string("d")), 15);
    QCOMPARE(std::count(groups.begin() + 15, groups.end(), std::string("h")), 15);
    std::vector<std::string> index = f.Column(0);
    std::vector<std::string> clubs = f.Column(1);
    QCOMPARE(index, clubs); // the old numbers travel with their members
    std::vector<std::string> ordered;
    for (int i = 1; i <= 30; ++i) ordered.push_back(std::to_string(i));
    QVERIFY(index != ordered);
}

void MemberGridTest::SearchLandsOnTheFirstMatchingRow() {
    Fixture f(Club({{1, "Piet", "Jansen", "h"},
                    {2, "Kees", "Bos", "h"},
                    {3, "JAcob", "Vos", "h"},
                    {4, "Jan", "Smit", "h"}}));
    // Choosing Voornaam focuses the edit. Each letter moves to the first row whose first name
    // starts with the text, case ignored: ja finds JAcob on row 3, and jan finds Jan on row 4.
    f.Grid->ZoekSpdbtnClick();
    QVERIFY(f.Grid->Zoekpanel->isVisible());
    QCOMPARE(f.Grid->ZoekBox->title(), QString("Zoeken op"));
    QTest::mouseClick(f.Grid->ZoekVoornaam, Qt::LeftButton);
    QVERIFY(f.Grid->ZoekEdit->hasFocus());
    QTest::keyClicks(f.Grid->ZoekEdit, "ja");
    QCOMPARE(f.Grid->Row(), 3);
    QCOMPARE(f.Grid->Col(), 2);
    QTest::keyClicks(f.Grid->ZoekEdit, "n");
    QCOMPARE(f.Grid->Row(), 4);
    QTest::keyClick(f.Grid->ZoekEdit, Qt::Key_Return);
    // Return hides the panel and gives focus back to the table.
    QVERIFY(!f.Grid->Zoekpanel->isVisible());
    QVERIFY(f.Grid->Grid->hasFocus());
    f.Grid->ZoekSpdbtnClick();
    // Choosing Achternaam clears the text. JA then finds Jansen on row 1, and the cursor goes to
    // the last-name column, 3.
    QTest::mouseClick(f.Grid->ZoekAchternaam, Qt::LeftButton);
    QCOMPARE(f.Grid->ZoekEdit->text(), QString());
    QTest::keyClicks(f.Grid->ZoekEdit, "JA");
    QCOMPARE(f.Grid->Row(), 1);
    QCOMPARE(f.Grid->Col(), 3);
}

void MemberGridTest::InsertingAppendsOnTheLastRowAndRefusesTheFourHundredFirst() {
    Fixture f(TalliedEvening());
    f.Click(2, 5);
    // On the last row the insert appends a member with club number 6 (equal to the new count),
    // status X and group h, and the cursor follows it to row 6.
    f.Grid->InsertBlankMember(f.Grid->Row());
    QCOMPARE(f.State.Members.MemberCount, int16_t(6));
    QCOMPARE(f.Cell(1, 6), std::string("6"));
    QCOMPARE(f.Cell(5, 6), std::string("X"));
    QCOMPARE(f.Cell(4, 6), std::string("h"));
    QCOMPARE(f.Grid->Row(), 6);
    f.Click(2, 2);
    // On row 2 a member with club number 7 goes in at row 2, and the rows below move down. The
    // index is renumbered, and the cursor stays with its row, now row 3.
    f.Grid->InsertBlankMember(f.Grid->Row());
    QCOMPARE(f.Column(1), (std::vector<std::string>{"11", "7", "12", "13", "14", "15", "6"}));
    QCOMPARE(f.Column(0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(f.Grid->Row(), 3);

    Fixture full(Large(400));
    // At 400 members both the direct insert and F7 are refused, each with a message and a beep.
    full.Grid->InsertBlankMember(1);
    full.Key(Qt::Key_F7);
    QCOMPARE(full.State.Members.MemberCount, int16_t(400));
    QCOMPARE(full.Messages.Texts(),
             (std::vector<std::string>{"Aantal leden groter dan 400 niet toegestaan" + Advice,
                                       "Aantal leden groter dan 400 niet toegestaan" + Advice}));
    QCOMPARE(full.Bell.Beeps, 2);
}

void MemberGridTest::F7AddsThroughTheMemberDialog() {
    Fixture f(TalliedEvening());
    TNewLidDlg dialog(f.State, f.Messages, f.Bell);
    // The grid shows this dialog on F7. The single-shot fills it in from inside the dialog's own
    // loop, before the F7 call returns.
    f.Grid->SetMemberDialog(&dialog);
    f.Click(2, 2);
    QTimer::singleShot(0, &dialog, [&] {
        dialog.VoorNaamEdit->setText("Nieuw");
        dialog.GroepEdit->setText("d");
        QTest::mouseClick(dialog.InvoegKnop, Qt::LeftButton);
    });
    f.Key(Qt::Key_F7);
    // The new member goes in at row 2 with club number 6 and index 2. The cursor moves down with
    // Piet to row 3.
    QCOMPARE(f.State.Members.MemberCount, int16_t(6));
    QCOMPARE(f.Cell(2, 2), std::string("Nieuw"));
    QCOMPARE(f.Cell(1, 2), std::string("6"));
    QCOMPARE(f.Cell(0, 2), std::string("2"));
    QCOMPARE(f.Grid->Row(), 3);
    // A refused duplicate adds nothing and leaves the grid as it was.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.ClubNoEdit->setText("15");
        dialog.VoorNaamEdit->setText("Dubbel");
        QTest::mouseClick(dialog.InvoegKnop, Qt::LeftButton);
    });
    // Club number 15 is already used, so the dialog refuses it with a message, and the count and
    // the row count both stay at 6.
    f.Key(Qt::Key_F7);
    QCOMPARE(f.State.Members.MemberCount, int16_t(6));
    QCOMPARE(f.Grid->Grid->rowCount(), 6);
    QCOMPARE(f.Messages.Texts(), std::vector<std::string>{"ClubNummer: 15 bestaat al!"});
}

void MemberGridTest::EditingAMemberShowsTheDialogsChanges() {
    Fixture f(TalliedEvening());
    TNewLidDlg dialog(f.State, f.Messages, f.Bell);
    f.Grid->SetMemberDialog(&dialog);
    f.Click(2, 3);
    f.State.Common.ErrorCode = 5; // left by an earlier report: the row is shown all the same
    QTimer::singleShot(0, &dialog, [&] {
        dialog.VoorNaamEdit->setText("Elsa");
        QTest::mouseClick(dialog.InvoegKnop, Qt::LeftButton);
    });
    // The dialog writes Elsa to record 3, and the row shows her at once. A later full commit keeps
    // the name.
    f.Grid->EditMemberDialog(f.Grid->Row());
    QCOMPARE(f.Rec(3).Voornaam.Str(), std::string("Elsa"));
    QCOMPARE(f.Cell(2, 3), std::string("Elsa"));
    QVERIFY(f.Grid->GridToList());
    QCOMPARE(f.Rec(3).Voornaam.Str(), std::string("Elsa"));
}

void MemberGridTest::F8AsksBeforeDeleting() {
    Fixture f(TalliedEvening());
    f.Click(2, 2);
    f.Type("Pieter"); // committed by the delete's full commit
    f.Messages.Answer(ResultNo);
    f.Key(Qt::Key_F8);
    // Answered No: the question is a yes/no confirmation, and nothing is deleted, although Pieter
    // was committed anyway.
    QCOMPARE(f.Messages.Last().Text, std::string("Weet u zeker dat u dit Record wilt verwijderen"));
    QCOMPARE(f.Messages.Last().Kind, uint8_t(KindBevestig));
    QCOMPARE(f.Messages.Last().Buttons, uint16_t(ButtonsJaNee));
    QCOMPARE(f.State.Members.MemberCount, int16_t(5));
    QCOMPARE(f.Rec(2).Voornaam.Str(), std::string("Pieter"));
    f.Click(2, 2);
    f.Messages.Answer(ResultYes);
    f.Key(Qt::Key_F8);
    // Answered Yes: row 2 goes, the rows below move up, the index is renumbered and the cursor
    // stays on row 2.
    QCOMPARE(f.State.Members.MemberCount, int16_t(4));
    QCOMPARE(f.Column(2), (std::vector<std::string>{"Jan", "Els", "Anna", "Kees"}));
    QCOMPARE(f.Column(0), (std::vector<std::string>{"1", "2", "3", "4"}));
    QCOMPARE(f.Grid->Row(), 2);
}

void MemberGridTest::DraggingTheIndexCellMovesTheWholeMember() {
    Fixture f(TalliedEvening());
    f.State.Members.MemberList[1].LidRecord.EMail = "jan@club.nl";
    f.Click(2, 4);
    f.Type("Ann"); // an uncommitted edit travels with its row
    // Escape drops the typed Ann, so the first name stays Anna. Aalst is then typed into row 4's
    // last-name cell and left open.
    f.Key(Qt::Key_Escape);
    f.Click(3, 4);
    f.Type("Aalst");
    // The "Ix" cells the user drags are those of the fixed column.
    QTableView* ix = f.Grid->Grid->FixedIx;
    auto ixCentre = [&](int r) { return ix->visualRect(ix->model()->index(r - 1, 0)).center(); };
    // Press on row 1's Ix cell, move over row 3 and release on row 4. Jan's whole record, e-mail
    // included, moves to row 4, the rows in between move up, and every row keeps its old index
    // number.
    QTest::mousePress(ix->viewport(), Qt::LeftButton, {}, ixCentre(1));
    QTest::mouseMove(ix->viewport(), ixCentre(3));
    QTest::mouseRelease(ix->viewport(), Qt::LeftButton, {}, ixCentre(4));
    QCOMPARE(f.Rec(4).ClubNo, int16_t(11));
    QCOMPARE(f.Rec(4).EMail.Str(), std::string("jan@club.nl"));
    QCOMPARE(f.Rec(1).ClubNo, int16_t(12));
    QCOMPARE(f.Column(0), (std::vector<std::string>{"2", "3", "4", "1", "5"}));
    QCOMPARE(f.Column(2), (std::vector<std::string>{"Piet", "Els", "Anna", "Jan", "Kees"}));
    // The open Aalst edit moved with its row to row 3, while that record still holds Aal.
    QCOMPARE(f.Cell(3, 3), std::string("Aalst"));
    QCOMPARE(f.Rec(3).AchterNaam.Str(), std::string("Aal"));
}

void MemberGridTest::TheIndexColumnStaysInViewAndTheCursorNeverLandsOnIt() {
    Fixture f(TalliedEvening());
    LedenTable* table = f.Grid->Grid;
    QTableView* ix = table->FixedIx;
    // The fixed column is a separate view, 30 pixels wide and headed Ix.
    QVERIFY(ix->isVisible());
    QCOMPARE(ix->model()->headerData(0, Qt::Horizontal).toString(), QString("Ix"));
    QCOMPARE(ix->width(), 30);
    f.Click(1, 2);
    // Left from ClubNr and Home from Achternaam both stop at column 1, so the cursor never enters
    // Ix.
    f.Key(Qt::Key_Left);
    QCOMPARE(f.Grid->Col(), 1);
    f.Click(3, 2);
    f.Key(Qt::Key_Home);
    QCOMPARE(f.Grid->Col(), 1);
    f.Click(6, 2);
    f.Key(Qt::Key_Tab); // wraps to the first member column of the next row
    QCOMPARE(f.Grid->Row(), 3);
    QCOMPARE(f.Grid->Col(), 1);
    f.Key(Qt::Key_Backtab); // and back to the last column of the row above
    QCOMPARE(f.Grid->Row(), 2);
    QCOMPARE(f.Grid->Col(), 6);

    // The address view is wider than the grid: it scrolls sideways, "Ix" stays.
    f.Grid->Adres1Click();
    QScrollBar* sideways = table->horizontalScrollBar();
    // End goes to column 7 and scrolls sideways. The fixed column stays at the frame's left edge,
    // and its rows stay aligned with the table's rows.
    f.Key(Qt::Key_End);
    QCOMPARE(f.Grid->Col(), 7);
    QVERIFY(sideways->value() > 0);
    QVERIFY(ix->isVisible());
    QCOMPARE(ix->geometry().left(), table->frameWidth());
    QCOMPARE(ix->rowAt(ix->visualRect(ix->model()->index(1, 0)).center().y()), 1);
    f.Key(Qt::Key_Left);
    f.Key(Qt::Key_Left);
    f.Key(Qt::Key_Left);
    f.Key(Qt::Key_Left);
    f.Key(Qt::Key_Left);
    QCOMPARE(f.Grid->Col(), 2);
    // A column scrolled into view lies beside the fixed column, not under it.
    QVERIFY(table->visualRect(table->currentIndex()).left() >= table->columnWidth(0));
    f.Key(Qt::Key_Home);
    QCOMPARE(f.Grid->Col(), 1);
    // Home goes back to column 1 and scrolls fully left.
    QCOMPARE(sideways->value(), 0);
    // A screenshot is saved only when TOLVEX_SHOT names a file.
    if (qEnvironmentVariableIsSet("TOLVEX_SHOT")) {
        f.Key(Qt::Key_End);
        f.Grid->grab().save(qEnvironmentVariable("TOLVEX_SHOT"));
    }
}

void MemberGridTest::HintsFollowThePointerAndTheClubNumberWarningItsColumn() {
    Fixture f(TalliedEvening());
    QSignalSpy hints(f.Grid.get(), &TLedenGrid::HintChanged);
    QWidget* viewport = f.Grid->Grid->viewport();
    QStringList seen;
    // The first seven x positions fall on the seven columns in order, and the last two expect no
    // hint. The hint signal must be emitted at least 8 times.
    for (int x : {10, 40, 100, 250, 360, 400, 500, 86, 560}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), viewport->mapToGlobal(QPointF(x, 10)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        seen << f.Grid->Grid->CurrentHint;
    }
    QCOMPARE(seen, (QStringList{"Index", "Club-nummer", "Voornaam speler", "Achternaam  speler",
                                "Groep (dames/heren)", "Actief", "Opmerking", "", ""}));
    QVERIFY(hints.count() >= 8);
    // Over the fixed "Ix" column as over the table's own first column.
    QWidget* ix = f.Grid->Grid->FixedIx->viewport();
    QMouseEvent overIx(QEvent::MouseMove, QPointF(10, 10), ix->mapToGlobal(QPointF(10, 10)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ix, &overIx);
    QCOMPARE(f.Grid->Grid->CurrentHint, QString("Index"));
    // The club-number warning stays hidden until the cursor enters ClubNr and hides again when the
    // cursor leaves.
    QCOMPARE(f.Grid->Pasoplabel->text(), QString("PAS op met ClubNr."));
    QVERIFY(!f.Grid->Pasoplabel->isVisible());
    f.Click(1, 2);
    QVERIFY(f.Grid->Pasoplabel->isVisible());
    f.Click(3, 2);
    QVERIFY(!f.Grid->Pasoplabel->isVisible());
}

void MemberGridTest::ARecordIndexOutsideTheListIsReported() {
    Fixture f(TalliedEvening());
    // Index 9 is beyond the five members, so visiting the row shows an information message.
    f.Grid->SetCell(0, 2, "9");
    f.Click(2, 2);
    QCOMPARE(f.Messages.Texts(), std::vector<std::string>{"Record index 9 foutief"});
    QCOMPARE(f.Messages.Last().Kind, uint8_t(KindInformatie));
    f.Messages.Clear();
    f.Grid->TurvenBtnClick();
    f.Click(2, 2); // tally mode checks only from the group column on
    QVERIFY(f.Messages.Shown.empty());
    f.Click(4, 2);
    QCOMPARE(f.Messages.Texts(), std::vector<std::string>{"Record index 9 foutief"});
}

void MemberGridTest::TheFontFollowsTheScreenFontOrTheDesktop() {
    AppState state = TalliedEvening();
    state.Common.ScreenFontSize = 12;
    Fixture f(std::move(state));
    QCOMPARE(f.State.Common.ScreenFontName, std::string("MS Sans Serif"));
    QCOMPARE(f.Grid->Grid->font().family(), QApplication::font().family());
    // With size 12 and the default font name, the grid takes the application's font family at 12
    // points.
    QCOMPARE(f.Grid->Grid->font().pointSize(), 12);
    // The set-up installs the DejaVu families: a screen font of this desktop is used.
    for (const char* family : {"DejaVu Serif", "DejaVu Sans Mono"}) {
        f.State.Common.ScreenFontName = family;
        f.Grid->LayoutGrid();
        // QFontInfo gives the family actually resolved, so this checks that the font was found and
        // not only requested. LayoutGrid applies the changed name.
        QCOMPARE(QFontInfo(f.Grid->Grid->font()).family(), QString(family));
        QCOMPARE(f.Grid->Grid->font().pointSize(), 12);
    }
}

void MemberGridTest::AnEmptyListShowsNoRowsAndStaysUsable() {
    Fixture f(Club({}));
    QCOMPARE(f.Grid->Grid->rowCount(), 0);
    QCOMPARE(f.Grid->Row(), 0);
    f.Key(Qt::Key_Tab);
    f.Key(Qt::Key_Return);
    f.Key(Qt::Key_F5);
    f.Key(Qt::Key_F4);
    f.Grid->TurvenBtnClick();
    f.Grid->TurvenBtnClick();
    f.Key(Qt::Key_F8);
    // With no members the row is 0. Tab, Return, shuffle, sort and both tally switches show no
    // message; only F8 reports a failed delete. An insert then gives one member on row 1.
    QCOMPARE(f.Messages.Texts(), std::vector<std::string>{"Verwijderen van record mislukt"});
    f.Grid->InsertBlankMember(f.Grid->Row());
    QCOMPARE(f.State.Members.MemberCount, int16_t(1));
    QCOMPARE(f.Grid->Grid->rowCount(), 1);
    QCOMPARE(f.Grid->Row(), 1);
}

// How fast these are is measured in bench/app (tolvex_app_bench); here only what they do.
void MemberGridTest::FourHundredFiftyMembersFillAndScroll() {
    AppState state = Large(450);
    ScriptedMessenger messages;
    CountingBeeper bell;
    FixedClock clock;
    // Built without Fixture, so the window only has to be exposed, not active.
    TLedenGrid grid(state, messages, bell, clock);
    grid.resize(620, 480);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.OpenLedenInput();
    QApplication::processEvents();
    QCOMPARE(grid.Grid->rowCount(), 450);
    QCOMPARE(grid.CellText(2, 450), QString("Voornaam450"));
    QScrollBar* bar = grid.Grid->verticalScrollBar();
    // Scrolls from top to bottom in 21 steps and repaints at each one, so every part of the list
    // gets drawn.
    for (int step = 0; step <= 20; ++step) {
        bar->setValue(bar->maximum() * step / 20);
        grid.Grid->viewport()->repaint();
    }
    // The fixed "Ix" column scrolls down with the rows.
    QCOMPARE(grid.Grid->FixedIx->rowAt(1), grid.Grid->rowAt(1));
    // At the bottom, the row under y = 1 lies beyond row 400, and the fixed column shows the same
    // row.
    QVERIFY(grid.Grid->rowAt(1) > 400);
    // Refilling from record 1 puts the cursor back on row 1. A full commit of all 450 rows then
    // shows no message.
    grid.FillGrid(1);
    QCOMPARE(grid.Row(), 1);
    QVERIFY(grid.GridToList());
    QVERIFY(messages.Shown.empty());
    if (qEnvironmentVariableIsSet("TOLVEX_SHOT")) {
        grid.Grid->scrollToTop();
        grid.TurvenBtnClick();
        grid.grab().save(qEnvironmentVariable("TOLVEX_SHOT"));
    }
}

namespace {

// The main window's side of opening a file, as far as the grid is concerned.
class GridFileView : public RecordingFileView {
public:
    explicit GridFileView(TLedenGrid& grid)
        : Grid(grid) {}
    // Sends OpenLedenInput to the grid under test. The other calls keep RecordingFileView's
    // behaviour.
    void OpenLedenInput() override { Grid.OpenLedenInput(); }
    TLedenGrid& Grid;
};

} // namespace

void MemberGridTest::FourHundredFiftyMembersOpenFromAFile() {
    ScratchFolder folder;
    std::string file = folder.Path("groot.tvs");
    // A member file with a header for 450 members and 450 records in the same pattern as Large,
    // next to a configuration file for 450.
    std::string image = HeaderBytes(0, "450");
    for (int i = 1; i <= 450; ++i)
        image += ::MemberBytes(static_cast<uint16_t>(i), static_cast<int16_t>(i),
                               "Voornaam" + std::to_string(i), "Achternaam" + std::to_string(i),
                               i % 2 ? "h" : "d", i % 3 ? "-" : "A");
    WriteBytes(file, image);
    WriteBytes(folder.Path("groot.cfg"), ConfigBytes(450));

    AppState state;
    ScriptedMessenger messages;
    CountingBeeper bell;
    FixedClock clock;
    FakeConfigHost host(state, messages);
    TLedenGrid grid(state, messages, bell, clock);
    GridFileView view(grid);
    grid.resize(620, 480);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    OpenOutcome outcome = OpenNamedMemberFile(state.Common, state.Configuration, state.Members,
                                              messages, host, view, file);
    // The grid is filled only when the open left member data in the state.
    if (state.Members.MemberDataPresent) view.OpenLedenInput();
    QApplication::processEvents();
    QVERIFY(outcome.Loaded);
    QCOMPARE(grid.Grid->rowCount(), 450);
    QCOMPARE(grid.CellText(3, 450), QString("Achternaam450"));
    // 75 heren are active: the odd members whose number is a multiple of 3.
    QCOMPARE(grid.AantalHrnLab->text(), QString("75"));
}

QTEST_MAIN(MemberGridTest)
#include "member_grid_test.moc"
