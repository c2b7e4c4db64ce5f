/*
 * Drives the schedule set-up window and its court coding dialog through Qt Test, the way a user
 * would: typing into fields, pressing Enter, PageUp and PageDown, and clicking buttons. Each case
 * builds a Setup that owns the application state, the scripted ports and both windows. It fills
 * the member register or a bare member count, opens the window with PrepareShow, and then checks
 * messages, focus, visibility and the schedule store. A case always opens the window before typing
 * counts, and presses "&Meer" to build the court grid before "&Start". Every message goes through
 * a hooked messenger, so a case can take the time at which a message appears.
 */
#include "app/common/qt_event_pump.h"
#include "app/common/qt_text.h"
#include "app/config/court_coding_dialog.h"
#include "app/schedule/schedule_setup_window.h"
#include "app/shell/main_window.h"
#include "app/shell/start_up.h"
#include "core/schedule/schedule_setup_fields.h"
#include "recording_print_canvas.h"
#include "scripted_ports.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// The scripted messenger with a hook that runs before each message (a test takes the time).
class HookedMessenger : public Messenger {
public:
    // Holds a reference only, so the scripted messenger must outlive this object; in Setup it is
    // Fakes.Messages, which is declared and built before Messages.
    explicit HookedMessenger(ScriptedMessenger& inner)
        : Inner(inner) {}
    // Runs the hook first and then hands the message to the scripted messenger unchanged, so the
    // answer a case scripted is still the one returned.
    int Show(std::string_view text, uint8_t kind, uint16_t buttons, int help) override {
        // An empty std::function is skipped, so with no hook set this is plain forwarding.
        if (Hook) Hook();
        return Inner.Show(text, kind, buttons, help);
    }
    ScriptedMessenger& Inner;
    // Set by a case that needs to act at the moment a message is shown; the Esc test uses it to
    // record when the stopped round is reported.
    std::function<void()> Hook;
};

// Each private slot below is one test case, and each case builds its own Setup, so no state
// carries from one case to the next.
class ScheduleSetupWindowTest : public QObject {
    Q_OBJECT

    struct Setup {
        // Members are destroyed in reverse order, so Form and Banen, declared later, are gone
        // before the state they were built on.
        std::unique_ptr<AppState> State = std::make_unique<AppState>();
        TestPorts Fakes;
        // Depends on Fakes being declared above it, so that Fakes.Messages already exists when
        // this wrapper binds to it.
        HookedMessenger Messages{Fakes.Messages};
        // Used only when a case asks for the real pump; key presses and timers then reach the
        // window while a computation runs.
        QtEventPump RealPump;
        ScriptedChooser Chooser;
        RecordingPrintCanvas Printer;
        NoHelp Help;
        std::unique_ptr<TSchemaForm> Form;
        // Declared after Form, so it is destroyed first and never outlives the form it was linked
        // to.
        std::unique_ptr<TBanenDlg> Banen;
        // Counts the calls to OnScheduleAccepted, so a case can tell an accepted schedule (1) from
        // a stopped or rejected one (0).
        int Accepted = 0;

