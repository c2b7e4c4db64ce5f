#pragma once
// A mixed round as one formula for a SAT solver (CaDiCaL), asked whether a part selection of the
// round search can still grow into a selection the round accepts. The round search asks it only
// about part selections whose search has already grown long; one solver serves the whole round,
// so what it learns from one question (which players cannot all still be placed) answers the
// next ones quickly.
//
// The formula follows the list: per pair "selected", and after each pair whether a court is half
// filled and which man and woman stand on its first pair. A selected pair opens a court when none
// is half filled and closes it otherwise, and it may close it only when the rule lets it face the
// pair on it. Every player plays at most once, `need` pairs are selected, every player who must
// play plays and the games of each group stay within one. These are the rules of an accepted
// selection, so "unsatisfiable" proves that the part of the search below holds none. Following
// the list keeps the solver's reasoning local: which courts a stretch of the list can close is
// propagated pair by pair, where numbered slots made it try the slots in every order. A question
// that runs past its limit counts as "may complete": the search itself still decides.

#include "core/schedule/completion_bound.h"
#include "core/schedule/schedule_store.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace CaDiCaL {
class Solver;
class Terminator;
} // namespace CaDiCaL

class MixedRoundFormula {
public:
    MixedRoundFormula();
    ~MixedRoundFormula();
    MixedRoundFormula(const MixedRoundFormula&) = delete;
    MixedRoundFormula& operator=(const MixedRoundFormula&) = delete;

    // Whether a round this size may be put into a formula (the list length times the players).
    static bool Fits(int length, int ids) {
        return ids > 0 && static_cast<int64_t>(length) * ids <= MaxPlayerPositions;
    }

    // list[1..length]: the round's pairs in search order; need: pairs of a full selection;
    // players: the available players, numbered as the bounds number them (men 1..numMen, women
    // after them); rules: must-play and balance apply, the balance starting from `round`;
    // rule: who may face whom (nullptr: anybody). When keepGoing, asked now and then, says no,
    // the formula is given up unfinished (Started() is false).
    void Start(const PlayerPair* list, int length, int need, int numMen, int numWomen,
               const CompletionBound& players, bool rules, int round, const CourtRule* rule,
               const std::function<bool()>& keepGoing = nullptr);
    bool Started() const { return Solver != nullptr; }

    // Dead only when no selection the round accepts holds the pairs at positions pos[1..k] and,
    // after them, only pairs from the cursor on. A question stays undecided after a few thousand
    // conflicts of the solver, or when keepGoing, asked now and then, says no. work: the
    // solver's steps, for the stop poll.
    DeepVerdict MayComplete(int k, const int32_t* pos, int cursor,
                            const std::function<bool()>& keepGoing, uint64_t& work);

private:
    class Watch;
    static constexpr int64_t MaxPlayerPositions = 200000;

    int NewVar() { return ++Vars; }
    void Clause(std::initializer_list<int> lits);
    // The man and the woman of the pair at position i, numbered as the bounds number them.
    int ManAt(int i) const { return List[static_cast<size_t>(i)].First; }
    int WomanAt(int i) const { return NumMen + List[static_cast<size_t>(i)].Second; }
    // The pair at position i is selected.
    int Selected(int i) const { return SelectedBase + i - 1; }
    // After position i a court is half filled.
    int HalfFilled(int i) const { return i == 0 ? -True : OpenBase + i - 1; }
    // After position i player id stands on the first pair of the half-filled court. Only asked
    // before the last pair that holds a player kept apart from him.
    int OnOpenCourt(int i, int id) const {
        const Track& t = Tracks[static_cast<size_t>(id)];
        return i < t.First ? -True : t.Base + i - t.First;
    }
    void EncodePlayers();
    void EncodeCount(const std::vector<int>& lits, int count);
    bool EncodeCourts(const CourtRule& rule, const std::function<bool()>& keepGoing);
    void EncodeRules(const CompletionBound& players, int round);
    bool ModelHolds(int k, const int32_t* pos, int cursor) const;

    std::unique_ptr<CaDiCaL::Solver> Solver;
    std::unique_ptr<Watch> Watcher;
    std::vector<PlayerPair> List;
    int Length = 0, Need = 0, NumMen = 0, Ids = 0;
    int Vars = 0, True = 0, SelectedBase = 0, OpenBase = 0;
    // Per player, the positions "on the open court" has a variable for: from his first pair (he
    // cannot stand there before it) to the last pair that holds a player kept apart from him
    // (after it nobody asks). Base: the variable at First.
    struct Track {
        int First = 0, Last = 0, Base = 0;
    };
    std::vector<Track> Tracks;
    std::vector<int> Plays;     // per player: he is selected (0: no pair in the list)
    std::vector<int32_t> Model; // the last satisfying selection, pair by pair (0: none)
};
