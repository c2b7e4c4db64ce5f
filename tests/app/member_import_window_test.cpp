// The import preview in the main window: what it shows before anything changes, a column the
// organiser names himself, the merge into the open list as one step, and the next "&Bewaren".

#include "app/common/help_requests.h"
#include "app/members/member_import_window.h"
#include "app/shell/main_window.h"
#include "file_test_support.h"
#include "recording_print_canvas.h"
#include "scripted_ports.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// The window is declared last because members are built in declaration order, and it takes the
// state and every fake above it. Moving it higher would hand it objects not yet constructed.
struct Fixture {
    AppState State;
    TestPorts Fakes;
    ScriptedChooser Choose;
    RecordingPrintCanvas Printer;
    NoHelp Help;
    ScratchFolder Folder;
    TTolvex12 Window{State, WindowPorts{Fakes.Messages, Fakes.Pump, Fakes.Bell, Fakes.Time, Choose,
                                        Printer, Help}};

    // The club's file with members 4 (Kees Bos) and 5 (Els Kok), opened in the window.
    void OpenClub() {
        // Member 4 has status "X" and member 5 has "2", so later checks can tell a kept status
        // apart from one taken from the sheet.
        std::string file = Folder.Path("club.tvs");
        WriteBytes(file, HeaderBytes(0, "2") + MemberBytes(1, 4, "Kees", "Bos", "h", "X") +
                             MemberBytes(2, 5, "Els", "Kok", "d", "2"));
        WriteBytes(Folder.Path("club.cfg"), ConfigBytes(2));
        // The answer is queued before the action fires, so the scripted chooser hands this path
        // over when "Open1" asks for a file.
        Choose.OpenAnswers.push_back(file);
        Window.findChild<QAction*>("Open1")->trigger();
    }
    // Chooses the sheet in "Leden importeren..." and hands its preview to act.
    void Import(const std::string& csv, const std::function<void(TImportForm&)>& act) {
        WriteBytes(Folder.Path("leden.csv"), csv);
        Choose.OpenAnswers.push_back(Folder.Path("leden.csv"));
        // The zero-delay timer runs once events are processed after the action has built the form,
        // so act sees the form while the import is still open. It must be scheduled before the
        // trigger.
        QTimer::singleShot(0, [this, act] {
            auto* form = Window.findChild<TImportForm*>("ImportForm");
            // A failing QVERIFY here only returns from the lambda. The failure is still recorded
            // for the test.
            QVERIFY(form);
            act(*form);
        });
        Window.findChild<QAction*>("LedenImporteren")->trigger();
    }
};

// Collects the list's texts in display order, so a whole list can be compared in one QCOMPARE.
QStringList Items(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

} // namespace

class MemberImportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void ThePreviewShowsEverythingAndTheMergeIsOneStepForBewaren() {
        Fixture f;
        // Both member menu actions are checked for their caption with its accelerator, a non-empty
        // status tip and the help context number.
        for (auto [name, caption, help] :
             {std::tuple{"LedenImporteren", "Leden &importeren…", 229},
              std::tuple{"LedenExporteren", "Leden e&xporteren…", 219}}) {
            auto* action = f.Window.findChild<QAction*>(name);
            QCOMPARE(action->text(), QString(caption));
            QVERIFY(!action->statusTip().isEmpty());
            QCOMPARE(action->property("helpContext").toInt(), help);
        }
        f.OpenClub();
        // The title line and the blank line put the column names on row 3, so the data sits on
        // rows 4 to 6. Row 6 has an empty Geslacht and is the one reported and skipped.
        const std::string sheet = "Ledenlijst voorjaar\n\n"
                                  "Lidnr;Roepnaam;Achternaam;Geslacht;Lidsoort\n"
                                  "5;Elly;Kok-de Wit;V;senior\n"
                                  "6;Jan;Meer;M;junior\n"
                                  "7;Zonder;Geslacht;;senior\n";
        // Schrap changes nothing.
        f.Import(sheet,
                 [](TImportForm& form) { form.findChild<QPushButton*>("SchrapBtn")->click(); });
        // "Schrap" closes the preview, and the open list still has its two members.
        QCOMPARE(f.State.Members.MemberCount, int16_t{2});

