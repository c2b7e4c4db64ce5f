#pragma once
// Whether the players of one side can fill a stretch of a mixed round's pair list as its courts
// would take them: the pairs taken in list order, each player at most once, the two players of
// this side on one court allowed to face each other, every required player of the side taken.
// Where every place must take a required player the states are few and searched whole
// (RequiredSequenceSearch).
// The other side is left out, so this holds for every selection of whole courts and a "no" is a
// proof; the search is exhaustive within a limit of states and says so when it gives up. The
// crossed search (side_sequence_crossed.cpp) counts the other side's players of the places too,
// without following them: it still holds for every selection, and sees more.

#include "core/schedule/court_segment_search.h"
#include "core/schedule/dead_ends.h"
#include "core/schedule/required_sequence_search.h"
#include "core/schedule/taken_players.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class SideSequenceSearch {
public:
    // A new round: what the earlier rounds' stretches gave no longer holds.
    void StartRound();
    // 1: they fit, 0: they do not, -1: gave up. closesFirst: the first place taken closes a
    // court opened before the stretch, by a player not known here.
    int Fits(const std::vector<BoundEdge>& segment, int side, const std::vector<int>& required,
             const uint8_t* sideOf, int ids, int pairs, const CourtRule& rule, bool closesFirst);
    // As Fits, with the other side's player of each place counted too, though not followed: the
    // pair that closes a court must be free to face the player of this side who opened it with
    // both its players (pendingFirst: the stretch's first place is the half-filled court's pair,
    // taken already, and the pair that closes that court must be free to face both its players),
    // and as many places as the other side has required players must hold one of them. This
    // sees where one side's required players can only come in on courts the other side's rules
    // or required players close off; a round keeps these searches to a budget of their own.
    // wholeCourts: the closing pair must be free to face both players of the opening pair; a
    // stronger question that costs more, since then every place of a player that may open a
    // court is tried, and one that answers where the first does not.
    int FitsCrossed(const std::vector<BoundEdge>& segment, int side,
                    const std::vector<int>& required, const uint8_t* sideOf, int ids, int pairs,
                    const CourtRule& rule, bool closesFirst, bool pendingFirst, bool wholeCourts);

private:
    bool Prepare(const std::vector<BoundEdge>& segment, int side, const std::vector<int>& required,
                 const uint8_t* sideOf, int ids, const CourtRule& rule);
    void MarkRequired();
    void StartTables(int limit);
    int Search(int pairs, bool closesFirst);
    int SearchAllRequired(bool closesFirst);
    int From(int at, int left, int open);
    int LatestNext(int left, int& missing) const;
    struct StateKeys {
        uint64_t Ahead[DeadEnds::MaxWords], Taken[DeadEnds::MaxWords];
    };
    bool KnownToFail(int at, uint64_t rest, StateKeys& keys) const;
    void Failed(int at, const StateKeys& keys);
    int SearchCrossed(int pairs, bool closesFirst, bool pendingFirst);
    int FromCrossed(int at, int left, int open, int covered);
    bool MayClose(int opener, int place);

    // `open` for a court opened before the stretch: the next place may take anyone.
    static constexpr int OpenedBefore = 0xFFFF;
    // `open` in a crossed search for the half-filled court's pair at the stretch's first place,
    // and with whole courts, plus the place of the pair that opened the court.
    static constexpr int PendingOpen = 0xFFFE;
    static constexpr int OpenedAt = 0x10000;

    // A state takes 50 to 100 ns, a search of 2 000 states up to two tenths of a millisecond.
    // Searches that give up cost time and prove nothing; searches that prove a stretch empty count
    // half, as where one side's players must all play and are spread over the whole list they take
    // a thousand states each and would cost many times the round search itself. A round that has
    // wasted its share (50 to 100 ms) keeps to a tenth of the limit, and after three shares stops
    // searching (the round search itself still decides). A quarter of this share leaves crowded
    // evenings without the proofs they live on: seconds instead of tens of milliseconds.
    static constexpr int MaxStates = 2000;
    static constexpr uint64_t MaxWastedStates = 1000000;
    // Where every place must take a required player a state takes 20 to 50 ns and counts a
    // quarter (an eighth in a search that proves "no"); the answers need up to 80 000 states
    // where 16 players must all play (a few milliseconds), and a limit of a quarter, a half or
    // twice this changed nothing on the crowded evenings.
    static constexpr int MaxRequiredStates = 200000;
    // A crossed search tries every place of a player that may come next, not only his first, so
    // it is measured by the places it looks at (5 to 10 ns each) rather than by its states: at
    // most 50 000 per search, and per round 500 000 on searches that found no proof (a quarter
    // of those of a search that did), for each of the two kinds. The crowded evenings that live on
    // these proofs need up to 1.3 million places in all; a budget of one or two million slowed the
    // others and proved no more on the lists of slow evenings.
    static constexpr uint64_t MaxCrossedLooks = 50000;
    static constexpr uint64_t MaxWastedCrossedLooks = 500000;

    const CourtRule* Rule = nullptr;
    int Words = 0;
    int States = 0, Limit = 0;
    uint64_t Wasted = 0;
    // Per place of the stretch: this side's player (A) and the last place of the run with the
    // same player of the other side (B). They are all an answer depends on, so also its key.
    std::vector<BoundEdge> PlaceRuns;
    std::vector<int> Required;
    int Ids = 0;
    TakenPlayers Taken;
    std::vector<uint8_t> IsRequired;
    // A crossed search: per place this side's player (A) and the other side's (B), which with
    // the required players of both sides is the key of its answer; the other side's required
    // players, as flags and as a count; the places looked at; per depth (places left), player
    // and kind of place, the state that tried such a place last.
    std::vector<BoundEdge> Places;
    std::vector<uint8_t> OtherRequired;
    int OtherNeeded = 0;
    bool WholeCourts = false;
    uint64_t Looks = 0, WastedLooks[2] = {0, 0};
    uint32_t Serial = 0;
    std::vector<uint32_t> TriedBy;
    std::vector<int> PreviousAt; // per place: the place of the same player before it (-1: none)
    std::vector<int> Seen;       // per player: his last place so far, while PreviousAt is made
    DeadEnds Dead, DeadFrom;
    RequiredSequenceSearch AllRequired;
    KeptApartRows Apart;

    // The answers of the round, by PlaceRuns, required players and count with closesFirst (up to
    // 16 MB).
    StretchAnswers Known{std::size_t{1} << 22};
    // Those of the crossed searches, by Places, all required players and count (up to 8 MB).
    StretchAnswers KnownCrossed{std::size_t{1} << 21};
};
