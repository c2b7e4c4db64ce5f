/*
 * Drives the configuration dialog (TConfigDial) through Qt Test as a user would, by typing into
 * numbered fields and pressing Enter, clicking OK, Cancel and the games box, and pressing Escape.
 * Each slot builds a fresh Setup that holds the application state, a scripted messenger recording
 * the texts shown and a counting beeper. A test can then check the messages, beeps, focus and what
 * reached Configuration.Config.CfgRec or the .cfg file. PrepareShow(true) opens the dialog for a
 * new configuration. PrepareShow(false) and OpenConfigDial(false) are used with a member list
 * marked loaded and, where a file is written, a member file name in a scratch folder from which
 * the .cfg path is derived.
 */
#include "app/config/config_dialog.h"
#include "core/config/config_file.h"
#include "file_test_support.h"
#include "scripted_ports.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>

class ConfigDialogTest : public QObject {
    Q_OBJECT

    struct Setup {
        // Declared before Dialog, as Messages and Bell are: members are built in declaration
        // order, so the references the dialog takes point at objects that already exist.
        AppState State;
        ScriptedMessenger Messages;
        CountingBeeper Bell;
        TConfigDial Dialog{State, Messages, Bell};
        // The dialog as "&Nieuw" opens it, shown without blocking.
        void ShowNew() {
            // QVERIFY returns only from this helper, so a false from PrepareShow is recorded as a
            // failure while the calling slot carries on.
            QVERIFY(Dialog.PrepareShow(true));
            Dialog.show();
            // Waiting for exposure lets the key clicks and focus checks that follow reach a window
            // that is actually on screen.
            QVERIFY(QTest::qWaitForWindowExposed(&Dialog));
        }
        void Type(int field, const QString& text) {
            // Focus comes first so the Return key press lands on this field and the focus check
            // afterwards shows whether the dialog moved on.
            Dialog.Edit(field)->setFocus();
            Dialog.Edit(field)->setText(text);
            QTest::keyClick(Dialog.Edit(field), Qt::Key_Return);
        }
    };

private slots:
    // Fresh dialog for a new configuration: the matches field stays empty and disabled until the
    // games box is ticked, and focus starts on field 1.
    void ControlsCarryTheirCaptionsTooltipsAndDefaults() {
        Setup s;
        s.ShowNew();
        QCOMPARE(s.Dialog.windowTitle(), QString("Sleutel gegevens"));
        QCOMPARE(s.Dialog.size(), QSize(530, 440));
        QCOMPARE(s.Dialog.Labels[1]->text(), QString("Aantal leden"));
        QCOMPARE(s.Dialog.Edit(2)->toolTip(), QString("Grootte van de club"));
        QCOMPARE(s.Dialog.Edit(8)->toolTip(), QString("Aantal matches voor tee"));
        QCOMPARE(s.Dialog.BaancodeBox->toolTip(), QString("Banen aangeven met andere nummering "));
        QCOMPARE(s.Dialog.OKBtn1->text(), QString("O&k"));
        // Fields by number as these tests use them: 1 club name, 2 members (NLeden), 5 courts
        // (NBanen), 6 and 7 the group marks (Grpn[0], Grpn[1]), 8 matches (NMatches).
        QCOMPARE(s.Dialog.Edit(2)->text(), QString("24"));
        QCOMPARE(s.Dialog.Edit(3)->text(), QString("4"));
        QCOMPARE(s.Dialog.Edit(5)->text(), QString("9"));
        QCOMPARE(s.Dialog.Edit(6)->text(), QString("h"));
        QCOMPARE(s.Dialog.Edit(7)->text(), QString("d"));
        QCOMPARE(s.Dialog.Edit(8)->text(), QString());
        QVERIFY(!s.Dialog.Edit(8)->isEnabled());
        QVERIFY(!s.Dialog.AantalMatchLab->isEnabled());
        QVERIFY(s.Dialog.VeelWeinigBox->isChecked());
        QVERIFY(!s.Dialog.HelpmessBox->isChecked());
        QVERIFY(s.Dialog.Edit(1)->hasFocus());
    }

