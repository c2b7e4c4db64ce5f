// The report window's part in keeping the evening: every exchange of the editor is recorded in
// the evening's history, "Ongedaan maken" and "Opnieuw" walk that history, and after each step
// the evening file is written anew.

#include "app/common/evening_keeping.h"
#include "app/reports/results_form.h"
#include "core/evening/evening_history.h"
#include "core/reports/report_build.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <QTableWidget>

void TResultsForm::CreateHistoryControls() {
    for (QPushButton* b : {OngedaanBtn, OpnieuwBtn})
        b->resize(std::max(80, b->sizeHint().width()), 27);
    OngedaanActie = new QAction(OngedaanBtn->text(), this);
    OngedaanActie->setObjectName("OngedaanActie");
    OngedaanActie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    OpnieuwActie = new QAction(OpnieuwBtn->text(), this);
    OpnieuwActie->setObjectName("OpnieuwActie");
    OpnieuwActie->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addAction(OngedaanActie);
    addAction(OpnieuwActie);
    connect(OngedaanBtn, &QPushButton::clicked, this, &TResultsForm::OngedaanBtnClick);
    connect(OpnieuwBtn, &QPushButton::clicked, this, &TResultsForm::OpnieuwBtnClick);
    connect(OngedaanActie, &QAction::triggered, this, &TResultsForm::OngedaanBtnClick);
    connect(OpnieuwActie, &QAction::triggered, this, &TResultsForm::OpnieuwBtnClick);
    UpdateHistoryCommands();
}

void TResultsForm::AdoptComputedSchedule() {
    ScheduleStore& store = State.Store();
    // A run the history does not hold yet (the first, or one that was stopped) becomes a
    // version of its own, so that no edit is recorded on another schedule's tables.
    if (store.RunEdition == State.Evenings.History.ShownEdition ||
        !store.HoldsRunOfCurrentSetUp() || store.NumRounds <= 0)
        return;
    RecordComputation(State.Evenings.History, store, State.Common, 1);
    KeepEveningNow(State, Ports.Msg, Ports.Time);
}

void TResultsForm::UpdateHistoryCommands() {
    const bool undo = CanUndo(State.Evenings.History);
    const bool redo = CanRedo(State.Evenings.History);
    OngedaanBtn->setEnabled(undo);
    OngedaanActie->setEnabled(undo);
    OpnieuwBtn->setEnabled(redo);
    OpnieuwActie->setEnabled(redo);
}

void TResultsForm::RecordExchange(const CourtExchange& exchange) {
    RecordHandEdit(State.Evenings.History,
                   {exchange.G, exchange.Round, exchange.PlayerA, exchange.PlayerB});
    KeepEveningNow(State, Ports.Msg, Ports.Time);
    UpdateHistoryCommands();
}

void TResultsForm::OngedaanBtnClick() {
    if (Undo(State.Evenings.History, State.Store(), State.Common)) AfterHistoryStep();
}

void TResultsForm::OpnieuwBtnClick() {
    if (Redo(State.Evenings.History, State.Store(), State.Common)) AfterHistoryStep();
}

// The store holds a schedule of its own now: the report on show (the editor's grid included) is
// built from it, and the editor keeps the cell the organiser stood on. A step back to a schedule
// with pairs has no editor: the pair schedule shows.
void TResultsForm::AfterHistoryStep() {
    const int opt = Opt;
    const int row = BewerkGrid->currentRow(), col = BewerkGrid->currentColumn();
    if (opt == ReportEditor && State.Common.ScheduleKind != ScheduleWithNames)
        OpenResultaten(ReportPairSchedule);
    else
        OpenResultaten(static_cast<uint16_t>(opt));
    if (Opt == ReportEditor && row > 0 && row < BewerkGrid->rowCount() && col > 0 &&
        col < BewerkGrid->columnCount())
        BewerkGrid->setCurrentCell(row, col);
    KeepEveningNow(State, Ports.Msg, Ports.Time);
    UpdateHistoryCommands();
}
