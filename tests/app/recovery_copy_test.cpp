// The recovery copy through the windows: a tally typed and never saved survives windows thrown
// away without closing and comes back on "&Ja" at the next start; "&Nee", a save, and a close
// without saving leave no copy, and neither does a list only looked at.

#include "app/members/member_grid.h"
#include "app/members/recovery_keeper.h"
#include "app/shell/main_window.h"
#include "file_test_support.h"
#include "recording_print_canvas.h"
#include "scripted_ports.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// One run of the program on the club's member file and data folder.
struct Run {
    AppState State;
    TestPorts Fakes;
    ScriptedChooser Choose;
    RecordingPrintCanvas Printer;
    NoHelp Help;
    TTolvex12 Window{State,
                     {Fakes.Messages, Fakes.Pump, Fakes.Bell, Fakes.Time, Choose, Printer, Help}};
    ScratchFolder* Club;

    explicit Run(ScratchFolder& club, bool open = true)
        : Club(&club) {
        Window.show();
        QApplication::setActiveWindow(&Window);
        Window.KeepRecoveryCopies(QString::fromStdString(club.Path("data")));
        if (!open) return;
        Choose.OpenAnswers.push_back(club.Path("club.tvs"));
        Trigger("Open1");
    }
    void Trigger(const char* action) { Window.findChild<QAction*>(action)->trigger(); }
    void Click(const char* button) { Window.findChild<QPushButton*>(button)->click(); }
    // "&Turven", a status for the first member committed with Tab, and the timer's step.
    void Tally(char status) {
        Click("TurvenBtn");
        QTest::keyClick(Window.findChild<QTableWidget*>("LedenGrid"), status);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Window.Recovery()->RecoveryTimerTimeout();
    }
    int Copies() const {
        return int(QDir(QString::fromStdString(Club->Path("data"))).entryList(QDir::Files).size());
    }
    std::string Status(int member) const {
        return State.Members.MemberList.at(member).LidRecord.StatCode.Str();
    }
};

void WriteClub(ScratchFolder& club) {
    WriteBytes(club.Path("club.tvs"), HeaderBytes(0, "2") +
                                          MemberBytes(1, 4, "Kees", "Bos", "h", "-") +
                                          MemberBytes(2, 5, "Els", "Kok", "d", "-"));
    WriteBytes(club.Path("club.cfg"), ConfigBytes(2));
}

// A first run types "A", leaves "B" in the next member's cell, and is thrown away.
void LeaveAnUnsavedTally(ScratchFolder& club) {
    WriteClub(club);
    Run first(club);
    first.Window.findChild<TLedenGrid*>("LedenGridArea")->SetCell(5, 2, "B");
    first.Tally('a');
    QCOMPARE(first.Status(2), std::string("-"));
    QCOMPARE(first.Copies(), 1);
}

} // namespace

class RecoveryCopyTest : public QObject {
    Q_OBJECT
private slots:
    void YesBringsBackTheTallyAndTheNextSaveWritesTheUsualWay() {
        ScratchFolder club;
        LeaveAnUnsavedTally(club);
        Run second(club, false);
        second.Fakes.Messages.Answer(ResultYes);
        QVERIFY(second.Window.OfferRecoveryCopies());
        QCOMPARE(second.Fakes.Messages.Texts(),
                 std::vector<std::string>{"Niet bewaarde wijzigingen van club.tvs herstellen?"});
        QCOMPARE(second.Status(1) + second.Status(2), std::string("AB"));
        QCOMPARE(second.Window.StatusPanelText(1), QString("club.tvs"));
        QCOMPARE(second.Copies(), 1); // now this run's own
        second.Trigger("Bewaren1");
        QVERIFY(Exists(club.Path("club.~tv")));
        // Member 1's status: length byte and character at offset 74 of its record.
        QCOMPARE(ReadBytes(club.Path("club.tvs")).substr(232 + 74, 2), std::string("\x01"
                                                                                   "A"));
        QCOMPARE(second.Copies(), 0);
    }

    void NoRemovesTheCopyAndLeavesTheFile() {
        ScratchFolder club;
        LeaveAnUnsavedTally(club);
        Run second(club, false);
        second.Fakes.Messages.Answer(ResultNo);
        QVERIFY(!second.Window.OfferRecoveryCopies());
        QCOMPARE(second.Copies(), 0);
        QVERIFY(!second.State.Members.MemberListLoaded);
        QVERIFY(!Exists(club.Path("club.~tv")));
    }

    void AnUnchangedListOrOneLetGoLeavesNoCopy() {
        ScratchFolder club;
        WriteClub(club);
        Run run(club);
        // Looking is no change, in either view.
        for (const char* step : {"Adres1", "Adres1"}) {
            run.Trigger(step);
            run.Window.Recovery()->RecoveryTimerTimeout();
        }
        QCOMPARE(run.Copies(), 0);
        run.Tally('x');
        QCOMPARE(run.Copies(), 1);
        run.Fakes.Messages.Answer(ResultNo); // "Bestand bewaren ?"
        run.Click("SluitBitBtn");
        run.Window.Recovery()->RecoveryTimerTimeout();
        QCOMPARE(run.Copies(), 0);
    }
};

QTEST_MAIN(RecoveryCopyTest)
#include "recovery_copy_test.moc"
