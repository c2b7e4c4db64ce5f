#pragma once
// Whether a stretch of a mixed round's pair list can hold a given number of pairs as whole
// courts, taken in list order: every player at most once, the two pairs of a court allowed to
// face each other, and every required player taken. The search is exhaustive within a limit;
// when it gives up the answer is "yes", so a "no" is always a proof.

#include "core/schedule/dead_ends.h"
#include "core/schedule/stretch_answers.h"
#include "core/schedule/taken_players.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Whether two pairs may face each other on one court (besides having four different players).
class CourtRule {
public:
    virtual bool MayFace(BoundEdge x, BoundEdge y) const = 0;
    // Whether two players of one side may stand on the two pairs of one court.
    virtual bool SidesMayFace(int a, int b) const = 0;
    // Whether a man and a woman may stand on the two pairs of one court, across from each other.
    virtual bool MayStandAcross(int man, int woman) const = 0;

protected:
    ~CourtRule() = default;
};

class CourtSegmentSearch {
public:
    // A new round: what the earlier rounds' segments gave no longer holds.
    void StartRound();
    // segment: the pairs in list order (players 1..ids); required: players the pairs must take;
    // sideOf: a player's side (0: men, 1: women); pairs: an even number.
    bool Fits(const std::vector<BoundEdge>& segment, const std::vector<int>& required, int pairs,
              const uint8_t* sideOf, int ids, const CourtRule& rule);

    // The states searched since ForgetStates.
    uint64_t SearchedStates() const { return Searched; }
    void ForgetStates() { Searched = 0; }

private:
    bool Search(int pairs);
    int SearchOneWay(int pairs, int limit);
    int From(int at, int left, int open);

    // A search of 20 000 states takes a few milliseconds.
    static constexpr int MaxStates = 20000;
    static constexpr uint64_t MaxWastedStates = 30000;

    std::vector<BoundEdge> Pairs;
    std::vector<int> Required;
    const uint8_t* SideOf = nullptr;
    const CourtRule* Rule = nullptr;
    int Ids = 0;
    int Words = 0;
    int States = 0;
    int StateLimit = 0;
    uint64_t Searched = 0;
    uint64_t Wasted = 0;
    TakenPlayers Taken;
    std::vector<uint8_t> IsRequired;
    DeadEnds Dead;
    StretchAnswers Known{std::size_t{1} << 22}; // 16 MB per round
};
