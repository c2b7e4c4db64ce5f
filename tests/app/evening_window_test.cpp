// Nothing of the evening is lost, through the windows: hand edits undone and redone with the
// buttons and the keys, and the evening kept beside the example club's member file coming back
// as it was left in a program started anew on that file.

#include "../core/schedule_test_setup.h"
#include "app/reports/results_form.h"
#include "app/shell/main_window.h"
#include "app/shell/start_up.h"
#include "core/evening/evening_history.h"
#include "core/schedule/schedule_setup_fields.h"
#include "file_test_support.h"
#include "recording_print_canvas.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <tuple>

namespace {

// One run of the program on the club's member file, opened as from the command line; answer
// goes to the offer of the evening kept beside it.
struct Program {
    AppState State;
    TestPorts Fakes;
    ScriptedChooser Choose;
    RecordingPrintCanvas Printer;
    NoHelp Help;
    ProgramWindows Windows = CreateWindows(
        State, {Fakes.Messages, Fakes.Pump, Fakes.Bell, Fakes.Time, Choose, Printer, Help});
    TResultsForm* Form = Windows.ResultsForm.get();

    Program(const std::string& club, int answer) {
        Fakes.Messages.Answer(answer);
        Windows.Main->show();
        Windows.Main->OpenFileFromCommandLine(QString::fromStdString(club));
    }
    // "&Start" with what the set-up window proposes, then the editor.
    void ComputeAndEdit() {
        const TCfgRec& cfg = State.Configuration.Config.CfgRec;
        ScheduleSetupInput input;
        input.NDubRonden = cfg.NDubRonden;
        input.NMixRonden = cfg.NMixRonden;
        input.NBanen = cfg.NBanen;
        input.SpeelDatum = SerialDate(Fakes.Time.Today());
        RecordingView view;
        RunControl control{State.Common.StopKey};
        RunPorts ports{Fakes.Messages, Fakes.Pump, Fakes.Bell, view, control};
        PrepareSchedule(State.Common, State.Configuration, State.Members, State.Store(), input,
                        Fakes.Messages, Fakes.Bell, view);
        StartRun(State.Common, State.Configuration, State.Store(), ports);
        RecordComputation(State.Evenings.History, State.Store(), State.Common, 1);
        Windows.Main->EnableUitVoerItems(true);
        Windows.Main->findChild<QAction*>("Wijzigen")->trigger();
    }
    // The first man and the next one on another court in round r exchange them.
    void Exchange(int r) {
        QTableWidget* grid = Form->BewerkGrid;
        int other = 2;
        while (grid->item(other, 3 + r)->text() == grid->item(1, 3 + r)->text()) ++other;
        for (int row : {1, other})
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(row, 3 + r)).center());
        QTest::keyClick(grid, Qt::Key_Return);
    }
    // Every report of the schedule shown, the editor's grid last, where the window stays.
    QStringList Reports() {
        QStringList all;
        for (uint16_t opt = 1; opt <= 5; ++opt) {
            Form->OpenResultaten(opt);
            // The undo and redo buttons stand clear of the buttons on the right.
            QTest::qVerify(Form->OpnieuwBtn->geometry().right() < Form->StopBtn->x(),
                           "Opnieuw left of Sluit", "", __FILE__, __LINE__);
            for (const TResultObj& line : Form->UitLijst) all << line.Regel.c_str();
        }
        return all;
    }
    QString Enabled() const {
        return QString("%1%2")
            .arg(Form->OngedaanBtn->isEnabled())
            .arg(Form->OpnieuwBtn->isEnabled());
    }
};

} // namespace

class EveningWindowTest : public QObject {
    Q_OBJECT
private slots:
    void TheEveningComesBackAsItWasLeftWithTheUndoneEditRedoable() {
        ScratchFolder folder;
        const std::string club = folder.Path("club.tvs");
        for (const char* ext : {".tvs", ".cfg"})
            QFile::copy(QString(TOLVEX_EXAMPLES "/tc_de_kastanjelaan") + ext,
                        QString::fromStdString(folder.Path(std::string("club") + ext)));
        auto first = std::make_unique<Program>(club, ResultNo); // no evening to offer yet
        first->ComputeAndEdit();
        QCOMPARE(first->Enabled(), QString("00"));
        first->Exchange(1);
        const QStringList oneEdit = first->Reports();
        first->Exchange(2);
        const QStringList twoEdits = first->Reports();
        first->Form->OngedaanBtn->click();
        QCOMPARE(first->Reports(), oneEdit); // the editor too is built from the state undone to
        QCOMPARE(first->Enabled(), QString("11"));
        first.reset(); // thrown away, never closed

        Program second(club, ResultYes);
        QCOMPARE(second.Fakes.Messages.Texts(),
                 std::vector<std::string>{"Bij club.tvs hoort nog het schema van 9-12-2026 (6 "
                                          "ronden, 1 wijziging met de hand). Wilt u dit schema "
                                          "terugzetten?"});
        QVERIFY(second.Windows.Main->findChild<QAction*>("PaarSchema")->isEnabled());
        QCOMPARE(second.Reports(), oneEdit);
        QVERIFY(CanRedo(second.State.Evenings.History));

        // The keys, with the window active; the editor keeps its current cell.
        second.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(second.Form));
        QTableWidget* grid = second.Form->BewerkGrid;
        for (auto [keys, enabled, shows] : {std::tuple{"Ctrl+Y", "10", &twoEdits},
                                            {"Ctrl+Z", "11", &oneEdit},
                                            {"Ctrl+Shift+Z", "10", &twoEdits}}) {
            grid->setCurrentCell(3, 5);
            QTest::keySequence(grid, QKeySequence(keys));
            QCOMPARE(second.Enabled(), QString(enabled));
            QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), QPoint(5, 3));
            QCOMPARE(second.Reports(), *shows);
        }
    }
};

QTEST_MAIN(EveningWindowTest)
#include "evening_window_test.moc"
