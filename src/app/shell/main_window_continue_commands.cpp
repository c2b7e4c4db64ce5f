// "Rest van de avond herberekenen...": after people came or went, the organiser recomputes the
// rounds still to come; the rounds played stay. The core plans and prepares the recompute; the
// set-up window computes it.

#include "app/common/qt_text.h"
#include "app/members/member_grid.h"
#include "app/schedule/continue_round_dialog.h"
#include "app/schedule/schedule_setup_window.h"
#include "app/shell/main_window.h"
#include "core/schedule/continuation.h"

#include <QMenu>
#include <QTableWidget>

#include <algorithm>

void TTolvex12::CreateContinueCommand() {
    AddMenuItem(SchemaMenu, HerberekenAvond, "HerberekenAvond",
                "Rest van de avond &herberekenen...",
                "Berekent de ronden die nog komen opnieuw na wie kwam of wegging", 247);
    HerberekenAvond->setEnabled(false);
    // The command follows the report commands, and only a schedule with names has players who
    // come and go.
    connect(SchemaMenu, &QMenu::aboutToShow, this,
            [this] { HerberekenAvond->setEnabled(CanContinueEvening()); });
    connect(HerberekenAvond, &QAction::triggered, this, &TTolvex12::HerberekenAvondClick);
    AskContinueRound = [this](int rounds, int proposed) {
        return AskContinueRoundDialog(this, rounds, proposed);
    };
}

bool TTolvex12::CanContinueEvening() const {
    return SchemaForm && States.Enabled(MainCommand::PaarSchema) &&
           State.Common.ScheduleKind == 1 && State.Store().NumRounds >= 2;
}

void TTolvex12::HerberekenAvondClick() {
    if (!CanContinueEvening()) return;
    // The tally as the grid shows it, as the set-up takes it.
    if (LedenGrid->isVisible() && !LedenArea->GridToList()) return;
    ScheduleStore& store = State.Store();
    const int rounds = store.NumRounds;
    // The round after the one the schedule on screen was recomputed from, else the second.
    const Evening& evening = State.Evenings.History;
    const bool shown =
        evening.Current >= 0 && evening.Current < static_cast<int>(evening.Versions.size());
    const int lastFrom = shown ? evening.Versions[evening.Current].FromRound : 1;
    const int proposed = std::clamp(lastFrom + 1, 2, rounds);
    const std::optional<int> fromRound = AskContinueRound(rounds, proposed);
    if (!fromRound) return;

    const ContinuationPlan plan =
        PlanContinuation(State.Configuration, State.Members, store, 1, *fromRound);
    if (!plan.Possible()) {
        Ports.Msg.Show(plan.Refusal, KindWaarschuwing, ButtonsOK);
        return;
    }
    std::string question;
    for (const std::string& line : ContinuationSummary(store, plan)) question += line + "\n";
    question += "\nWilt u de rest van de avond opnieuw berekenen?";
    if (Ports.Msg.Show(question, KindBevestig, ButtonsJaNee) != ResultYes) return;

    // The report window shows the schedule that is about to be replaced.
    CloseResultsForm();
    if (!PrepareContinuation(State.Configuration, State.Members, store, plan)) return;
    SchemaForm->ContinueOpzet(*fromRound);
}