        // realPump: the program's own pump, so that key presses reach the window during a run.
        explicit Setup(bool realPump = false) {
            // These defaults are what the opening test reads back into the fields: 4 doubles
            // rounds, 2 mixed rounds and 7 courts, with group codes "h" and "d".
            TCfgRec& cfg = State->Configuration.Config.CfgRec;
            cfg.Grpn[0] = "h";
            cfg.Grpn[1] = "d";
            cfg.NDubRonden = 4;
            cfg.NMixRonden = 2;
            cfg.NBanen = 7;
            cfg.Cfgflags = 0;
            // Set with a leading zero; the opened window shows it as "9-12-2026".
            State->Common.TodayDate = "09-12-2026";
            // The cast gives both arms of the conditional the same EventPump& type, because the
            // two pumps are different classes.
            EventPump& pump = realPump ? static_cast<EventPump&>(RealPump) : Fakes.Pump;
            WindowPorts ports{Messages, pump, Fakes.Bell, Fakes.Time, Chooser, Printer, Help};
            Form = std::make_unique<TSchemaForm>(*State, ports);
            // Built with the hooked messenger rather than Fakes.Messages, so messages from the
            // court dialog also pass through the hook.
            Banen = std::make_unique<TBanenDlg>(*State, Messages, Form.get());
            Form->SetBanenDlg(Banen.get());
            // Captures this, so a Setup has to stay where it was built; every case keeps it as a
            // local and never copies or moves it.
            Form->OnScheduleAccepted = [this] { ++Accepted; };
        }
        // Replaces the register. Entry 0 is an empty placeholder, so members sit at indices
        // 1..men+women. For example, Members(10, 6) puts men with club numbers 1..10 at indices
        // 1..10 and ladies at 11..16, and sets MemberCount to 16.
        void Members(int men, int women, const char* code = "X") {
            State->Members.MemberList.assign(1, TLedenObj{});
            for (int i = 0; i < men + women; ++i) {
                TLedenObj m;
                m.LidRecord.ClubNo = static_cast<int16_t>(i + 1);
                m.LidRecord.Voornaam = "Voor";
                m.LidRecord.AchterNaam = "Achter" + std::to_string(i + 1);
                // The first `men` entries get group "h" and the rest "d", matching Grpn[0] and
                // Grpn[1] from the constructor.
                m.LidRecord.Groep = i < men ? "h" : "d";
                m.LidRecord.StatCode = code;
                State->Members.MemberList.push_back(m);
            }
            State->Members.MemberCount = static_cast<int16_t>(men + women);
            State->Members.MemberDataPresent = true;
        }
        // The window as SchemaOpzet opens it, shown without blocking.
        void Open(int nr) {
            // QVERIFY returns only from this helper. A failure is still recorded, but the calling
            // case goes on unless it checks.
            QVERIFY(Form->PrepareShow(nr));
            Form->show();
            // Waits until the window is on screen, because the focus and isVisible checks in the
            // cases only hold for a shown window.
            QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        }
        // The field must be a QLineEdit, because the cast is unchecked. Focus comes first so that
        // Return is handled as the user's Enter in that field.
        void Type(QWidget* field, const QString& text) {
            field->setFocus();
            static_cast<QLineEdit*>(field)->setText(text);
            QTest::keyClick(field, Qt::Key_Return);
        }
        // The five count fields as typed, without taking them.
        void Counts(const QString& men, const QString& women, const QString& doubles,
                    const QString& mixed, const QString& courts) {
            // Only sets the texts. The window takes them when "&Meer", "&Start" or Enter checks
            // them, and a case relies on that to plant bad counts.
            Form->HerenEdit->setText(men);
            Form->DamesEdit->setText(women);
            Form->TolvexEdit->setText(doubles);
            Form->Mixedit->setText(mixed);
            Form->BanenEdit->setText(courts);
        }
        // Nine men and four who come in round 2 ("X1"), eight ladies, six courts, opened.
        void OpenLateArrivals() {
            // Indices 1..13 are the 13 men and 14..21 the 8 ladies. Indices 10..13 are therefore
            // the last four men, who get "X1", and nine men are left for round 1.
            Members(13, 8);
            for (int i = 10; i <= 13; ++i) State->Members.MemberList[i].LidRecord.StatCode = "X1";
            // Changes the configured courts before Open, so the window opens with 6 in the courts
            // field.
            State->Configuration.Config.CfgRec.NBanen = 6;
            Open(1);
        }
        // A reference into the store, so values read through it show what the window has taken so
        // far, not the text in the fields.
        ScheduleParams& Params() { return State->Store().Params; }
        // Closes what the window left open and acts on it as SchemaOpzet does.
        int Close() {
            // Read before AfterClose, which acts on the same result that is returned to the case.
            const int result = Form->result();
            Form->AfterClose(result);
            return result;
        }
    };

private slots:
    // Opens with a register of 10 men and 6 ladies and checks that the counts, rounds, courts and
    // date come from the register and the configuration, and that the grid, progress bar and run
    // buttons start hidden or disabled.
    void OpeningWithNamesTakesTheRegisterAndTheConfiguration() {
        Setup s;
        s.Members(10, 6);
        // A blank surname on the member with club number 3 produces the one message checked below,
        // naming that member number.
        s.State->Members.MemberList[3].LidRecord.AchterNaam = "  ";
        s.Open(1);
        QCOMPARE(s.Form->windowTitle(), QString("Schema Opzet"));
        QCOMPARE(s.Form->HerenEdit->text(), QString("10"));
        QCOMPARE(s.Form->DamesEdit->text(), QString("6"));
        QCOMPARE(s.Form->TolvexEdit->text(), QString("4"));
        QCOMPARE(s.Form->Mixedit->text(), QString("2"));
        QCOMPARE(s.Form->BanenEdit->text(), QString("7"));
        QCOMPARE(s.Form->Datumedit->text(), QString("9-12-2026"));
        QCOMPARE(s.Form->HerenLabel->text(), QString("Aantal heren"));
        QCOMPARE(s.Fakes.Messages.Texts(),
                 std::vector<std::string>{"Actief lid: 3 heeft geen achternaam!"});
        QVERIFY(!s.Form->BanenBox->isVisible());
        QVERIFY(!s.Form->RekenProgress->isVisible());
        QVERIFY(!s.Form->StopSchemaBtn->isEnabled());
        QVERIFY(!s.Form->Rondeplusbtn->isVisible());
        QVERIFY(s.Form->HerenEdit->hasFocus());
        QCOMPARE(s.Form->HelpSchbtn->property("helpContext").toInt(), 241);
        // The pairing options start at 2, which the check box for varied pairs mirrors as checked.
        QCOMPARE(s.Params().PairingOptions, uint16_t(2));
        QVERIFY(s.Form->VariPairsBox->isChecked());
        QCOMPARE(s.State->Common.ScheduleKind, 1);

        // No Members call, so there is no register, and PrepareShow refuses kind 1 with a message
        // instead of opening.
        Setup none;
        QVERIFY(!none.Form->PrepareShow(1));
        QCOMPARE(none.Fakes.Messages.Texts(),
                 std::vector<std::string>{"Geen Schema mogelijk zonder Bestand"});

        // Other group codes name the labels and headings.
        Setup groups;
        groups.Members(4, 4);
        // Changing the first group code changes the men's label and heading, while the second
        // group keeps the heading "Dames".
        groups.State->Configuration.Config.CfgRec.Grpn[0] = "a";
        groups.Open(2);
        QCOMPARE(groups.Form->HerenLabel->text(), QString(" Groep a"));
        QCOMPARE(groups.Form->HerenHeading->text(), QString("Groep a"));
        QCOMPARE(groups.Form->DamesHeading->text(), QString("Dames"));
    }

    // Each case proposes a split of the courts whose two parts add up to the courts typed: 10 men
    // and 6 ladies on 4 courts give 3 and 1, 7 and 9 give 2 and 2, and 0 and 12 on 3 give 0 and 3.
    void MeerProposesTheCourtsAndShowsTheGroupsThatPlay() {
        struct Case {
            int Men, Women, Courts, ExpectMen, ExpectWomen;
        };
        for (Case c : {Case{10, 6, 4, 3, 1}, Case{7, 9, 4, 2, 2}, Case{0, 12, 3, 0, 3}}) {
            Setup s;
            // Kind 2 opens with only a member count and no register, so the counts typed below are
            // what the window works with.
            s.State->Members.MemberCount = 30;
            s.Open(2);
            s.Counts(QString::number(c.Men), QString::number(c.Women), "4", "2",
                     QString::number(c.Courts));
            QTest::mouseClick(s.Form->MoreBtn, Qt::LeftButton);
            QVERIFY(s.Form->BanenBox->isVisible());
            QCOMPARE(s.Form->Cell(11)->text(), QString::number(c.ExpectMen));
            QCOMPARE(s.Form->Cell(20)->text(), QString::number(c.ExpectWomen));
            // The men's column is hidden when there are no men, and cell 23 shows only when both
            // groups play.
            QCOMPARE(s.Form->Cell(11)->isVisible(), c.Men > 0);
            QCOMPARE(s.Form->Cell(23)->isVisible(), c.Men > 0 && c.Women > 0);
            QCOMPARE(s.Form->NRonde[4]->text(), QString("ronde 5"));
            // The focus lands in the first men's cell, or in cell 17, the first ladies' cell, when
            // there are no men.
            QCOMPARE(s.Form->Cell(c.Men > 0 ? 11 : 17)->hasFocus(), true);
            QCOMPARE(s.Form->PauzeEdit1->value(), 1);
            QCOMPARE(s.Form->PauzeEdit2->value(), 1);
        }
    }

