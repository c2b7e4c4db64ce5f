// The set-up window while the rest of the evening is computed again. The store was set up by
// PrepareContinuation (its names, counts and kept rounds); the window shows it without opening
// the set-up anew, keeps the counts, options, pauses and the kept rounds' courts as they were
// played, and lets the organiser choose the courts of the rounds still to come. Every completed
// run, whole or continued, is kept in the evening's history and written beside the member file.

#include "app/schedule/schedule_setup_window.h"

#include "app/common/evening_keeping.h"

#include "app/common/qt_text.h"
#include "core/common/date_edit.h"
#include "core/evening/evening_history.h"
#include "core/evening/evening_keeper.h"
#include "core/schedule/name_lists.h"
#include "core/schedule/schedule_setup.h"
#include "core/schedule/schedule_setup_fields.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <cstdio>

namespace {

constexpr int ContinueHelpContext = 248;
// A field that keeps what the played rounds used: shown, not to be changed.
const char* const KeptStyle = "QLineEdit { background-color: #d8d8d8; color: #505050; }";

} // namespace

void TSchemaForm::BuildContinueControls() {
    VanafLabel = new QLabel(BanenBox);
    VanafLabel->setObjectName("VanafLabel");
    VanafLabel->setWordWrap(true);
    VanafLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VanafLabel->setStyleSheet("QLabel { color: navy; }");
    VanafLabel->setGeometry(StartSchemaBtn->x() - 15, 120,
                            BanenBox->width() - StartSchemaBtn->x() + 10, 75);
    VanafLabel->hide();
}

void TSchemaForm::ContinueOpzet(int fromRound) {
    if (PrepareContinueShow(fromRound))
        AfterContinueClose(exec());
    else
        ShowCurrent(State.Evenings.History, State.Store(), State.Common);
}

bool TSchemaForm::PrepareContinueShow(int fromRound) {
    ScheduleStore& store = State.Store();
    const ScheduleParams& params = store.Params;
    if (fromRound < 2 || fromRound > store.NumRounds) return false;
    State.Common.ErrorCode = 0;
    ClearForOpening();
    ContinueFromRound = fromRound;
    HoldsRecordedRun = false;
    Sluit = false;
    store.RunBlocked = true;

    setWindowTitle(QString("Schema Opzet - vanaf ronde %1").arg(fromRound));
    setProperty("helpContext", ContinueHelpContext);
    HelpSchbtn->setProperty("helpContext", ContinueHelpContext);
    const QString kept =
        fromRound == 2
            ? QString("Ronde 1 blijft zoals ze gespeeld is.")
            : QString("Ronde 1 t/m %1 blijven zoals ze gespeeld zijn.").arg(fromRound - 1);
    VanafLabel->setText(QString("<b>Vanaf ronde %1</b><br>").arg(fromRound) + kept);
    VanafLabel->show();

    // The labels and counts as the evening was computed with them.
    ShowGroupLabels();
    ShowCountFields();
    Datumedit->setText(ToQt(ShortDateText(DateOfSerial(params.SpeelDatum))));
    DameFirstBox->setChecked((params.PairingOptions & PairLadiesFirst) != 0);
    VariPairsBox->setChecked((params.PairingOptions & PairVary) != 0);
    Groep1to2Box->setChecked((params.PairingOptions & PairGroupAgainstGroup) != 0);
    {
        const QSignalBlocker block1(PauzeEdit1), block2(PauzeEdit2);
        const int two = params.PauseOptions & 12;
        PauzeEdit1->setValue((params.PauseOptions & 3) == 1 ? 1 : 0);
        PauzeEdit2->setValue(two == 4 ? 1 : two == 8 ? 2 : two == 12 ? 3 : 0);
    }

    // The courts of every round in the grid, on the page of the first round to compute.
    Banengekozen = true;
    BanenBox->show();
    ShowGridColumns();
    RndIndx = (fromRound - 1) / GridRows;
    ::ShowCourtPage(store, RndIndx);
    SetFieldsLocked(false);
    ShowCourtPageOnScreen();
    ShowRoundButtons();
    return true;
}

void TSchemaForm::AfterContinueClose(int result) {
    const bool computed = HoldsRecordedRun;
    // Without a computed rest the evening stays as it was before the window opened.
    if (!computed) ShowCurrent(State.Evenings.History, State.Store(), State.Common);
    AfterClose(computed ? QDialog::Accepted : result);
}

void TSchemaForm::LeaveContinueMode() {
    ContinueFromRound = 0;
    HoldsRecordedRun = false;
    setWindowTitle("Schema Opzet");
    setProperty("helpContext", 240);
    VanafLabel->hide();
    LockWhatIsKept();
}

bool TSchemaForm::CellKept(int tag) const {
    return ContinueFromRound > 0 && IsCellTag(tag) &&
           GridRows * RndIndx + CellRow(tag) < ContinueFromRound;
}

// The counts, the date, the options and the pauses stay as the kept rounds used them, and so do
// the kept rounds' courts: shown, read-only, on a grey ground.
void TSchemaForm::LockWhatIsKept() {
    const bool continuing = ContinueFromRound > 0;
    for (QLineEdit* edit : {HerenEdit, DamesEdit, TolvexEdit, Mixedit, BanenEdit, Datumedit}) {
        edit->setReadOnly(continuing || Running);
        edit->setStyleSheet(continuing ? KeptStyle : QString());
    }
    SpelOpties->setEnabled(!continuing && !Running);
    ZitPauzes->setEnabled(!continuing && !Running);
    for (int tag = FirstCellTag; tag <= LastCellTag; ++tag) {
        QLineEdit* cell = Cell(tag);
        const bool kept = CellKept(tag);
        cell->setReadOnly(kept || Running);
        cell->setStyleSheet(kept ? KeptStyle : QString());
        cell->setToolTip(kept ? QString("Gespeelde ronde: blijft zoals ze is") : QString());
    }
    MoreBtn->setToolTip(continuing ? "Stelt de banen voor van de ronden die nog komen"
                                   : "Voor het selecteren van de banen en starten");
}

// "&Meer" while continuing: the proposal for the rounds still to come; the kept rounds keep
// the courts they were played on.
void TSchemaForm::ProposeContinuedCourts() {
    ScheduleStore& store = State.Store();
    const auto men = store.CourtsMen, women = store.CourtsWomen, mixed = store.CourtsMixed;
    store.CourtsMen.fill(0);
    store.CourtsWomen.fill(0);
    store.CourtsMixed.fill(0);
    DefaultCourts(store, Ports.Bell, *this);
    const int doubles = store.Params.NDubRonden;
    for (int r = 1; r < ContinueFromRound && r <= MaxRounds; ++r) {
        store.CourtsMen[r] = men[r];
        store.CourtsWomen[r] = women[r];
        // The mixed courts are counted from the first mixed round.
        if (r > doubles) store.CourtsMixed[r - doubles] = mixed[r - doubles];
    }
    ::ShowCourtPage(store, RndIndx);
    ShowCourtPageOnScreen();
    FocusCell(CellTag(ContinueFromRound - GridRows * RndIndx, 1));
}

void TSchemaForm::RecordCompletedRun(uint32_t runEditionBefore) {
    const ScheduleStore& store = State.Store();
    HoldsRecordedRun = store.RunEdition != runEditionBefore && !store.RunStopped;
    if (!HoldsRecordedRun) return;
    RecordComputation(State.Evenings.History, store, State.Common,
                      ContinueFromRound > 0 ? ContinueFromRound : 1);
    KeepEveningNow(State, Ports.Msg, Ports.Time);
}
