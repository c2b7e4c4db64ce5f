#pragma once
// Between the schedule store and the evening: what a run left in the store becomes one
// EveningSchedule, and an EveningSchedule goes back into the store so that every report reads
// it as it was.

#include "core/common/common_state.h"
#include "core/evening/evening.h"
#include "core/schedule/schedule_store.h"

// The schedule in the store, as the last run and the hand edits since left it.
EveningSchedule CaptureSchedule(const ScheduleStore& store, const CommonState& common);

// The schedule into the store, as a finished run of its own: the reports show it, and a
// recompute of the rest of the evening can start from it. The working tables of the searches
// are left as they are; a run fills them anew.
void RestoreSchedule(const EveningSchedule& schedule, ScheduleStore& store, CommonState& common);