    // With 11 doubles rounds and 2 mixed rounds there are 13 rounds, six to a page. PageDown from
    // the first page shows rounds 7..12, where round 12 is the first mixed round.
    void CourtPagesTurnWithTheButtonsAndThePageKeys() {
        Setup s;
        s.State->Members.MemberCount = 30;
        s.State->Configuration.Config.CfgRec.NDubRonden = 12;
        s.Open(2);
        s.Counts("8", "8", "11", "2", "4");
        s.Form->MoreBtn->click();
        QVERIFY(s.Form->Rondeplusbtn->isVisible());
        // Enter takes the value and moves the focus down one cell, to round 3 of the men's column.
        s.Type(s.Form->Cell(12), "1"); // round 2, men: taken on Enter
        QVERIFY(s.Form->Cell(13)->hasFocus());
        // No Enter here. The check below shows that the page turn still takes this value into the
        // store.
        s.Form->Cell(13)->setText("3"); // round 3, typed without Enter
        QTest::keyClick(s.Form->Cell(13), Qt::Key_PageDown);
        QCOMPARE(s.Form->RndIndx, 1);
        QCOMPARE(s.Form->NRonde[0]->text(), QString("ronde 7"));
        QCOMPARE(s.Form->Cell(29 - 6)->text(), QString("0")); // round 7 is a doubles round
        QCOMPARE(s.Form->Cell(28)->text(), QString("4"));     // round 12 is mixed round 1
        s.Form->Rondeplusbtn->click();
        s.Form->Rondeplusbtn->click();
        // Three presses from page 1 bring the page index to 3, PageUp takes it to 2, and the two
        // minus presses after that bring it back to page 0.
        s.Form->Rondeplusbtn->click();
        QCOMPARE(s.Form->RndIndx, 3);
        QTest::keyClick(s.Form->Cell(11), Qt::Key_PageUp);
        QCOMPARE(s.Form->RndIndx, 2);
        s.Form->RondeMinBtn->click();
        s.Form->RondeMinBtn->click();
        QCOMPARE(s.Form->NRonde[1]->text(), QString("ronde 2"));
        QCOMPARE(s.Form->Cell(12)->text(), QString("1"));
        QCOMPARE(s.Form->Cell(13)->text(), QString("3")); // what was typed is kept
        // Round 3's men's courts hold the 3 that was typed without Enter, taken when the page was
        // turned.
        QCOMPARE(s.State->Store().CourtsMen[3], uint8_t(3));
    }

    // "&Meer" and "&Start" take the counts with their checks: a count below 0 or above its
    // limit is refused with the message for a wrong count, and nothing is proposed or computed.
    void MeerAndStartRefuseCountsOutsideTheirLimits() {
        // The suffix that closes every wrong-count message. The expected texts below keep the
        // double space after "Aantal" exactly as the window writes it.
        const QString advice = "\n\r corrigeer (zonodig) Configuratie";
        struct Case {
            const char* Men;
            const char* Women;
            const char* Doubles;
            const char* Mixed;
            QString Message;
            int Field;
        };
        // Each case breaks one count and names the field that should get the focus back: 1 for
        // men, 2 for ladies, 3 for doubles and 4 for mixed. The extreme negative numbers show that
        // even the lowest int is reported as a count that does not exist.
        const Case cases[] = {
            {"5", "-5", "4", "2", "Aantal  dames foutief: -5 bestaat niet" + advice, 2},
            {"-4", "4", "4", "2", "Aantal  heren foutief: -4 bestaat niet" + advice, 1},
            {"5", "5", "-2147483645", "2",
             "Aantal  tolvex foutief: -2147483645 bestaat niet" + advice, 3},
            {"5", "5", "4", "-2147483648",
             "Aantal  Mixtolvex foutief: -2147483648 bestaat niet" + advice, 4},
            {"5", "26", "4", "2", "Aantal  dames te groot: 26 niet toegestaan" + advice, 2},
            {"5", "5", "99", "2", "Aantal  tolvex te groot: 99 niet toegestaan" + advice, 3},
        };
        for (const Case& c : cases) {
            Setup s;
            s.State->Members.MemberCount = 30;
            s.Open(2);
            s.Form->TolvexEdit->setText("3");
            s.Form->BanenEdit->setText("4");
            // A valid proposal first, so the grid is visible before the bad count is tried. The
            // refusal is then seen as a grid left alone, not one that was never built.
            s.Form->MoreBtn->click(); // a proposal for the men and ladies as opened
            QVERIFY(s.Form->BanenBox->isVisible());
            // Cleared so that the counts below show exactly one message from "&Meer" and a second
            // from "&Start".
            s.Fakes.Messages.Clear();
            s.Form->HerenEdit->setText(c.Men);
            s.Form->DamesEdit->setText(c.Women);
            s.Form->TolvexEdit->setText(c.Doubles);
            s.Form->Mixedit->setText(c.Mixed);
            s.Form->MoreBtn->click();
            QCOMPARE(ToQt(s.Fakes.Messages.Last().Text), c.Message);
            QCOMPARE(s.Fakes.Messages.Shown.size(), size_t(1));
            QVERIFY(s.Form->FieldOf(c.Field)->hasFocus());

            s.Form->StartSchemaBtn->click();
            QCOMPARE(s.Fakes.Messages.Shown.size(), size_t(2));
            QCOMPARE(ToQt(s.Fakes.Messages.Last().Text), c.Message);
            QVERIFY(!s.Form->RekenTxtMemo->isVisible());
            // Zero candidates means that the refused "&Start" never began a search.
            QCOMPARE(s.State->Store().Candidates, uint64_t(0));
            QVERIFY(s.Form->FieldOf(c.Field)->hasFocus());
        }
    }

    // Rounds 19..24 on screen, then a proposal of six rounds: the grid shows rounds 1..6.
    void MeerReturnsTheGridToItsFirstPage() {
        // 22 doubles rounds and 2 mixed rounds make 24 rounds, and three presses on the plus
        // button bring the grid to its fourth page, rounds 19..24.
        Setup s;
        s.State->Members.MemberCount = 30;
        s.State->Configuration.Config.CfgRec.NDubRonden = 22;
        s.Open(2);
        s.Counts("8", "8", "22", "2", "4");
        s.Form->MoreBtn->click();
        for (int i = 0; i < 3; ++i) s.Form->Rondeplusbtn->click();
        QCOMPARE(s.Form->NRonde[0]->text(), QString("ronde 19"));
        s.Form->TolvexEdit->setText("4");
        // With 4 doubles rounds and 2 mixed rounds there are 6 rounds, which fit on one page.
        // "&Meer" therefore resets the page index to 0 and hides both page buttons.
        s.Form->MoreBtn->click();
        QCOMPARE(s.Form->RndIndx, 0);
        QCOMPARE(s.Form->NRonde[0]->text(), QString("ronde 1"));
        QCOMPARE(s.Form->NRonde[5]->text(), QString("ronde 6"));
        QCOMPARE(s.Form->Cell(11)->text(), QString("2")); // round 1, men
        // Round 5 follows the four doubles rounds, so it is the first mixed round, and its cell
        // gets the mixed proposal of 4.
        QCOMPARE(s.Form->Cell(27)->text(), QString("4")); // round 5 is mixed round 1
        QVERIFY(!s.Form->Rondeplusbtn->isVisible());
        QVERIFY(!s.Form->RondeMinBtn->isVisible());
    }

