#pragma once
// Whether the players of one side can fill a stretch of a mixed round's pair list as its courts
// would take them: the pairs taken in list order, each player at most once, the two players of
// this side on one court allowed to face each other, every required player of the side taken.
// Where every place must take a required player the states are few and searched whole
// (RequiredSequenceSearch).
// The other side is left out, so this holds for every selection of whole courts and a "no" is a
// proof; the search is exhaustive within a limit of states and says so when it gives up.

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

private:
    int Search(int pairs, bool closesFirst);
    int SearchAllRequired(bool closesFirst);
    int From(int at, int left, int open);

    // `open` for a court opened before the stretch: the next place may take anyone.
    static constexpr int OpenedBefore = 0xFFFF;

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
    std::vector<int> PreviousAt; // per place: the place of the same player before it (-1: none)
    std::vector<int> Seen;       // per player: his last place so far, while PreviousAt is made
    DeadEnds Dead, DeadFrom;
    RequiredSequenceSearch AllRequired;
    KeptApartRows Apart;

    // The answers of the round, by PlaceRuns, required players and count with closesFirst (up to
    // 16 MB).
    StretchAnswers Known{std::size_t{1} << 22};
};