    void EnterChecksTheFieldAndMovesOnOnlyWhenItPassed() {
        Setup s;
        s.ShowNew();
        // A refusal gives exactly one message and one beep, and focus stays on the field.
        s.Type(2, "3");
        QCOMPARE(s.Messages.Texts(), std::vector<std::string>{"Aantal Leden = 0 : "});
        QVERIFY(s.Dialog.Edit(2)->hasFocus());
        QCOMPARE(int(s.State.Configuration.Config.CfgRec.NLeden), 24); // refused, not stored
        QCOMPARE(s.Bell.Beeps, 1);
        s.Messages.Clear();
        // 36 passes, so Return moves focus on to field 3.
        s.Type(2, "36");
        QVERIFY(s.Dialog.Edit(3)->hasFocus());
        // Field 4 refuses 21 and then takes 20.
        s.Type(4, "21");
        QCOMPARE(s.Messages.Texts(),
                 std::vector<std::string>{"Aantal te groot 21 bestaat niet\n\r"});
        QVERIFY(s.Dialog.Edit(4)->hasFocus());
        s.Type(4, "20");
        QVERIFY(s.Dialog.Edit(5)->hasFocus());
        // Field 7 skips the disabled matches field.
        s.Type(7, " v ");
        QVERIFY(s.Dialog.GamesBox->hasFocus());
        QCOMPARE(s.State.Configuration.Config.CfgRec.Grpn[1], std::string_view("v"));
        QVERIFY(s.Dialog.isVisible()); // Enter pressed no button
    }

    void ClubNameInWindows1252() {
        Setup s;
        s.ShowNew();
        // fromUtf8 decodes the ë, and the stored name holds it as the single Windows-1252 byte
        // 0xEB.
        s.Type(1, QString::fromUtf8("Tennisclub Zoë"));
        QCOMPARE(s.State.Configuration.Config.CfgRec.ClubNaam,
                 std::string_view("Tennisclub Zo\xEB"));
    }

    void GamesBoxOpensTheMatchesFieldAndOkAsksForARestart() {
        Setup s;
        s.ShowNew();
        // A click 6 pixels in from the left edge at mid-height ticks the box, which enables field
        // 8 with 1 in it.
        QTest::mouseClick(s.Dialog.GamesBox, Qt::LeftButton, {},
                          QPoint(6, s.Dialog.GamesBox->height() / 2));
        QVERIFY(s.Dialog.Edit(8)->isEnabled());
        QCOMPARE(s.Dialog.Edit(8)->text(), QString("1"));
        // Set without Return, so the value is first checked when OK is pressed.
        s.Dialog.Edit(8)->setText("99");
        QTest::mouseClick(s.Dialog.OKBtn1, Qt::LeftButton);
        // OK refuses 99 as Enter does, stays open on the field and writes nothing.
        QCOMPARE(s.Messages.Texts(),
                 std::vector<std::string>{"Aantal te groot 99 bestaat niet\n\r"});
        QVERIFY(s.Dialog.isVisible());
        QVERIFY(s.Dialog.Edit(8)->hasFocus());
        QCOMPARE(int(s.State.Configuration.Config.CfgRec.NMatches), 1);
        s.Messages.Clear();
        s.Dialog.Edit(8)->setText("40");
        // Accepted this time, and the restart message appears because counting (Telling) was off
        // before; the next test shows no message when it is already on.
        QTest::mouseClick(s.Dialog.OKBtn1, Qt::LeftButton);
        QCOMPARE(int(s.State.Configuration.Config.CfgRec.NMatches), 40);
        QCOMPARE(int(s.State.Configuration.Config.CfgRec.Telling), 1);
        QCOMPARE(s.Messages.Texts(),
                 std::vector<std::string>{
                     "Voor het activeren van Matches\rHet programma opnieuw starten"});
        QCOMPARE(s.Dialog.result(), int(QDialog::Accepted));
    }

