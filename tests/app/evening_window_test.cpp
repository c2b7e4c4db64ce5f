// Nothing of the evening is lost, through the windows: hand edits in the editor, undone and
// redone with the buttons and the keys, and the evening kept beside the example club's member
// file coming back, as it was left, in a program started anew on the same file.

#include "../core/schedule_test_setup.h"
#include "app/reports/results_form.h"
#include "app/shell/main_window.h"
#include "app/shell/start_up.h"
#include "core/evening/evening_history.h"
#include "core/schedule/schedule_setup_fields.h"
#include "file_test_support.h"
#include "recording_print_canvas.h"
#include "scripted_ports.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// One run of the program on the club's member file, opened as from the command line.
struct Program {
    AppState State;
    TestPorts Fakes;
    ScriptedChooser Choose;
    RecordingPrintCanvas Printer;
    NoHelp Help;
    ProgramWindows Windows =
        CreateWindows(State, WindowPorts{Fakes.Messages, Fakes.Pump, Fakes.Bell, Fakes.Time, Choose,
                                         Printer, Help});
    TResultsForm* Form = Windows.ResultsForm.get();

    // answer: to the offer of the evening kept beside the file, when there is one.
    explicit Program(const std::string& club, std::optional<int> answer = {}) {
        if (answer) Fakes.Messages.Answer(*answer);
        Windows.Main->show();
        Windows.Main->OpenFileFromCommandLine(QString::fromStdString(club));
    }
    // "&Start" with what the set-up window proposes, recorded as the run's first version.
    void Compute() {
        const TCfgRec& cfg = State.Configuration.Config.CfgRec;
        ScheduleSetupInput input;
        input.NDubRonden = cfg.NDubRonden;
        input.NMixRonden = cfg.NMixRonden;
        input.NBanen = cfg.NBanen;
        input.SpeelDatum = SerialDate(Fakes.Time.Today());
        RecordingView view;
        QVERIFY(PrepareSchedule(State.Common, State.Configuration, State.Members, State.Store(),
                                input, Fakes.Messages, Fakes.Bell, view));
        RunControl control{State.Common.StopKey};
        RunPorts ports{Fakes.Messages, Fakes.Pump, Fakes.Bell, view, control};
        StartRun(State.Common, State.Configuration, State.Store(), ports);
        RecordComputation(State.Evenings.History, State.Store(), State.Common, 1);
        Windows.Main->EnableUitVoerItems(true);
    }
    QAction* Action(const char* name) const { return Windows.Main->findChild<QAction*>(name); }
    void OpenEditor() {
        Action("Wijzigen")->trigger();
        QVERIFY(Form->BewerkGrid->isVisible());
    }
    // Two men who stand on different courts in round r exchange them in the editor.
    void Exchange(int r) {
        QTableWidget* grid = Form->BewerkGrid;
        const int col = 3 + r;
        const QString first = grid->item(1, col)->text();
        int other = 2;
        while (grid->item(other, col)->text() == first) ++other;
        for (int row : {1, other}) {
            const QRect cell = grid->visualRect(grid->model()->index(row, col));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        }
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(Fakes.Messages.Last().Text.starts_with("Wissel paar: 1 op baan: "));
    }
    QStringList Lines(int opt) {
        Form->OpenResultaten(static_cast<uint16_t>(opt));
        QStringList lines;
        for (const TResultObj& line : Form->UitLijst) lines << QString::fromStdString(line.Regel);
        return lines;
    }
    // Every report of the schedule shown, the editor's grid included.
    QStringList Reports() {
        QStringList all;
        for (int opt = 1; opt <= 5; ++opt) all << Lines(opt);
        return all;
    }
};

struct Club {
    ScratchFolder Folder;
    std::string File = Folder.Path("tc_de_kastanjelaan.tvs");
    Club() {
        for (const char* ext : {".tvs", ".cfg"})
            QFile::copy(
                QString(TOLVEX_EXAMPLES "/tc_de_kastanjelaan") + ext,
                QString::fromStdString(Folder.Path(std::string("tc_de_kastanjelaan") + ext)));
    }
};

} // namespace

