#pragma once
// The evening as the program keeps it: the schedule as it stands (every table the reports and a
// later recompute of the rest of the evening read), and its history — each computation of the
// evening (a run, a recompute from a round) with the hand edits made on it. Undo and redo walk
// this history; the evening file writes it beside the member file, so that an evening survives
// the program.

#include "core/schedule/schedule_store.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One group's share of a schedule.
struct EveningGroup {
    int32_t Count = 0; // players 1..Count
    NameList Names{};
    std::array<int32_t, MaxGroupPlayers + 1> ClubNo{};
    // The availability of every round as the run prepared it, before a round adjusted it.
    std::array<StatusRecord, MaxRounds + 1> PreparedStatus{};
    std::array<uint8_t, MaxGroupPlayers + 1> PlayCount{};
    std::array<uint8_t, MaxGroupPlayers + 1> BalanceCredit{};
    std::array<uint8_t, MaxGroupPlayers + 1> JoinsAt{};
    std::array<std::array<OpponentEntry, MaxGroupPlayers + 1>, MaxRounds + 1> OpponentTable{};
};

// One schedule: what a run leaves for the reports and for a recompute of the rest.
struct EveningSchedule {
    int32_t Kind = 1; // 1 with names, 2 with pairs
    ScheduleParams Params;
    int32_t NumMen = 0, NumWomen = 0;
    int32_t NumDoublesRounds = 0, NumMixedRounds = 0;
    int32_t NumCourts = 0, NumRounds = 0;
    bool LadiesFirst = false;
    bool VaryPairs = false;
    uint8_t PauseMode = 0;
    std::array<uint8_t, MaxRounds + 1> CourtsMen{};
    std::array<uint8_t, MaxRounds + 1> CourtsWomen{};
    std::array<uint8_t, MaxRounds + 1> CourtsMixed{};
    std::array<int32_t, 33> BaanCode{};
    std::array<ShortString<10>, 3> GroupLabel{};
    std::array<ShortString<10>, 2> GroupHeading{};
    std::array<EveningGroup, 2> Groups{};
    std::array<RoundRecord, MaxRounds + 1> RoundTable{};
    std::array<std::array<RoundResultList, 3>, MaxRounds + 1> PlayedResult{};
    std::vector<RoundReasonEntry> Reasons;
    uint64_t Candidates = 0;
    bool RunStopped = false;
};

// A hand edit: in round Round, players A and B of group Group exchange their places.
struct HandEdit {
    int Group = 0; // 0 men, 1 women
    int Round = 0;
    int PlayerA = 0;
    int PlayerB = 0;
    bool operator==(const HandEdit&) const = default;
};

// One computation of the evening and the hand edits made on it, in order.
struct EveningVersion {
    // 1 for a whole run; K for a recompute of the rounds from K on.
    int32_t FromRound = 1;
    EveningSchedule Computed;
    std::vector<HandEdit> Edits;
};

// The history: the schedule on screen is Versions[Current].Computed with its first Applied
// edits made. Empty before the first run.
struct Evening {
    std::vector<EveningVersion> Versions;
    int32_t Current = -1;
    int32_t Applied = 0;
    // The run edition of the store when it last took the history's state: a run the store holds
    // under another edition is not in the history yet. Not kept in the file.
    uint32_t ShownEdition = 0;

    bool Empty() const { return Versions.empty(); }
    int EditsApplied() const { return Applied; }
};