    void OkWithCountingAlreadyOnShowsNoRestartMessage() {
        Setup s;
        // A default configuration with counting on and a loaded list, so PrepareShow(false) opens
        // the existing configuration with the games box ticked.
        DefaultConfig(s.State.Common, s.State.Configuration);
        s.State.Configuration.Config.CfgRec.Telling = 1;
        s.State.Members.MemberListLoaded = true;
        QVERIFY(s.Dialog.PrepareShow(false));
        s.Dialog.show();
        QVERIFY(s.Dialog.GamesBox->isChecked());
        QCOMPARE(s.Dialog.Edit(8)->text(), QString("1"));
        s.Dialog.OKBtn1->setFocus();
        QTest::keyClick(s.Dialog.OKBtn1, Qt::Key_Return); // Enter presses the focused button
        QCOMPARE(s.Dialog.result(), int(QDialog::Accepted));
        QVERIFY(s.Messages.Shown.empty());
    }

    void OkOnAnUnnamedListWritesNoFileButANamedOneDoes() {
        // Declared before Setup, so it is destroyed only after the dialog and state are gone.
        ScratchFolder folder;
        Setup s;
        s.ShowNew();
        QTest::mouseClick(s.Dialog.OKBtn1, Qt::LeftButton);
        QVERIFY(!Exists("N_N.cfg"));
        // The .cfg path follows the member file, so club.tvs gives club.cfg in the same folder.
        s.State.Members.MemberFileName = folder.Path("club.tvs");
        s.State.Members.MemberListLoaded = true;
        QVERIFY(s.Dialog.PrepareShow(false));
        s.Dialog.show();
        s.Dialog.Edit(5)->setText("12");
        QTest::mouseClick(s.Dialog.OKBtn1, Qt::LeftButton);
        std::string bytes = ReadBytes(folder.Path("club.cfg"));
        // The record is written whole; NBanen sits at bytes 49 and 50 as a little-endian 16-bit
        // value, so 12 becomes 0x0C 0x00.
        QCOMPARE(bytes.size(), std::size_t{268});
        QCOMPARE(bytes.substr(49, 2), std::string("\x0C\0", 2)); // NBanen 12
    }

