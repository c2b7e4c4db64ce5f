// The main window's part in keeping the evening beside the member file: the evening kept with a
// member file is offered back when the file is opened, and the evening follows the list when it
// is saved under another name or a new list is started.

#include "app/common/evening_keeping.h"
#include "app/shell/main_window.h"
#include "core/evening/evening_keeper.h"

void TTolvex12::OfferEveningOfList() {
    // The evening on screen belonged to the list before; undo must never bring back another
    // club's schedule.
    State.Evenings.History = Evening{};
    // Restored as it was left: the report commands as after "&OK" in the set-up window.
    if (OfferEvening(State.Evenings, State.Members.MemberFileName, State.Store(), State.Common,
                     Ports.Msg))
        EnableUitVoerItems(true);
}

void TTolvex12::EveningFollowsList() {
    const std::string& name = State.Members.MemberFileName;
    // The same file keeps its evening as it is: a guarded evening file stays guarded.
    if (name == State.Evenings.MemberFileName) return;
    KeepEveningBeside(State.Evenings, name);
    KeepEveningNow(State, Ports.Msg, Ports.Time);
}
