// The recovery copy through the windows: a tally typed and never saved survives windows thrown
// away without closing and comes back on "&Ja" at the next start; "&Nee" and a save leave no copy.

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

#include <memory>

namespace {

// One run of the program on the club's member file, keeping its copies in the data folder.
struct Run {
    AppState State;
    TestPorts Fakes;
    ScriptedChooser Choose;
    RecordingPrintCanvas Printer;
    NoHelp Help;
    std::unique_ptr<TTolvex12> Window;

    explicit Run(const std::string& dataFolder) {
        Window =
            std::make_unique<TTolvex12>(State, WindowPorts{Fakes.Messages, Fakes.Pump, Fakes.Bell,
                                                           Fakes.Time, Choose, Printer, Help});
        Window->show();
        QApplication::setActiveWindow(Window.get());
        Window->KeepRecoveryCopies(QString::fromStdString(dataFolder));
    }
    void Open(const std::string& file) {
        Choose.OpenAnswers.push_back(file);
        Window->findChild<QAction*>("Open1")->trigger();
    }
    // "&Turven", then a status for the first member, committed with Tab.
    void Tally(char status) {
        QTest::mouseClick(Window->findChild<QPushButton*>("TurvenBtn"), Qt::LeftButton);
        auto* grid = Window->findChild<QTableWidget*>("LedenGrid");
        QTest::keyClick(grid, status);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    void TimerStep() { Window->Recovery()->RecoveryTimerTimeout(); }
    std::string StatusOf(int member) const {
        return State.Members.MemberList.at(member).LidRecord.StatCode.Str();
    }
};

struct Club {
    ScratchFolder Folder;
    std::string File = Folder.Path("club.tvs");
    std::string Data = Folder.Path("gegevens");
    Club() {
        WriteBytes(File, HeaderBytes(0, "2") + MemberBytes(1, 4, "Kees", "Bos", "h", "-") +
                             MemberBytes(2, 5, "Els", "Kok", "d", "-"));
        WriteBytes(Folder.Path("club.cfg"), ConfigBytes(2));
    }
    QStringList Copies() const {
        return QDir(QString::fromStdString(Data)).entryList({"herstel-*"}, QDir::Files);
    }
    // A run that typed "A" and one more status left in its cell, then was thrown away.
    void LeaveAnUnsavedTally() {
        Run first(Data);
        QVERIFY(!first.Window->OfferRecoveryCopies());
        first.Open(File);
        first.Tally('a');
        // A status typed into the next cell and not yet taken over by the list.
        first.Window->findChild<TLedenGrid*>("LedenGridArea")->SetCell(5, 2, "B");
        first.TimerStep();
        QCOMPARE(first.StatusOf(2), std::string("-"));
        QCOMPARE(Copies().size(), 1);
        QVERIFY(first.Fakes.Messages.Shown.empty());
    }
};

const std::string Question = "Niet bewaarde wijzigingen van club.tvs herstellen?";

} // namespace

class RecoveryCopyTest : public QObject {
    Q_OBJECT
private slots:
    void YesBringsBackTheTallyAndTheNextSaveWritesTheUsualWay() {
        Club club;
        club.LeaveAnUnsavedTally();
        Run second(club.Data);
        second.Fakes.Messages.Answer(ResultYes);
        QVERIFY(second.Window->OfferRecoveryCopies());
        QCOMPARE(second.Fakes.Messages.Texts(), std::vector<std::string>{Question});
        QCOMPARE(second.StatusOf(1), std::string("A"));
        QCOMPARE(second.StatusOf(2), std::string("B"));
        QCOMPARE(second.State.Members.MemberFileName, club.File);
        QCOMPARE(second.Window->StatusPanelText(1), QString("club.tvs"));
        QVERIFY(!second.Window->Sluit()); // the list is shown, unsaved
        // Still unsaved: the copy is now this run's own.
        second.TimerStep();
        QCOMPARE(club.Copies().size(), 1);

        second.Window->findChild<QAction*>("Bewaren1")->trigger();
        QVERIFY(Exists(club.Folder.Path("club.~tv")));
        // Member 1's status: length byte and character at offset 74 of its record.
        QCOMPARE(ReadBytes(club.File).substr(232 + 74, 2), std::string("\x01"
                                                                       "A"));
        QVERIFY(club.Copies().isEmpty());
        second.TimerStep();
        QVERIFY(club.Copies().isEmpty());
    }

    void NoRemovesTheCopyAndLeavesTheFile() {
        Club club;
        club.LeaveAnUnsavedTally();
        std::string before = ReadBytes(club.File);
        Run second(club.Data);
        second.Fakes.Messages.Answer(ResultNo);
        QVERIFY(!second.Window->OfferRecoveryCopies());
        QVERIFY(club.Copies().isEmpty());
        QVERIFY(!second.State.Members.MemberListLoaded);
        QCOMPARE(ReadBytes(club.File), before);
        Run third(club.Data);
        QVERIFY(!third.Window->OfferRecoveryCopies());
        QVERIFY(third.Fakes.Messages.Shown.empty());
    }

    void AnUnchangedListOrOneLetGoLeavesNoCopy() {
        Club club;
        Run run(club.Data);
        run.Open(club.File);
        // Looking is no change: not in either view.
        run.TimerStep();
        run.Window->findChild<QAction*>("Adres1")->trigger();
        run.TimerStep();
        run.Window->findChild<QAction*>("Adres1")->trigger();
        QVERIFY(club.Copies().isEmpty());
        run.Tally('x');
        run.TimerStep();
        QCOMPARE(club.Copies().size(), 1);
        run.Fakes.Messages.Answer(ResultNo); // "Bestand bewaren ?"
        QTest::mouseClick(run.Window->findChild<QPushButton*>("SluitBitBtn"), Qt::LeftButton);
        QVERIFY(club.Copies().isEmpty());
        run.TimerStep();
        QVERIFY(club.Copies().isEmpty());
    }
};

QTEST_MAIN(RecoveryCopyTest)
#include "recovery_copy_test.moc"
