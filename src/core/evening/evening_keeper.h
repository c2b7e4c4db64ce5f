#pragma once
// The evening kept beside the member file. After every run, recompute, hand edit, undo and
// redo the evening file is written anew, the safe way; a failed write is told once and never
// stops the organiser's work. When a member file is opened, the evening in its evening file is
// offered back with one question.

#include "core/common/common_state.h"
#include "core/common/file_system.h"
#include "core/common/ports.h"
#include "core/evening/evening_state.h"
#include "core/schedule/schedule_store.h"

#include <string>

// The member file whose evening is kept from now on ("" or "N_N": none). Forgets what was
// guarded or declined for the file before.
void KeepEveningBeside(EveningState& state, const std::string& memberFileName);

// Writes the evening file when there is one to keep. savedText: the date and time of writing.
// Returns true when the file now holds the evening.
bool KeepEvening(EveningState& state, Messenger& messenger, const std::string& savedText,
                 FileSystem& files = SystemFiles());

// After a member file was opened: keeps its evening from now on, and when its evening file
// holds an evening, asks "Bij club.tvs hoort nog het schema van ... Wilt u dit schema
// terugzetten?". "&Ja" puts the evening into the store as it was left (the history included)
// and returns true; "&Nee" leaves the file as it is. A file that cannot be used is told and
// guarded.
bool OfferEvening(EveningState& state, const std::string& memberFileName, ScheduleStore& store,
                  CommonState& common, Messenger& messenger, FileSystem& files = SystemFiles());
