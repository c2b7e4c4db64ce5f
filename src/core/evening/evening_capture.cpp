/*
 * Copies a schedule field by field between the store and an EveningSchedule, in both directions;
 * the schedule kind and the court codes come from and go to the common state, not the store.
 * Restoring also rebuilds what the snapshot leaves out: the player total, the round-adjusted
 * status, the run flags and a new edition.
 */
#include "core/evening/evening_capture.h"

#include <algorithm>

EveningSchedule CaptureSchedule(const ScheduleStore& store, const CommonState& common) {
    EveningSchedule s;
    s.Kind = common.ScheduleKind;
    s.Params = store.Params;
    s.NumMen = store.NumMen;
    s.NumWomen = store.NumWomen;
    s.NumDoublesRounds = store.NumDoublesRounds;
    s.NumMixedRounds = store.NumMixedRounds;
    s.NumCourts = store.NumCourts;
    s.NumRounds = store.NumRounds;
    s.LadiesFirst = store.LadiesFirst;
    s.VaryPairs = store.VaryPairs;
    s.PauseMode = store.PauseMode;
    s.CourtsMen = store.CourtsMen;
    s.CourtsWomen = store.CourtsWomen;
    s.CourtsMixed = store.CourtsMixed;
    s.BaanCode = common.BaanCode;
    s.GroupLabel = store.GroupLabel;
    s.GroupHeading = store.GroupHeading;
    for (Group g : {Men, Women}) {
        const GroupTables& tables = store.Of(g);
        EveningGroup& group = s.Groups[g];
        // The stored count is clamped to 0..MaxGroupPlayers, so the snapshot never claims more
        // players than its arrays hold.
        group.Count = std::clamp(store.CountOf(g), 0, MaxGroupPlayers);
        group.Names = tables.Names;
        group.ClubNo = tables.ClubNo;
        group.PreparedStatus = tables.PreparedStatus;
        group.PlayCount = tables.PlayCount;
        group.BalanceCredit = tables.BalanceCredit;
        group.JoinsAt = tables.JoinsAt;
        group.OpponentTable = tables.OpponentTable;
    }
    s.RoundTable = store.RoundTable;
    s.PlayedResult = store.PlayedResult;
    s.Reasons = store.Reasons;
    s.Candidates = store.Candidates;
    s.RunStopped = store.RunStopped;
    return s;
}

void RestoreSchedule(const EveningSchedule& s, ScheduleStore& store, CommonState& common) {
    common.ScheduleKind = s.Kind;
    common.BaanCode = s.BaanCode;
    store.Params = s.Params;
    store.NumMen = s.NumMen;
    store.NumWomen = s.NumWomen;
    store.NumDoublesRounds = s.NumDoublesRounds;
    store.NumMixedRounds = s.NumMixedRounds;
    store.NumCourts = s.NumCourts;
    store.NumRounds = s.NumRounds;
    // The snapshot does not keep the total; it is the two group sizes, so 10 men and 8 women give
    // 18.
    store.NumPlayers = s.NumMen + s.NumWomen;
    store.LadiesFirst = s.LadiesFirst;
    store.VaryPairs = s.VaryPairs;
    store.PauseMode = s.PauseMode;
    store.CourtsMen = s.CourtsMen;
    store.CourtsWomen = s.CourtsWomen;
    store.CourtsMixed = s.CourtsMixed;
    store.GroupLabel = s.GroupLabel;
    store.GroupHeading = s.GroupHeading;
    for (Group g : {Men, Women}) {
        GroupTables& tables = store.Of(g);
        const EveningGroup& group = s.Groups[g];
        tables.Names = group.Names;
        tables.ClubNo = group.ClubNo;
        tables.PreparedStatus = group.PreparedStatus;
        // The working status starts again from the prepared one, so any change a round made to
        // availability is dropped.
        tables.StatusTable = group.PreparedStatus;
        tables.PlayCount = group.PlayCount;
        tables.BalanceCredit = group.BalanceCredit;
        tables.JoinsAt = group.JoinsAt;
        tables.OpponentTable = group.OpponentTable;
    }
    store.RoundTable = s.RoundTable;
    store.PlayedResult = s.PlayedResult;
    store.Reasons = s.Reasons;
    store.Candidates = s.Candidates;
    store.RunStopped = s.RunStopped;
    // Clearing these lets a recompute start from the restored schedule with no block or resume
    // point left from before.
    store.RunBlocked = false;
    store.ContinueFrom = 0;
    // A schedule of its own: the reports and the editor build anew from it.
    store.RunEdition = ++store.Edition;
}