    // "Aantal banen" -3, Enter: refused and never stored, not by Cancel and not by OK.
    void ARefusedCountIsNeitherKeptNorWritten() {
        ScratchFolder folder;
        Setup s;
        DefaultConfig(s.State.Common, s.State.Configuration);
        s.State.Members.MemberFileName = folder.Path("club.tvs");
        s.State.Members.MemberListLoaded = true;
        QVERIFY(s.Dialog.PrepareShow(false));
        s.Dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.Dialog));
        s.Type(5, "-3");
        QCOMPARE(s.Messages.Texts(),
                 std::vector<std::string>{"Aantal banen  is geen geldig getal\n\r corrigeer "
                                          "(zonodig) Configuratie"});
        QCOMPARE(int(s.State.Configuration.Config.CfgRec.NBanen), 9);
        s.Messages.Clear();
        // OK checks the field's text again, refuses it again and writes no file.
        QTest::mouseClick(s.Dialog.OKBtn1, Qt::LeftButton);
        QCOMPARE(s.Messages.Texts().size(), std::size_t{1}); // the same refusal
        QVERIFY(s.Dialog.isVisible());
        QVERIFY(s.Dialog.Edit(5)->hasFocus());
        QVERIFY(!Exists(folder.Path("club.cfg")));
        QTest::mouseClick(s.Dialog.CancelBtn1, Qt::LeftButton);
        QCOMPARE(int(s.State.Configuration.Config.CfgRec.NBanen), 9);
    }

    void OkThatCannotWriteTheFileKeepsTheDialogOpenAndConfigOk() {
        ScratchFolder folder;
        Setup s;
        DefaultConfig(s.State.Common, s.State.Configuration);
        s.State.Members.MemberFileName =
            folder.Path("weg/club.tvs"); // a folder that does not exist
        s.State.Members.MemberListLoaded = true;
        s.State.Configuration.ConfigOK = true;
        // OpenConfigDial returns only once the dialog is closed, so the zero-delay timer acts from
        // inside it, and the final Cancel lets the call return.
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            s.Dialog.Edit(1)->setText("TC Baan");
            QTest::mouseClick(s.Dialog.OKBtn1, Qt::LeftButton);
            // Checks that after the failed write the dialog is still open, the typed name is kept
            // and ConfigOK is still true.
            stillOpen = s.Dialog.isVisible() && s.Dialog.Edit(1)->text() == "TC Baan" &&
                        s.State.Configuration.ConfigOK;
            QTest::mouseClick(s.Dialog.CancelBtn1, Qt::LeftButton);
        });
        s.Dialog.OpenConfigDial(false);
        QVERIFY(stillOpen);
        // The system's reason in the language of this machine.
        QCOMPARE(s.Messages.Texts(),
                 std::vector<std::string>{folder.Path("weg/club.cfg") + " (" +
                                          std::strerror(ENOENT) +
                                          ") Wegschrijven NIET gelukt\n\r probeer opnieuw of "
                                          "controleer file"});
        QVERIFY(!Exists(folder.Path("weg/club.cfg")));
        QVERIFY(!s.State.Configuration.ConfigOK); // closed with Cancel in the end
    }

    void InvalidGroupMarkIsReportedOnOkAndTheOldMarkKept() {
        Setup s;
        s.ShowNew();
        // Checked only on OK, which reports the mark, keeps "h" and still accepts the dialog.
        s.Dialog.Edit(6)->setText("1x");
        QTest::mouseClick(s.Dialog.OKBtn1, Qt::LeftButton);
        QCOMPARE(s.Messages.Texts(),
                 std::vector<std::string>{"Aanduiding foutief 1x heeft verkeerd formaat\n\r"});
        QCOMPARE(s.State.Configuration.Config.CfgRec.Grpn[0], std::string_view("h"));
        QCOMPARE(s.Dialog.result(), int(QDialog::Accepted));
    }

    void CancelKeepsValuesStoredByEnterAndReenablesNieuw() {
        Setup s;
        int nieuwEnabled = 0;
        // Counts the dialog's cancel hook, which Escape fires once.
        s.Dialog.OnCancel = [&] { ++nieuwEnabled; };
        s.ShowNew();
        s.Type(5, "12");
        // Escape on a field closes the dialog as a reject, while the 12 stored earlier by Enter
        // stays.
        QTest::keyClick(s.Dialog.Edit(6), Qt::Key_Escape);
        QCOMPARE(nieuwEnabled, 1);
        QVERIFY(!s.Dialog.isVisible());
        QCOMPARE(s.Dialog.result(), int(QDialog::Rejected));
        QCOMPARE(int(s.State.Configuration.Config.CfgRec.NBanen), 12);
    }

    void OpenConfigDialSetsConfigOkFromTheButton() {
        Setup s;
        QTimer::singleShot(0, [&] { QTest::mouseClick(s.Dialog.OKBtn1, Qt::LeftButton); });
        // OK on the new-configuration path sets ConfigOK.
        s.Dialog.OpenConfigDial(true);
        QVERIFY(s.State.Configuration.ConfigOK);
        QTimer::singleShot(0, [&] { QTest::mouseClick(s.Dialog.CancelBtn1, Qt::LeftButton); });
        // Without a loaded list the non-new path shows only a message (see the last test), so the
        // flag is needed to reach the dialog, whose Cancel clears ConfigOK.
        s.State.Members.MemberListLoaded = true;
        s.Dialog.OpenConfigDial(false);
        QVERIFY(!s.State.Configuration.ConfigOK);
    }

    void MenuWithoutAListShowsNoDialog() {
        Setup s;
        s.State.Configuration.ConfigOK = true;
        // No dialog opens here, so no timer is needed to close one.
        s.Dialog.OpenConfigDial(false);
        QCOMPARE(s.Messages.Texts(), std::vector<std::string>{"Geen Ledenbestand geladen"});
        QVERIFY(!s.Dialog.isVisible());
    }
};

// Creates the application object the widgets need and runs each private slot in turn.
QTEST_MAIN(ConfigDialogTest)
#include "config_dialog_test.moc"