class EveningWindowTest : public QObject {
    Q_OBJECT
private slots:
    void TheEveningComesBackAsItWasLeftOneEditRedoable() {
        Club club;
        auto first = std::make_unique<Program>(club.File);
        QVERIFY(first->Fakes.Messages.Shown.empty()); // no evening beside the file yet
        first->Compute();
        first->OpenEditor();
        first->Exchange(1);
        const QStringList oneEdit = first->Reports();
        first->OpenEditor();
        first->Exchange(2);
        const QStringList twoEdits = first->Reports();
        QVERIFY(twoEdits != oneEdit);
        first->Form->OngedaanBtn->click();
        QCOMPARE(first->Form->Opt, 5); // the editor is built anew from the state undone to
        QCOMPARE(first->Reports(), oneEdit);
        QVERIFY(QFile::exists(QString::fromStdString(club.Folder.Path("tc_de_kastanjelaan.tve"))));
        first.reset(); // thrown away, never closed

        Program second(club.File, ResultYes);
        QCOMPARE(second.Fakes.Messages.Texts().back(),
                 std::string("Bij tc_de_kastanjelaan.tvs hoort nog het schema van 9-12-2026 (6 "
                             "ronden, 1 wijziging met de hand). Wilt u dit schema terugzetten?"));
        QVERIFY(second.Action("PaarSchema")->isEnabled());
        QCOMPARE(second.Reports(), oneEdit);
        QVERIFY(CanRedo(second.State.Evenings.History));
        QVERIFY(second.Form->OpnieuwBtn->isEnabled());
        second.Form->OpnieuwBtn->click();
        QCOMPARE(second.Reports(), twoEdits);
    }

    void TheButtonsAndKeysFollowTheHistory() {
        Club club;
        Program p(club.File);
        p.Compute();
        p.OpenEditor();
        TResultsForm* form = p.Form;
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto states = [&] {
            return QString("%1%2%3%4")
                .arg(form->OngedaanBtn->isEnabled())
                .arg(form->OngedaanActie->isEnabled())
                .arg(form->OpnieuwBtn->isEnabled())
                .arg(form->OpnieuwActie->isEnabled());
        };
        QCOMPARE(states(), QString("0000"));
        p.Exchange(1);
        const QStringList edited = p.Lines(5);
        QCOMPARE(states(), QString("1100"));
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* after;
            bool edited;
        };
        const Step steps[] = {
            {Qt::Key_Z, Qt::ControlModifier, "0011", false},
            {Qt::Key_Z, Qt::ControlModifier, "0011", false}, // nothing more to undo
            {Qt::Key_Y, Qt::ControlModifier, "1100", true},
            {Qt::Key_Z, Qt::ControlModifier, "0011", false},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "1100", true},
        };
        for (const Step& step : steps) {
            form->BewerkGrid->setCurrentCell(3, 5);
            QTest::keyClick(form->BewerkGrid, step.key, step.modifiers);
            QCOMPARE(states(), QString(step.after));
            QCOMPARE(form->Opt, 5);
            QCOMPARE(form->BewerkGrid->currentRow() * 10 + form->BewerkGrid->currentColumn(), 35);
            QCOMPARE(form->UitLijst.size(), std::size_t(edited.size()));
            QCOMPARE(p.Lines(5) == edited, step.edited);
        }
        QCOMPARE(form->OngedaanBtn->property("helpContext").toInt(), 257);
        QCOMPARE(form->OpnieuwBtn->property("helpContext").toInt(), 258);
        QCOMPARE(form->OngedaanBtn->toolTip(),
                 QString("Laatste wijziging van het schema ongedaan maken (Ctrl+Z)"));
    }
};

QTEST_MAIN(EveningWindowTest)
#include "evening_window_test.moc"