    void StartWithoutPlayersSaysThereAreNone() {
        Setup s;
        s.State->Members.MemberCount = 30;
        s.Open(2);
        s.Form->HerenEdit->setText("0");
        s.Form->DamesEdit->setText("0");
        // "&Meer" is pressed first because, in these cases, "&Start" works from the grid that
        // "&Meer" builds. The refusal must then come from the two zero counts.
        s.Form->MoreBtn->click();
        s.Form->StartSchemaBtn->click();
        QCOMPARE(s.Fakes.Messages.Texts(),
                 std::vector<std::string>{"Geen spelers om in te delen: aantal heren en aantal "
                                          "dames zijn allebei 0"});
        QVERIFY(!s.Form->RekenTxtMemo->isVisible());
        // The window stays open after the refusal, so the counts can be corrected.
        QVERIFY(s.Form->isVisible());
    }

    // Enter presses the button that has the focus; after a run the focus is on "&OK", so Enter
    // accepts the schedule.
    void EnterPressesTheFocusedButtonAndARunEndsOnOK() {
        // Enter on a focused button acts like a click: on "&Meer", then on "&Start", and finally
        // on the close button, which has the focus once the run is done.
        Setup s;
        s.State->Members.MemberCount = 30;
        s.Open(2);
        s.Counts("8", "8", "2", "1", "4");
        s.Form->MoreBtn->setFocus();
        QTest::keyClick(s.Form->MoreBtn, Qt::Key_Return);
        QVERIFY(s.Form->BanenBox->isVisible());
        s.Form->StartSchemaBtn->setFocus();
        QTest::keyClick(s.Form->StartSchemaBtn, Qt::Key_Return);
        QVERIFY(!s.State->Store().RunBlocked);
        QCOMPARE(s.Form->RekenTxtMemo->toPlainText(), QString(" Klaar met rekenen .... "));
        QVERIFY(s.Form->SluitBtn->hasFocus());
        QTest::keyClick(s.Form->SluitBtn, Qt::Key_Return);
        QVERIFY(!s.Form->isVisible());
        // Returns Accepted and fires OnScheduleAccepted once, as a mouse click on the same button
        // does in the next test.
        QCOMPARE(s.Close(), int(QDialog::Accepted));
        QCOMPARE(s.Accepted, 1);

        // The court coding dialog walks and closes by Enter on its buttons too.
        Setup c;
        c.State->Configuration.Config.CfgRec.NBanen = 9;
        // Nine courts. The typed code is stored for court 1 when the next button is pressed, and
        // the current court becomes 2.
        c.Banen->PrepareShow(9);
        c.Banen->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.Banen.get()));
        c.Banen->BaanCodeEdit->setText("12");
        c.Banen->NextBnBtn->setFocus();
        QTest::keyClick(c.Banen->NextBnBtn, Qt::Key_Return);
        QCOMPARE(c.Banen->CurrBaan, 2);
        QCOMPARE(c.State->Common.BaanCode[1], 12);
        c.Banen->PrevBnBtn->setFocus();
        // Key_Enter is the keypad key. It is handled the same as Return on the previous button.
        QTest::keyClick(c.Banen->PrevBnBtn, Qt::Key_Enter);
        QCOMPARE(c.Banen->CurrBaan, 1);
        c.Banen->BaanOkBtn->setFocus();
        QTest::keyClick(c.Banen->BaanOkBtn, Qt::Key_Return);
        QVERIFY(!c.Banen->isVisible());
        QCOMPARE(c.Banen->result(), int(QDialog::Accepted));
    }

    // Enter checks the field it is pressed in and moves the focus on. A count above its limit is
    // refused with a beep but still passes the focus, while text that is not a number keeps the
    // focus so it can be corrected.
    void EnterChecksEveryFieldAndMovesOn() {
        Setup s;
        s.Members(15, 10);
        s.Open(1);
        s.Type(s.Form->HerenEdit, "30");
        QCOMPARE(s.Fakes.Messages.Last().Text,
                 std::string("Aantal  heren te groot: 30 niet toegestaan\n\r"
                             " corrigeer (zonodig) Configuratie"));
        // The refused 30 is not taken, so the store keeps the 15 men of the register.
        QCOMPARE(s.Params().NHeren, 15);
        QCOMPARE(s.Fakes.Bell.Beeps, 1);
        QVERIFY(s.Form->DamesEdit->hasFocus()); // the focus still moves on

        // Not a whole number: the message, and the text stays in its field to be corrected.
        s.Type(s.Form->DamesEdit, "1O");
        QCOMPARE(s.Fakes.Messages.Last().Text,
                 std::string("Aantal  dames foutief: 1O bestaat niet\n\r"
                             " corrigeer (zonodig) Configuratie"));
        QVERIFY(s.Form->DamesEdit->hasFocus());
        // The letter O in "1O" makes it no whole number. The text is left as typed and the store
        // keeps the 10 ladies.
        QCOMPARE(s.Form->DamesEdit->text(), QString("1O"));
        QCOMPARE(s.Params().NDames, 10);

        s.Type(s.Form->DamesEdit, "8");
        QCOMPARE(s.Params().NDames, 8);
        // Enter on the three untouched fields takes their values and walks the focus on to the
        // date field.
        for (QWidget* field : {s.Form->TolvexEdit, s.Form->Mixedit, s.Form->BanenEdit})
            QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(s.Form->Datumedit->hasFocus());
        // A day alone keeps the month and year of the date shown, so "5" gives 5-12-2026. "0503"
        // adds the month, giving 5-3-2026, and "05032015" sets all three parts.
        s.Type(s.Form->Datumedit, "5");
        QCOMPARE(s.Form->Datumedit->text(), QString("5-12-2026"));
        QVERIFY(s.Form->MoreBtn->hasFocus());
        QCOMPARE(s.Params().SpeelDatum, 46361.0);
        s.Type(s.Form->Datumedit, "0503");
        QCOMPARE(s.Form->Datumedit->text(), QString("5-3-2026"));
        s.Type(s.Form->Datumedit, "05032015");
        QCOMPARE(s.Form->Datumedit->text(), QString("5-3-2015"));
        const std::size_t before = s.Fakes.Messages.Shown.size();
        // 31 February does not exist, so there is one message and the focus stays in the date
        // field.
        s.Type(s.Form->Datumedit, "3102");
        QCOMPARE(s.Fakes.Messages.Shown.size(), before + 1);
        QVERIFY(s.Form->Datumedit->hasFocus());

        // The check boxes carry the pairing options, and Enter walks through them.
        s.Form->DameFirstBox->setChecked(true);
        QTest::keyClick(s.Form->DameFirstBox, Qt::Key_Return);
        QVERIFY(s.Form->VariPairsBox->hasFocus());
        // The options started at 2. Checking the first box makes them 3, and the third box makes
        // them 7, so in these steps the boxes add 1 and 4.
        QCOMPARE(s.Params().PairingOptions, uint16_t(3));
        s.Form->Groep1to2Box->setChecked(true);
        QTest::keyClick(s.Form->Groep1to2Box, Qt::Key_Return);
        QCOMPARE(s.Params().PairingOptions, uint16_t(7));

        // "&Meer" refuses a date that does not exist; Down from HerenEdit goes to the first
        // men's cell once the grid is there.
        QTest::mouseClick(s.Form->MoreBtn, Qt::LeftButton);
        QVERIFY(!s.Form->BanenBox->isVisible());
        s.Form->Datumedit->setText("1-3-2026");
        QTest::mouseClick(s.Form->MoreBtn, Qt::LeftButton);
        // The date is good now, but the men's field still says 30, above the register's 15, so the
        // grid stays hidden.
        QVERIFY(!s.Form->BanenBox->isVisible()); // the 30 men typed above are still refused
        s.Form->HerenEdit->setText("15");
        QTest::mouseClick(s.Form->MoreBtn, Qt::LeftButton);
        QVERIFY(s.Form->BanenBox->isVisible());
        s.Form->HerenEdit->setFocus();
        // Down in the men's count field goes to the first men's cell, and Up and Down then move
        // between rows of the grid.
        QTest::keyClick(s.Form->HerenEdit, Qt::Key_Down);
        QVERIFY(s.Form->Cell(11)->hasFocus());
        QTest::keyClick(s.Form->Cell(11), Qt::Key_Down);
        QVERIFY(s.Form->Cell(12)->hasFocus());
        QTest::keyClick(s.Form->Cell(12), Qt::Key_Up);
        QVERIFY(s.Form->Cell(11)->hasFocus());
        // Enter in cell 16, row 6 of the men's column, wraps to cell 17, row 1 of the ladies'
        // column.
        s.Type(s.Form->Cell(16), "2"); // after row 6: row 1 of the women's column
        QVERIFY(s.Form->Cell(17)->hasFocus());
    }

    // 2 doubles rounds and 1 mixed round make 3 rounds, which is also the maximum of the progress
    // bar. The run finishes without messages, and closing it accepts the schedule.
    void StartComputesAndOKEnablesTheReports() {
        Setup s;
        s.State->Members.MemberCount = 30;
        s.Open(2);
        s.Counts("8", "8", "2", "1", "4");
        s.Form->MoreBtn->click();
        QTest::mouseClick(s.Form->StartSchemaBtn, Qt::LeftButton);
        const ScheduleStore& store = s.State->Store();
        QCOMPARE(store.NumRounds, 3);
        QVERIFY(!store.RunBlocked);
        QCOMPARE(s.Form->RekenTxtMemo->toPlainText(), QString(" Klaar met rekenen .... "));
        QVERIFY(s.Form->RekenTxtMemo->isVisible());
        QVERIFY(!s.Form->StopSchemaBtn->isVisible());
        QVERIFY(s.Form->RekenProgress->isVisible());
        QCOMPARE(s.Form->RekenProgress->maximum(), 3);
        QCOMPARE(s.Fakes.Messages.Shown.size(), size_t(0));
        QCOMPARE(store.Of(Men).Names[3].NaamRec.Voornaam.View(), "H");
        // Round 3 is the mixed round, and it is checked on court 4, the last of the 4 courts.
        QVERIFY(store.RoundTable[3].Courts[4][3] != 0); // the mixed round filled every court

        QTest::mouseClick(s.Form->SluitBtn, Qt::LeftButton);
        QVERIFY(!s.Form->isVisible());
        QCOMPARE(s.Close(), int(QDialog::Accepted));
        QCOMPARE(s.Accepted, 1);
        QVERIFY(!s.Form->RekenTxtMemo->isVisible());
    }

    // Closing asks first. "Ja" cancels the close and keeps the window open, while "Nee" closes it
    // as Rejected, reports the computation stopped as information, and accepts no schedule.
    void ClosingAsksAndLeavingOtherwiseSaysTheComputationStopped() {
        Setup s;
        s.State->Members.MemberCount = 30;
        s.Open(2);
        s.Fakes.Messages.Answer(ResultYes);
        s.Form->close();
        QVERIFY(s.Form->isVisible());
        QCOMPARE(s.Fakes.Messages.Last().Text,
                 std::string("Wilt u niet verder rekenen kies dan \"Nee\""));
        QCOMPARE(s.Fakes.Messages.Last().Buttons, uint16_t(ButtonsJaNee));
        s.Fakes.Messages.Answer(ResultNo);
        s.Form->close();
        QVERIFY(!s.Form->isVisible());
        QCOMPARE(s.Close(), int(QDialog::Rejected));
        QCOMPARE(s.Fakes.Messages.Last().Text, std::string("Berekening gestopt"));
        QCOMPARE(s.Fakes.Messages.Last().Kind, uint8_t(KindInformatie));
        QCOMPARE(s.Accepted, 0);
    }

    // Checks the memo, the warning line and the progress bar on their own, without a computation.
    void TheRunShowsItsTextsOnTheMemoLines() {
        Setup s;
        s.Open(2);
        s.Form->ShowRoundProgress(1, " Berekening Heren  in ronde : ,1");
        // The memo's height follows its text: 45 for the short first line and 65 once the longer
        // line is shown.
        QCOMPARE(s.Form->RekenTxtMemo->height(), 45);
        s.Form->ShowRoundProgress(2, " Berekening Heren  in ronde : ,1,2,3,4,5,6,7,8");
        QCOMPARE(s.Form->RekenTxtMemo->height(), 65);
        // Index 2 of the split is the memo's third line, where this text appears.
        QCOMPARE(s.Form->RekenTxtMemo->toPlainText().split('\n').value(2),
                 QString(" Berekening Heren  in ronde : ,1,2,3,4,5,6,7,8"));
        s.Form->ShowWarning("Te weinig banen");
        QVERIFY(s.Form->FoutregelLabel->isVisible());
        // The warning line is shown with a stylesheet that mentions aqua.
        QVERIFY(s.Form->FoutregelLabel->styleSheet().contains("aqua"));
        s.Form->HideWarning();
        QVERIFY(!s.Form->FoutregelLabel->isVisible());
        s.Form->ResetProgress(4);
        QTest::qWait(30);
        // ResetProgress(4) gives the bar the values 0..4, five in all, so 64 single steps end at
        // 64 % 5 = 4.
        for (int i = 0; i < 64; ++i) s.Form->StepProgress(1);
        QCOMPARE(s.Form->RekenProgress->value(), 64 % 5); // the bar wraps past its maximum
    }

    // Nine men and four who arrive in round 2 on 3 courts: round 1 has too few players and
    // round 2 too many who must play. Every failed round gets its line in the list below the
    // progress bar, which covers nothing; the memo keeps its own texts and the outcome messages
    // stay as they are. "&Passende banen" puts courts in the grid with which the next "&Start"
    // leaves no failed round, and that "&Start" takes the list away.
    void FailedRoundsAreListedAndFittingCourtsMakeEveryRoundWork() {
        // 2 doubles rounds, no mixed round and 6 courts. Rows 1 and 2 then get 3 courts for men
        // and 3 for ladies, which uses all 6 courts in both rounds.
        Setup s;
        s.OpenLateArrivals();
        s.Form->TolvexEdit->setText("2");
        s.Form->Mixedit->setText("0");
        s.Form->BanenEdit->setText("6");
        s.Form->MoreBtn->click();
        for (int row : {1, 2})
            for (int column : {1, 2}) s.Form->Cell(CellTag(row, column))->setText("3");
        // Taken before the run, so a later check can see the window grow for the list and then
        // return to this height.
        const int plainHeight = s.Form->height();
        s.Form->StartSchemaBtnClick();

        QCOMPARE(ToQt(s.Fakes.Messages.Shown.front().Text),
                 QString("Geen oplossing heren-tolvex      in ronde : 1"));
        QListWidget* list = s.Form->RedenLijst;
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(),
                 QString("Ronde 1, heren: er zijn 9 spelers beschikbaar (4 pauzeren of komen "
                         "later); 3 banen vragen er 12."));
        QVERIFY(list->item(1)->text().startsWith(
            "Ronde 2, heren: mislukt omdat ronde 1 niet lukte (13 spelers moeten spelen"));
        QCOMPARE(s.Form->RekenTxtMemo->toPlainText(), QString(" Klaar met rekenen .... "));
        const QRect listArea = list->geometry();
        // The list sits below the grid and the progress bar and above the bottom panel. The window
        // grows so that the bottom panel still fits inside it.
        QVERIFY(!listArea.intersects(s.Form->BanenBox->geometry()));
        QVERIFY(!listArea.intersects(s.Form->RekenProgress->geometry()));
        QVERIFY(!listArea.intersects(s.Form->BottomPanel->geometry()));
        QVERIFY(s.Form->BottomPanel->geometry().bottom() < s.Form->height());
        QVERIFY(s.Form->height() > plainHeight);
        QVERIFY(s.Form->PassendeBanenBtn->isVisible());

        QTest::mouseClick(s.Form->PassendeBanenBtn, Qt::LeftButton);
        const ScheduleStore& store = s.State->Store();
        // The fitting adds a last line to the list and writes the courts it found into the grid
        // cells. For each round, the men's and ladies' courts together stay within the 6
        // available.
        QVERIFY(list->item(list->count() - 1)->text().startsWith("Passende banen: "));
        QCOMPARE(s.Form->Cell(CellTag(1, 1))->text(), QString::number(store.CourtsMen[1]));
        QCOMPARE(s.Form->Cell(CellTag(2, 1))->text(), QString::number(store.CourtsMen[2]));
        QVERIFY(store.CourtsMen[1] + store.CourtsWomen[1] <= 6);
        QVERIFY(store.CourtsMen[2] + store.CourtsWomen[2] <= 6);

        s.Fakes.Messages.Clear();
        // With the fitted courts the run has no reasons left. That hides the list and the fitting
        // button and brings the window back to its height before the failed run.
        s.Form->StartSchemaBtnClick();
        QVERIFY(store.Reasons.empty());
        QCOMPARE(s.Fakes.Messages.Shown.size(), size_t(0));
        QVERIFY(!list->isVisible());
        QVERIFY(!s.Form->PassendeBanenBtn->isVisible());
        QCOMPARE(s.Form->height(), plainHeight);
    }

    // 48 players on 4 courts: no plan works, and the window says why and what would.
    void FittingCourtsSaysWhyNoPlanWorks() {
        // 24 men and 24 ladies on 4 courts. At 4 players a court, 16 play and 32 sit out in a
        // round, but only 16 can play in round 2, so the sitters cannot all get a game there.
        Setup s;
        s.State->Members.MemberCount = 60;
        s.State->Configuration.Config.CfgRec.NBanen = 8;
        s.Open(2);
        s.Counts("24", "24", "4", "2", "4");
        s.Form->MoreBtn->click();
        s.Form->StartSchemaBtnClick();
        QVERIFY(s.Form->PassendeBanenBtn->isVisible());
        s.Fakes.Messages.Clear();
        s.Form->PassendeBanenBtnClick();
        QCOMPARE(s.Fakes.Messages.Shown.size(), size_t(1));
        const QString why =
            "Met 48 spelers op 4 banen spelen er per ronde hoogstens 16 en zitten er 32 uit; wie "
            "uitzit moet de volgende ronde spelen, maar daar zijn maar 16 plaatsen, dus kan niet "
            "iedereen die uitzat in ronde 2 spelen.";
        const QString works = "Wel mogelijk: met 6 banen (en voor de rest dezelfde opzet).";
        // One information message joins the reason and the suggestion with a carriage return. The
        // same two texts become the last two lines of the list.
        QCOMPARE(ToQt(s.Fakes.Messages.Last().Text), why + "\r" + works);
        QCOMPARE(int(s.Fakes.Messages.Last().Kind), int(KindInformatie));
        QListWidget* list = s.Form->RedenLijst;
        QCOMPARE(list->item(list->count() - 2)->text(), why);
        QCOMPARE(list->item(list->count() - 1)->text(), works);
        // Only a reason is given here. The men's cell of round 1 keeps the 2 that "&Meer"
        // proposed.
        QCOMPARE(s.Form->Cell(CellTag(1, 1))->text(), QString("2")); // the grid is left alone
    }

    // A run that searches every possibility in its fourth round (the literal search: the
    // bounded one sees at once that nothing is there), stopped with Esc from the keyboard while
    // it runs. The candidate limit only ends the test should the key be lost.
    void EscStopsALongRunAndTheWindowClosesStopped() {
        // The real pump is needed so that the timer and the posted key are handled while the
        // search runs inside StartSchemaBtnClick.
        Setup s(true);
        s.Members(17, 0);
        s.State->Members.MemberList[17].LidRecord.StatCode = "63";
        s.State->Configuration.Config.CfgRec.NBanen = 4;
        s.Open(1);
        s.Form->TolvexEdit->setText("4");
        s.Form->Mixedit->setText("0");
        s.Form->BanenEdit->setText("4");
        s.Form->MoreBtn->click();
        // A backstop only. A run that ends on this limit rather than on the key fails the
        // candidate check at the end.
        s.Form->CandidateLimit = 60'000'000;
        s.Form->LiteralSearch = true;

        bool lockedWhileRunning = false;
        bool repainted = false;
        int progressSeen = -1;
        // Runs inside the search, 200 ms after it starts. It records whether the buttons and
        // fields are locked, tries a second start that must be refused, and grabs the window to
        // show that it still paints.
        QTimer::singleShot(200, [&] {
            lockedWhileRunning = s.Form->RunInProgress() && !s.Form->StartSchemaBtn->isEnabled() &&
                                 !s.Form->SluitBtn->isEnabled() && s.Form->Cell(11)->isReadOnly() &&
                                 s.Form->HerenEdit->isReadOnly();
            s.Form->StartSchemaBtn->click(); // refused: a run is in progress
            progressSeen = s.Form->RekenProgress->value();
            repainted = !s.Form->grab().isNull();
        });
        // The key arrives from outside the event loop, at a moment the search does not choose,
        // as a key from the keyboard does; it goes to the stop button, which has the focus.
        std::atomic<qint64> postedAt{-1};
        QElapsedTimer clock;
        clock.start();
        // postEvent may be called from any thread. The press and the release go to the stop
        // button, which has the focus during a run.
        std::thread keyboard([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            postedAt = clock.nsecsElapsed();
            QCoreApplication::postEvent(s.Form->StopSchemaBtn,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
            QCoreApplication::postEvent(s.Form->StopSchemaBtn,
                                        new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, {}));
        });
        qint64 stoppedAt = -1;
        // The search is over when the stopped round is reported.
        s.Messages.Hook = [&] {
            if (stoppedAt < 0 && postedAt >= 0) stoppedAt = clock.nsecsElapsed();
        };
        s.Form->StartSchemaBtnClick();
        const qint64 closedAt = clock.nsecsElapsed();
        // Joined before the times are read, so that postedAt holds its final value.
        keyboard.join();
        // Nanoseconds to milliseconds: for example, a message 2,500,000 ns after the key gives 2.5
        // ms.
        const double stopMs = (stoppedAt - postedAt) / 1e6;
        qInfo("the search stopped %.1f ms after the key press; the window closed %.1f ms after "
              "it (candidates %llu)",
              stopMs, (closedAt - postedAt) / 1e6,
              static_cast<unsigned long long>(s.State->Store().Candidates));
        QVERIFY(lockedWhileRunning);
        QVERIFY(repainted);
        QVERIFY(progressSeen >= 0);
        QVERIFY(stopMs >= 0);
        QVERIFY(s.State->Store().RunStopped);
        QVERIFY(s.State->Store().Candidates < 60'000'000u); // the key, not the limit
        QVERIFY(!s.Form->isVisible());
        // A run stopped by the key closes the window with StoppedResult and leaves the run neither
        // blocked nor in progress.
        QCOMPARE(s.Close(), StoppedResult);
        QVERIFY(!s.State->Store().RunBlocked);
        QCOMPARE(s.Accepted, 0);
        QVERIFY(!s.Form->RunInProgress());
    }

    // A round searched longer than the window's limit (made tiny here; the literal search makes
    // the mixed rounds of this crowded evening long): the window names the round still being
    // searched and offers to stop and fit the courts. One press stops the run without its round
    // messages, the window stays open and the courts found are in the grid. With TOLVEX_SHOT_DIR
    // the offer is saved as a picture.
    void ASlowRoundOffersToStopAndFitTheCourts() {
        // 14 men and 22 ladies on 6 courts. The slow-round limit is set to 30 ms so that the offer
        // comes quickly while the literal search is still busy.
        Setup s(true);
        s.State->Members.MemberCount = 40;
        s.Open(2);
        s.Counts("14", "22", "4", "2", "6");
        s.Form->MoreBtn->click();
        s.Form->CandidateLimit = 60'000'000;
        s.Form->LiteralSearch = true;
        s.Form->SlowRoundMs = 30;

        QString offer;
        int roundAtOffer = 0;
        QTimer watch;
        watch.setInterval(5);
        // The 5 ms timer fires during the run because of the real pump. It acts only once, on the
        // first tick that finds the panel visible, and the check on offer stops it from acting
        // again.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!s.Form->TraagPanel->isVisible() || !offer.isEmpty()) return;
            offer = s.Form->TraagLabel->text();
            roundAtOffer = s.State->Store().CurrentRound;
            const QByteArray folder = qgetenv("TOLVEX_SHOT_DIR");
            if (!folder.isEmpty()) s.Form->grab().save(folder + "/schema_opzet_traag.png");
            // Turned off before the stop so that fitting the courts afterwards uses the bounded
            // search.
            s.Form->LiteralSearch = false; // the courts are fitted at the usual speed
            s.Form->StopEnPassendBtn->click();
        });
        watch.start();
        s.Form->StartSchemaBtnClick();
        watch.stop();

        // The round on screen is the one being searched (a mixed round counts after the four
        // doubles rounds).
        const QString doubles = QString("Ronde %1 (heren) wordt nog").arg(roundAtOffer);
        // Mixed rounds are numbered after the 4 doubles rounds, so mixed round 1 appears as round
        // 5.
        const QString mixed = QString("Ronde %1 (gemengd) wordt nog").arg(4 + roundAtOffer);
        QVERIFY2(offer.startsWith(doubles) || offer.startsWith(mixed) ||
                     offer.startsWith(QString("Ronde %1 (dames)").arg(roundAtOffer)),
                 qPrintable(offer));
        QVERIFY(offer.contains("Passende banen"));
        QVERIFY(s.State->Store().RunStopped);
        QVERIFY(s.State->Store().Candidates < 60'000'000u); // the press, not the limit
        QVERIFY(s.Form->isVisible());
        QVERIFY(!s.Form->TraagPanel->isVisible());
        // Stopping this way shows no round messages. The window stays open and the list ends with
        // the fitted courts.
        QVERIFY(s.Fakes.Messages.Texts().empty());
        QListWidget* list = s.Form->RedenLijst;
        QVERIFY(list->item(list->count() - 1)->text().startsWith("Passende banen: met de banen"));
        // The fitted courts make every round work.
        s.Form->SlowRoundMs = 2000;
        s.Form->StartSchemaBtnClick();
        QVERIFY(s.State->Store().RoundValid);
        QVERIFY(s.Fakes.Messages.Texts().empty());
        QVERIFY(!s.Form->TraagPanel->isVisible());
    }

    // With court coding set, opening the set-up first shows the court dialog. The timer below runs
    // in that dialog's event loop, and Open returns only after the dialog closes.
    void CourtCodingOpensBeforeTheSetUpAndTakesACodeOnAButtonPress() {
        Setup s;
        s.State->Members.MemberCount = 30;
        s.State->Configuration.Config.CfgRec.Cfgflags = CfgCourtCoding;
        s.State->Configuration.Config.CfgRec.NBanen = 9;
        s.Members(4, 4);
        // Overwritten by the time the set-up opens. The check below finds 3 here, and court 9
        // likewise holds 9.
        s.State->Common.BaanCode[3] = 77; // a code of the previous set-up
        bool shown = false;
        QTimer::singleShot(0, [&] {
            TBanenDlg* d = s.Banen.get();
            // Whatever a comparison below finds, the dialog closes.
            auto closeAtEnd = qScopeGuard([d] { d->accept(); });
            shown = d->isVisible();
            QCOMPARE(d->windowTitle(), QString("Coderen van banen"));
            QCOMPARE(d->BaanLabel->text(), QString("Baan: 1..9"));
            QCOMPARE(d->BaanCodeEdit->text(), QString("1"));
            d->BaanCodeEdit->setText("12");
            QTest::mouseClick(d->NextBnBtn, Qt::LeftButton);
            QCOMPARE(d->BaanEdit->text(), QString("2"));
            // "x" is not a number, so the next button stores nothing, stays on court 2 and shows
            // the message checked at the end.
            d->BaanCodeEdit->setText("x");
            QTest::mouseClick(d->NextBnBtn, Qt::LeftButton);
            QCOMPARE(d->CurrBaan, 2); // no number: nothing stored, no move
            d->BaanCodeEdit->setText("5");
            QTest::mouseClick(d->PrevBnBtn, Qt::LeftButton);
            // The first press stores 5 for court 2 and goes to court 1. The second press wraps
            // from court 1 to court 9.
            QTest::mouseClick(d->PrevBnBtn, Qt::LeftButton);
            QCOMPARE(d->BaanEdit->text(), QString("9")); // court 1 wraps to 9
            d->BaanCodeEdit->setText("40");
            QTest::mouseClick(d->BaanOkBtn, Qt::LeftButton); // O&k stores nothing more
            closeAtEnd.dismiss();
        });
        s.Open(1);
        QVERIFY(shown);
        QCOMPARE(s.State->Common.BaanCode[1], 12);
        QCOMPARE(s.State->Common.BaanCode[2], 5);
        QCOMPARE(s.State->Common.BaanCode[3], 3);
        QCOMPARE(s.State->Common.BaanCode[9], 9);
        QCOMPARE(s.Fakes.Messages.Texts(),
                 std::vector<std::string>{"'x' is geen geldig geheel getal"});
    }

    // Builds the whole program's windows. The schedule command opens the set-up modally, and after
    // it closes the report command that started out disabled is enabled.
    void TheMainWindowOpensTheSetUpAndOKEnablesItsReportCommands() {
        AppState state;
        TestPorts fakes;
        ScriptedChooser chooser;
        RecordingPrintCanvas printer;
        NoHelp help;
        ProgramWindows windows =
            CreateWindows(state, WindowPorts{fakes.Messages, fakes.Pump, fakes.Bell, fakes.Time,
                                             chooser, printer, help});
        QVERIFY(!windows.SchemaForm->isVisible());
        QVERIFY(!windows.BanenDlg->isVisible());
        auto* paarSchema = windows.Main->findChild<QAction*>("PaarSchema");
        auto* schemaParen = windows.Main->findChild<QAction*>("SchemaParen");
        QVERIFY(!paarSchema->isEnabled());
        windows.Main->EnableMenuItems(true);
        bool opened = false;
        // Runs inside the modal loop that the trigger starts, checks which window is modal, and
        // closes it with the close button.
        QTimer::singleShot(0, [&] {
            opened = QApplication::activeModalWidget() == windows.SchemaForm.get();
            windows.SchemaForm->SluitBtn->click();
        });
        // A fallback that ends the modal loop, so the trigger returns even if the close button
        // left the window open.
        QTimer::singleShot(2000, [&] { windows.SchemaForm->done(0); }); // should it stay open
        schemaParen->trigger();
        QVERIFY(opened);
        QVERIFY(paarSchema->isEnabled());
    }

    // With TOLVEX_SHOT_DIR=folder the windows are saved there as pictures, to look at by eye.
    void TheWindowCanBeGrabbed() {
        // Without the folder the case is skipped, so a normal run neither writes nor checks any
        // pictures.
        const QByteArray folder = qgetenv("TOLVEX_SHOT_DIR");
        if (folder.isEmpty()) QSKIP("set TOLVEX_SHOT_DIR to a folder to save the pictures");
        Setup s;
        s.State->Members.MemberCount = 40;
        s.State->Configuration.Config.CfgRec.NDubRonden = 12;
        s.Open(2);
        s.Form->grab().save(folder + "/schema_opzet_open.png");
        s.Form->HerenEdit->setText("14");
        s.Form->DamesEdit->setText("10");
        s.Form->TolvexEdit->setText("6");
        s.Form->BanenEdit->setText("6");
        s.Form->MoreBtn->click();
        s.Form->ShowWarning("Te weinig banen");
        s.Form->ResetProgress(8);
        s.Form->ShowRoundProgress(1, " Berekening Heren  in ronde : ,1,2");
        s.Form->grab().save(folder + "/schema_opzet_meer.png");
        s.Form->HideWarning();
        s.Counts("8", "8", "3", "1", "4");
        // Bounds this run's search, because its picture only needs the finished state.
        s.Form->CandidateLimit = 100'000;
        s.Form->MoreBtn->click();
        s.Form->StartSchemaBtn->click();
        s.Form->grab().save(folder + "/schema_opzet_klaar.png");
        // A late-arrivals evening whose rounds fail on the grid's courts, then fitted.
        s.OpenLateArrivals();
        s.Form->TolvexEdit->setText("4");
        s.Form->Mixedit->setText("2");
        s.Form->BanenEdit->setText("6");
        s.Form->MoreBtn->click();
        s.Form->StartSchemaBtnClick();
        s.Form->grab().save(folder + "/schema_opzet_redenen.png");
        s.Form->PassendeBanenBtnClick();
        s.Form->grab().save(folder + "/schema_opzet_passend.png");
        s.Banen->PrepareShow(6);
        s.Banen->show();
        s.Banen->grab().save(folder + "/banen_dlg.png");
    }
};

// Creates the application object and runs each private slot as a separate test case.
QTEST_MAIN(ScheduleSetupWindowTest)
#include "schedule_setup_window_test.moc"
