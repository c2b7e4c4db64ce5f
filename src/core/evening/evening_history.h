#pragma once
// Undo and redo over the evening. Every run and every recompute of the rest of the evening
// starts a version of the schedule; the hand edits belong to the version they were made on.
// Undo takes back the last hand edit, and before the first edit of a version it goes back to
// the schedule as it stood before that computation, its own edits made; redo goes the other
// way. A new edit or computation drops what could be redone. The store always holds one
// version's computed schedule with its first edits made, never tables of two schedules.

#include "core/common/common_state.h"
#include "core/evening/evening.h"
#include "core/schedule/schedule_store.h"

// The most versions the history keeps; the oldest go first.
inline constexpr int MaxEveningVersions = 20;

// A run or recompute (from round fromRound; 1 for a whole run) has just filled the store.
void RecordComputation(Evening& evening, const ScheduleStore& store, const CommonState& common,
                       int fromRound);

// A hand edit has just been made in the store.
void RecordHandEdit(Evening& evening, const HandEdit& edit);

bool CanUndo(const Evening& evening);
bool CanRedo(const Evening& evening);

// One step back or forward; the store then holds the state stepped to. Returns false when
// there is nothing to step to.
bool Undo(Evening& evening, ScheduleStore& store, CommonState& common);
bool Redo(Evening& evening, ScheduleStore& store, CommonState& common);

// The state the history points at into the store: the version's computed schedule and its
// first Applied edits.
void ShowCurrent(Evening& evening, ScheduleStore& store, CommonState& common);

// Makes one hand edit in the store as the editor made it. False when the round table does not
// hold the two players where an exchange can be made (a damaged history).
bool MakeHandEdit(const HandEdit& edit, ScheduleStore& store, const CommonState& common);

// Hand edits on screen: the applied edits of the current version and of the versions before.
int HandEditsShown(const Evening& evening);
