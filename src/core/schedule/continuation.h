#pragma once
// The rest of an evening computed again after people came or went: rounds 1 .. K-1 stay as they
// stand in the schedule (hand edits included), rounds K .. are searched by the ordinary round
// searches from the tables the kept rounds leave behind. The run does the work: the store is
// set up so that it takes the kept rounds as played (ScheduleStore::ContinueFrom) and searches
// the rest.
//
// Players are matched between the evening and the new tally by their club number. A player
// who is no longer there plays in no round from K on and keeps his place in the kept rounds; a
// newcomer joins the end of his group's list and sits out rounds 1 .. K-1 as a late arrival
// does, his pairs kept for later.

#include "core/config/config_state.h"
#include "core/members/member_state.h"
#include "core/schedule/schedule_store.h"

#include <string>
#include <vector>

enum class PlayerChangeKind { Came, Left, StatusChanged };

struct PlayerChange {
    Group G = Men;
    int Player = 0; // his number in the recomputed schedule
    PlayerChangeKind Kind = PlayerChangeKind::Came;
    std::string Name; // "Voornaam Achternaam", trimmed
};

struct ContinuationPlan {
    int FromRound = 0;
    // Empty when the evening can be continued; else why not, in the organiser's words.
    std::string Refusal;
    std::vector<PlayerChange> Changes;
    bool Possible() const { return Refusal.empty(); }
};

// Whether the schedule in the store can be recomputed from round fromRound, and who changed
// between it and the active members of the register now. Changes nothing.
ContinuationPlan PlanContinuation(const ConfigState& config, const MemberState& members,
                                  const ScheduleStore& store, int scheduleKind, int fromRound);

// Sets the store up for the recompute the plan describes: the evening's players with the
// newcomers behind them, their availability (kept rounds as they were prepared, later rounds
// from the new tally), the kept rounds' pairs as the round table now shows them. The courts
// of rounds fromRound .. stay as they are; the caller may change them before StartRun.
// Returns false, changing nothing, when the plan refuses.
bool PrepareContinuation(const ConfigState& config, const MemberState& members,
                         ScheduleStore& store, const ContinuationPlan& plan);

// The kept rounds' availability into the status tables that PrepareAvailability has just filled
// from the new tally, and from round ContinueFrom on no player past his (new) most games. Every
// run keeps what it prepared in PreparedStatus.
void KeepPreparedAvailability(ScheduleStore& store);

// "Gekomen: ...; weg: ...; andere status: ...", one line per kind of change, and the rounds the
// recompute replaces ("Ronde 3 tot en met 6 worden opnieuw berekend").
std::vector<std::string> ContinuationSummary(const ScheduleStore& store,
                                             const ContinuationPlan& plan);
