#pragma once
// A mixed round as one formula for a SAT solver (CaDiCaL), asked whether a part selection of the
// round search can still grow into a selection the round accepts. The round search asks it only
// about part selections whose search has already grown long; one solver serves the whole round,
// so what it learns from one question (which players cannot all still be placed) answers the
// next ones quickly.
//
// The formula: the `need` selected pairs fill slots 1..need in list order, slot 2c - 1 and slot
// 2c making court c; every player fills at most one slot; the two pairs of a court may face each
// other; every player who must play plays; the games of each group stay within one. Every
// selection the round accepts satisfies it, so "unsatisfiable" proves that the part of the
// search below holds no accepted selection. A question that runs past its limit counts as
// "may complete": the search itself still decides.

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

    // Whether a round this size may be put into a formula (need slots times the list length).
    static bool Fits(int length, int need) {
        return need > 0 && static_cast<int64_t>(length) * need <= MaxSlotPositions;
    }

    // list[1..length]: the round's pairs in search order; need: pairs of a full selection;
    // players: the available players, numbered as the bounds number them (men 1..numMen, women
    // after them); rules: must-play and balance apply, the balance starting from `round`;
    // rule: who may face whom (nullptr: anybody).
    void Start(const PlayerPair* list, int length, int need, int numMen, int numWomen,
               const CompletionBound& players, bool rules, int round, const CourtRule* rule);
    bool Started() const { return Solver != nullptr; }

    // Dead only when no selection the round accepts holds the pairs at positions pos[1..k] and,
    // after them, only pairs from the cursor on. A question stays undecided after `conflicts`
    // conflicts of the solver (and never takes more than a few thousand), or when keepGoing,
    // asked now and then, says no. work: the solver's steps, for the stop poll; used: the
    // conflicts the question took.
    DeepVerdict MayComplete(int k, const int32_t* pos, int cursor, uint64_t conflicts,
                            const std::function<bool()>& keepGoing, uint64_t& work, uint64_t& used);

private:
    class Watch;
    static constexpr int64_t MaxSlotPositions = 100000;

    int NewVar() { return ++Vars; }
    void Clause(std::initializer_list<int> lits);
    int SlotAt(int t, int i) const;   // slot t holds the pair at position i
    int SlotUpTo(int t, int i) const; // slot t lies at position i or before
    int SlotHas(int t, int id) const; // slot t's pair holds player id
    void EncodeSlots();
    void EncodePlayers();
    void EncodeCourts(const CourtRule& rule);
    void EncodeRules(const CompletionBound& players, int round);
    bool ModelHolds(int k, const int32_t* pos, int cursor) const;

    std::unique_ptr<CaDiCaL::Solver> Solver;
    std::unique_ptr<Watch> Watcher;
    std::vector<PlayerPair> List;
    int Length = 0, Need = 0, NumMen = 0, Ids = 0;
    int Span = 0; // positions a slot may take
    int Vars = 0, True = 0, SlotBase = 0, UpToBase = 0, HasBase = 0;
    std::vector<int> Plays;     // per player: he fills a slot (0: no pair in the list)
    std::vector<int32_t> Model; // the last satisfying selection, slot by slot (0: none)
};