        f.Import(sheet, [&f](TImportForm& form) {
            form.show();
            QCOMPARE(form.findChild<QLabel*>("BestandLabel")->text(),
                     QString("Bestand: leden.csv \u2014 CSV-bestand (UTF-8, scheidingsteken ;) "
                             "\u2014 kolomnamen in rij 3"));
            auto* preview = form.findChild<QTableWidget*>("VoorbeeldGrid");
            QCOMPARE(preview->rowCount(), 2);
            QCOMPARE(preview->item(0, 1)->text(), QString("Elly"));
            // Elly matches member 5 (Els Kok). The preview shows the club file's status "2" rather
            // than anything from the sheet.
            QCOMPARE(preview->item(0, 4)->text(), QString("2")); // the merge keeps her status
            QCOMPARE(preview->item(1, 2)->text(), QString("Meer"));
            QCOMPARE(Items(form.findChild<QListWidget*>("ProblemenList")),
                     QStringList{"Rij 6, Grp: geen geslacht; niet ingelezen"});
            QVERIFY(form.findChild<QRadioButton*>("SamenvoegenRadio")->isChecked());
            // The figures are 3 rows read with 1 skipped, 2 members plus 1 added (6) makes 3, and
            // member 5 is the 1 updated.
            QCOMPARE(form.findChild<QLabel*>("SamenvattingLabel")->text(),
                     QString("3 rijen gelezen, 1 overgeslagen. Na het importeren heeft de "
                             "ledenlijst 3 leden: 1 toegevoegd, 1 bijgewerkt."));
            // "Lidsoort" has no field of its own; the organiser keeps it as the remark.
            auto* box = form.findChild<QComboBox*>("KolomBox4");
            QVERIFY(box);
            box->setCurrentIndex(box->findText("Opmerking"));
            QCOMPARE(preview->item(0, 10)->text(), QString("senior"));
            QCOMPARE(f.State.Members.MemberCount, int16_t{2}); // nothing changed yet
            // The screenshot is only saved when TOLVEX_SHOT_DIR is set, so a normal run writes no
            // image.
            QByteArray folder = qgetenv("TOLVEX_SHOT_DIR");
            if (!folder.isEmpty()) form.grab().save(QString(folder) + "/import_preview.png");
            form.findChild<QPushButton*>("ImporteerBtn")->click();
        });

        const MemberState& m = f.State.Members;
        QCOMPARE(m.MemberCount, int16_t{3});
        QCOMPARE(m.MemberList[2].LidRecord.Voornaam.Str(), std::string("Elly"));
        QCOMPARE(m.MemberList[2].LidRecord.StatCode.Str(), std::string("2")); // kept
        QCOMPARE(m.MemberList[2].LidRecord.Opmerking.Str(), std::string("senior"));
        QCOMPARE(m.MemberList[3].LidRecord.ClubNo, int16_t{6});
        QCOMPARE(f.Window.findChild<QTableWidget*>("LedenGrid")->rowCount(), 3);
        // The merge leaves unsaved changes, so Sluit does not close the window.
        QVERIFY(!f.Window.Sluit());

        f.Window.findChild<QAction*>("Bewaren1")->trigger();
        // Records are 232 bytes. The new file has 4 (3 members plus one more, as in the 2-member
        // file before), and the backup keeps the earlier 3-record file.
        QCOMPARE(ReadBytes(f.Folder.Path("club.tvs")).size(), std::size_t{232 * 4});
        QCOMPARE(ReadBytes(f.Folder.Path("club.~tv")).size(), std::size_t{232 * 3});

        f.Choose.SaveAnswers.push_back(f.Folder.Path("uit.csv"));
        f.Window.findChild<QAction*>("LedenExporteren")->trigger();
        // The export starts with the UTF-8 byte order mark, followed by the column header row.
        QVERIFY(ReadBytes(f.Folder.Path("uit.csv"))
                    .starts_with("\xEF\xBB\xBF"
                                 "ClubNr;Voornaam;Achternaam;Grp;Actie;Straat;"));
        QCOMPARE(QString::fromStdString(f.Fakes.Messages.Last().Text),
                 QString("De ledenlijst (3 leden) is bewaard als ") +
                     f.Folder.Path("uit.csv").c_str());
    }
};

QTEST_MAIN(MemberImportWindowTest)
#include "member_import_window_test.moc"
