// "Rest van de avond herberekenen" as the organiser uses it: the example club computed, a tally
// changed at the door, the rest recomputed from round 3 in the set-up window.

#include "app/schedule/schedule_setup_window.h"
#include "app/shell/main_window.h"
#include "app/shell/start_up.h"
#include "core/reports/report_build.h"
#include "core/schedule/schedule_setup_fields.h"
#include "file_test_support.h"
#include "recording_print_canvas.h"
#include "scripted_ports.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <map>

class EveningContinueWindowTest : public QObject {
    Q_OBJECT

    // The example club opened in the program's windows and computed with names.
    struct ExampleEvening {
        ScratchFolder Folder;
        AppState State;
        TestPorts Fakes;
        ScriptedChooser Choose;
        RecordingPrintCanvas Printer;
        NoHelp Help;
        ProgramWindows Windows =
            CreateWindows(State, WindowPorts{Fakes.Messages, Fakes.Pump, Fakes.Bell, Fakes.Time,
                                             Choose, Printer, Help});

        ExampleEvening() {
            for (const char* ext : {".tvs", ".cfg"})
                std::filesystem::copy_file(std::string(TOLVEX_EXAMPLES "/tc_de_kastanjelaan") + ext,
                                           Folder.Path(std::string("club") + ext));
            Windows.Main->show();
            Windows.Main->OpenFileFromCommandLine(QString::fromStdString(Folder.Path("club.tvs")));
            TSchemaForm& form = *Windows.SchemaForm;
            if (!form.PrepareShow(1)) qFatal("no set-up");
            form.show();
            form.MoreBtn->click();
            form.StartSchemaBtnClick();
            form.SluitBtnClick();
            form.AfterClose(form.result());
        }
        // The status cell of member i in the member grid, as typed at the door.
        void Tally(int i, const char* code) {
            const int actie = 5; // Ix, ClubNr, Voornaam, Achternaam, Grp, Actie
            Windows.Main->findChild<QTableWidget*>("LedenGrid")->item(i - 1, actie)->setText(code);
        }
        // The editor report: each player's courts per round ("-" where he sits out).
        std::map<std::string, QStringList> Courts() {
            const ReportOpening opening = PrepareReport(
                State.Common, State.Configuration, State.Store(), Fakes.Messages, ReportEditor);
            std::map<std::string, QStringList> courts;
            for (const TResultObj& line : opening.Report->Lines) {
                const QStringList fields = QString::fromStdString(line.Regel).split(',');
                if (fields.size() > 4)
                    courts[(fields[1] + " " + fields[2]).toStdString()] = fields.mid(4);
            }
            return courts;
        }
    };

private slots:
    void RecomputingFromRoundThreeKeepsThePlayedRoundsAndTheChangedTally() {
        ExampleEvening e;
        const auto before = e.Courts();
        QVERIFY(before.count("Roel Vos") && !before.count("Thijs Hendriks"));
        e.Tally(2, "-");  // Roel Vos goes home
        e.Tally(29, "X"); // Thijs Hendriks comes

        QVERIFY(e.Windows.Main->CanContinueEvening());
        e.Windows.Main->AskContinueRound = [](int rounds, int proposed) {
            return rounds >= 3 && proposed == 2 ? std::optional<int>(3) : std::nullopt;
        };
        e.Fakes.Messages.Clear();
        e.Fakes.Messages.Answer(ResultYes);
        TSchemaForm& form = *e.Windows.SchemaForm;
        QString title, locked; // the men's cells of rounds 1 .. 6: L locked, O open
        QTimer::singleShot(0, &form, [&] {
            title = form.windowTitle();
            if (form.HerenEdit->isReadOnly() && !form.DameFirstBox->isEnabled()) locked = "counts ";
            for (int row = 1; row <= 6; ++row)
                locked += form.Cell(CellTag(row, 1))->isReadOnly() ? "L" : "O";
            form.StartSchemaBtnClick();
            form.SluitBtn->click();
        });
        e.Windows.Main->findChild<QAction*>("HerberekenAvond")->trigger();

        QVERIFY(QString::fromStdString(e.Fakes.Messages.Texts().at(0))
                    .startsWith("Gekomen: Thijs Hendriks\nWeg: Roel Vos\nRonde 3 tot en met 6"));
        QCOMPARE(title, QString("Schema Opzet - vanaf ronde 3"));
        QCOMPARE(locked, QString("counts LLOOOO"));

        const auto after = e.Courts();
        for (const auto& [name, courts] : before)
            QCOMPARE(after.at(name).mid(0, 2), courts.mid(0, 2));        // rounds 1 and 2 as played
        QCOMPARE(after.at("Roel Vos").mid(2).join(""), QString("----")); // gone from round 3
        QCOMPARE(after.at("Thijs Hendriks").mid(0, 2).join(""), QString("--"));
        QVERIFY(after.at("Thijs Hendriks").mid(2).join("") != "----"); // plays from round 3
        QCOMPARE(e.State.Evenings.History.Versions.size(), std::size_t(2));
    }

    // Leaving the window without a computed rest puts the evening back as it was.
    void LeavingWithoutARunKeepsTheEvening() {
        ExampleEvening e;
        const auto before = e.Courts();
        e.Tally(29, "X");
        e.Windows.Main->AskContinueRound = [](int, int) { return std::optional<int>(4); };
        e.Fakes.Messages.Answer(ResultYes);
        e.Fakes.Messages.Answer(ResultNo); // "Wilt u niet verder rekenen": close anyway
        TSchemaForm& form = *e.Windows.SchemaForm;
        QTimer::singleShot(0, &form, [&] { form.close(); });
        e.Windows.Main->findChild<QAction*>("HerberekenAvond")->trigger();
        QCOMPARE(e.Courts(), before);
        QCOMPARE(e.State.Evenings.History.Versions.size(), std::size_t(1));
    }
};

QTEST_MAIN(EveningContinueWindowTest)
#include "evening_continue_window_test.moc"
