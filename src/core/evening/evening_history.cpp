/*
 * Keeps a list of schedule versions, each a captured computed schedule with the hand edits made on
 * it, plus two positions: Current (the version in effect) and Applied (how many of that version's
 * edits are in effect). RecordComputation and RecordHandEdit append, first cutting off everything
 * past that position. Undo and Redo only move the two positions; ShowCurrent then rebuilds the
 * store by restoring the version's computed schedule and replaying its first Applied edits through
 * MakeHandEdit. After each change to the store, ShownEdition is set to store.RunEdition.
 */
#include "core/evening/evening_history.h"

#include "core/evening/evening_capture.h"
#include "core/reports/court_schedule.h"
#include "core/reports/court_swap.h"

void RecordComputation(Evening& evening, const ScheduleStore& store, const CommonState& common,
                       int fromRound) {
    if (!evening.Empty()) {
        // What could be redone is gone; the state before this computation is the current one.
        evening.Versions.resize(evening.Current + 1);
        evening.Versions.back().Edits.resize(evening.Applied);
    }
    evening.Versions.push_back({fromRound, CaptureSchedule(store, common), {}});
    // Past MaxEveningVersions the oldest version goes; Current is then set to the new last one.
    if (static_cast<int>(evening.Versions.size()) > MaxEveningVersions)
        evening.Versions.erase(evening.Versions.begin());
    evening.Current = static_cast<int32_t>(evening.Versions.size()) - 1;
    evening.Applied = 0;
    evening.ShownEdition = store.RunEdition;
}

void RecordHandEdit(Evening& evening, const HandEdit& edit) {
    if (evening.Empty()) return;
    // Same cut as in RecordComputation: later versions and unapplied edits of the current one are
    // dropped before the edit is added.
    evening.Versions.resize(evening.Current + 1);
    std::vector<HandEdit>& edits = evening.Versions.back().Edits;
    edits.resize(evening.Applied);
    edits.push_back(edit);
    ++evening.Applied;
}

bool CanUndo(const Evening& evening) {
    return !evening.Empty() && (evening.Applied > 0 || evening.Current > 0);
}

bool CanRedo(const Evening& evening) {
    if (evening.Empty()) return false;
    const int edits = static_cast<int>(evening.Versions[evening.Current].Edits.size());
    return evening.Applied < edits ||
           evening.Current + 1 < static_cast<int>(evening.Versions.size());
}

bool Undo(Evening& evening, ScheduleStore& store, CommonState& common) {
    if (!CanUndo(evening)) return false;
    if (evening.Applied > 0) {
        --evening.Applied;
    } else {
        // Before the first edit of a version, undo steps to the version before with all of its
        // edits applied, which is the state that version's computation started from.
        --evening.Current;
        evening.Applied = static_cast<int32_t>(evening.Versions[evening.Current].Edits.size());
    }
    ShowCurrent(evening, store, common);
    return true;
}

bool Redo(Evening& evening, ScheduleStore& store, CommonState& common) {
    if (!CanRedo(evening)) return false;
    if (evening.Applied < static_cast<int>(evening.Versions[evening.Current].Edits.size())) {
        ++evening.Applied;
    } else {
        // Past the last edit of a version, redo steps to the next version with none of its edits
        // applied.
        ++evening.Current;
        evening.Applied = 0;
    }
    ShowCurrent(evening, store, common);
    return true;
}

void ShowCurrent(Evening& evening, ScheduleStore& store, CommonState& common) {
    if (evening.Empty()) return;
    const EveningVersion& version = evening.Versions[evening.Current];
    RestoreSchedule(version.Computed, store, common);
    // Edits are replayed in the order they were made; a false result from MakeHandEdit does not
    // stop the replay.
    for (int i = 0; i < evening.Applied; ++i) MakeHandEdit(version.Edits[i], store, common);
    evening.ShownEdition = store.RunEdition;
}

bool MakeHandEdit(const HandEdit& edit, ScheduleStore& store, const CommonState& common) {
    // Only the men's and women's groups take hand edits; any other group value is refused.
    if (edit.Group != Men && edit.Group != Women) return false;
    const Group g = static_cast<Group>(edit.Group);
    const ReportCounts counts = ReportCountsOf(store.Params);
    if (edit.Round < 1 || edit.Round > counts.Rounds()) return false;
    // For each player the court cell is looked up from their place in the round; a player with no
    // place gets an empty cell.
    auto side = [&](int player) {
        const std::optional<PlayerPlace> place = FindPlace(store, counts, g, edit.Round, player);
        return SwapSide{player, place ? CourtCell(common.BaanCode, place->Court) : std::string()};
    };
    return SwapPlaces(store, common.BaanCode, counts, g, edit.Round, side(edit.PlayerA),
                      side(edit.PlayerB)) == SwapOutcome::Swapped;
}

// Example: version 0 with 3 edits, version 1 with 2 edits, Current 2 and Applied 1 gives 3 + 2 + 1
// = 6. Earlier versions count in full because a computation keeps only the edits applied before
// it.
int HandEditsShown(const Evening& evening) {
    if (evening.Empty()) return 0;
    int edits = evening.Applied;
    for (int v = 0; v < evening.Current; ++v)
        edits += static_cast<int>(evening.Versions[v].Edits.size());
    return edits;
}
