#include "core/schedule/mixed_round_formula.h"

#include <cadical.hpp>

#include <algorithm>
#include <functional>

namespace {

// A question gives up after this many conflicts, a second or two at most; the search then goes on
// as without it.
constexpr int MaxConflicts = 8000;

} // namespace

// Gives a question up when the stop poll (or the question's share of time) says so; work: how
// often the solver asked.
class MixedRoundFormula::Watch final : public CaDiCaL::Terminator {
public:
    bool terminate() override { return ++Calls % 16 == 0 && KeepGoing && !KeepGoing(); }
    std::function<bool()> KeepGoing;
    uint64_t Calls = 0;
};

MixedRoundFormula::MixedRoundFormula() = default;
MixedRoundFormula::~MixedRoundFormula() = default;

void MixedRoundFormula::Clause(std::initializer_list<int> lits) {
    for (int lit : lits) Solver->add(lit);
    Solver->add(0);
}

void MixedRoundFormula::Start(const PlayerPair* list, int length, int need, int numMen,
                              int numWomen, const CompletionBound& players, bool rules, int round,
                              const CourtRule* rule, const std::function<bool()>& keepGoing) {
    Solver = std::make_unique<CaDiCaL::Solver>();
    // Without the solver's simplifications between and before its searches: on these formulas
    // of a few ten thousand clauses they cost more than they save.
    Solver->configure("plain");
    // Nothing on the program's own output (the command line writes its schedule there).
    Solver->set("quiet", 1);
    Watcher = std::make_unique<Watch>();
    Solver->connect_terminator(Watcher.get());
    // Most pairs are not selected in any selection: deciding them false first finds one sooner.
    Solver->set("phase", 0);
    List.assign(list, list + length + 1);
    Length = length;
    Need = need;
    NumMen = numMen;
    Ids = numMen + numWomen;
    Vars = 0;
    True = NewVar();
    Clause({True});
    Model.assign(static_cast<size_t>(need) + 1, 0);
    SelectedBase = Vars + 1;
    Vars += Length;
    EncodePlayers();
    if (rule != nullptr && !EncodeCourts(*rule, keepGoing)) {
        Solver.reset();
        return;
    }
    if (rules) EncodeRules(players, round);
}

// A player plays when one of his pairs is selected, and at most one is. Every selected pair holds
// one man and one woman, so `need` men play and `need` women.
void MixedRoundFormula::EncodePlayers() {
    std::vector<std::vector<int>> pairsOf(static_cast<size_t>(Ids) + 1);
    for (int i = 1; i <= Length; ++i) {
        pairsOf[static_cast<size_t>(ManAt(i))].push_back(Selected(i));
        pairsOf[static_cast<size_t>(WomanAt(i))].push_back(Selected(i));
    }
    Plays.assign(static_cast<size_t>(Ids) + 1, 0);
    std::vector<int> men, women;
    for (int id = 1; id <= Ids; ++id) {
        const std::vector<int>& selected = pairsOf[static_cast<size_t>(id)];
        if (selected.empty()) continue;
        const int plays = Plays[static_cast<size_t>(id)] = NewVar();
        (id <= NumMen ? men : women).push_back(plays);
        Solver->add(-plays);
        for (int s : selected) Solver->add(s);
        Solver->add(0);
        // At most one: "one of the first j is selected" as a ladder.
        int before = 0;
        for (int s : selected) {
            Clause({-s, plays});
            if (before != 0) Clause({-s, -before});
            const int upTo = NewVar();
            Clause({-s, upTo});
            if (before != 0) Clause({-before, upTo});
            before = upTo;
        }
    }
    EncodeCount(men, Need);
    EncodeCount(women, Need);
}

// Exactly `count` of lits hold: reached[c] after j literals says at least c + 1 of them do.
void MixedRoundFormula::EncodeCount(const std::vector<int>& lits, int count) {
    if (static_cast<int>(lits.size()) < count) {
        Clause({-True});
        return;
    }
    if (count == 0) {
        for (int lit : lits) Clause({-lit});
        return;
    }
    std::vector<int> reached(static_cast<size_t>(count) + 1, -True), next(reached.size());
    for (int lit : lits) {
        for (size_t c = 0; c < next.size(); ++c) {
            const int v = next[c] = NewVar();
            const int less = c == 0 ? True : reached[c - 1];
            Clause({-reached[c], v});
            Clause({-lit, -less, v});
            Clause({-v, reached[c], lit});
            Clause({-v, reached[c], less});
        }
        reached.swap(next);
    }
    Clause({reached[static_cast<size_t>(count) - 1]});
    Clause({-reached[static_cast<size_t>(count)]});
}

// Pair by pair: a selected pair opens a court when none is half filled (its man and woman then
// stand on the open court) and closes it otherwise; an unselected pair changes nothing. A pair
// may close a court only when the rule lets it face the players on it. The selection ends with
// no court half filled. Who stands on the open court is followed only where a later pair may
// close it against him: the rest of the formula never reads it elsewhere. And it is only ever
// held against a closing pair, so the formula only says that it holds when he stands there, not
// that it fails otherwise: a solution that sets it where it need not stays one with it unset,
// so both formulas have the same selections, with half the clauses.
bool MixedRoundFormula::EncodeCourts(const CourtRule& rule,
                                     const std::function<bool()>& keepGoing) {
    // Per player, the players of the other pair he may not face.
    const int words = Ids / 64 + 1;
    std::vector<std::vector<int>> apart(static_cast<size_t>(Ids) + 1);
    std::vector<uint64_t> bits(static_cast<size_t>(words));
    for (int id = 1; id <= Ids; ++id) {
        rule.KeptApart(id, bits.data(), words);
        for (int other = 1; other <= Ids; ++other)
            if ((bits[static_cast<size_t>(other >> 6)] >> (other & 63)) & 1u)
                apart[static_cast<size_t>(id)].push_back(other);
    }
    Tracks.assign(static_cast<size_t>(Ids) + 1, Track{Length + 1, 0, 0});
    for (int i = 1; i <= Length; ++i)
        for (int id : {ManAt(i), WomanAt(i)}) {
            Track& t = Tracks[static_cast<size_t>(id)];
            t.First = std::min(t.First, i);
            for (int other : apart[static_cast<size_t>(id)])
                Tracks[static_cast<size_t>(other)].Last = i;
        }
    for (Track& t : Tracks) {
        t.Base = Vars + 1;
        Vars += std::max(0, t.Last - t.First);
    }
    OpenBase = Vars + 1;
    Vars += Length;
    for (int i = 1; i <= Length; ++i) {
        if ((i & 63) == 0 && keepGoing && !keepGoing()) return false;
        const int y = Selected(i), was = HalfFilled(i - 1), is = HalfFilled(i);
        const int man = ManAt(i), woman = WomanAt(i);
        // is = was xor y
        Clause({-is, was, y});
        Clause({-is, -was, -y});
        Clause({is, -was, y});
        Clause({is, was, -y});
        for (int id = 1; id <= Ids; ++id) {
            const Track& t = Tracks[static_cast<size_t>(id)];
            if (i < t.First || i >= t.Last) continue;
            const int on = OnOpenCourt(i, id), wasOn = OnOpenCourt(i - 1, id);
            Clause({-was, y, -wasOn, on}); // an unselected pair leaves the open court as it is
            if (id == man || id == woman) Clause({-y, was, on});
        }
        for (int id : {man, woman})
            for (int other : apart[static_cast<size_t>(id)])
                Clause({-y, -OnOpenCourt(i - 1, other)});
    }
    Clause({-HalfFilled(Length)});
    return true;
}

// Every player who must play plays. The balance passes with lo = w for some w in 0..round (lo:
// the least games of the non-limited players, at most the round): then every player ends with
// at most w + 1 games and every non-limited one with at least w. Per group one such window holds.
void MixedRoundFormula::EncodeRules(const CompletionBound& players, int round) {
    auto plays = [&](int id) {
        const int v = Plays[static_cast<size_t>(id)];
        return v != 0 ? v : -True;
    };
    bool anyOnSide[2] = {false, false};
    for (int i = 1; i <= players.PlayerCount(); ++i) {
        const CompletionBound::PlayerInfo p = players.PlayerAt(i);
        anyOnSide[p.Side] = true;
        if (p.Must) Clause({plays(p.Id)});
    }
    for (int side = 0; side < 2; ++side) {
        if (!anyOnSide[side]) continue;
        std::vector<int> windows;
        for (int w = 0; w <= round; ++w) {
            const int window = NewVar();
            windows.push_back(window);
            for (int i = 1; i <= players.PlayerCount(); ++i) {
                const CompletionBound::PlayerInfo p = players.PlayerAt(i);
                if (p.Side != side) continue;
                const bool stay = FitsBalanceWindow(p.Games, w, p.Limited),
                           play = FitsBalanceWindow(p.Games + 1, w, p.Limited);
                if (!stay && !play)
                    Clause({-window});
                else if (!stay)
                    Clause({-window, plays(p.Id)});
                else if (!play)
                    Clause({-window, -plays(p.Id)});
            }
        }
        for (int window : windows) Solver->add(window);
        Solver->add(0);
    }
}

// The last satisfying selection answers every question it fits without the solver.
bool MixedRoundFormula::ModelHolds(int k, const int32_t* pos, int cursor) const {
    if (Model[1] == 0) return false;
    for (int j = 1; j <= k; ++j)
        if (Model[static_cast<size_t>(j)] != pos[j]) return false;
    return k == Need || Model[static_cast<size_t>(k) + 1] >= cursor;
}

DeepVerdict MixedRoundFormula::MayComplete(int k, const int32_t* pos, int cursor,
                                           const std::function<bool()>& keepGoing, uint64_t& work) {
    work = 0;
    if (!Solver || k < 0 || k > Need) return DeepVerdict::Undecided;
    if (ModelHolds(k, pos, cursor)) return DeepVerdict::Open;
    // The part selection is pos[1..k]; no other pair before the cursor is selected.
    for (int i = 1, j = 1; i < cursor && i <= Length; ++i) {
        const bool in = j <= k && pos[j] == i;
        Solver->assume(in ? Selected(i) : -Selected(i));
        j += in ? 1 : 0;
    }
    for (int j = 1; j <= k; ++j)
        if (pos[j] >= cursor) Solver->assume(Selected(pos[j]));
    Solver->limit("conflicts", MaxConflicts);
    Watcher->KeepGoing = keepGoing;
    Watcher->Calls = 0;
    const int result = Solver->solve();
    Watcher->KeepGoing = nullptr;
    work = Watcher->Calls;
    if (result == 20) return DeepVerdict::Dead;
    if (result != 10) return DeepVerdict::Undecided;
    std::fill(Model.begin(), Model.end(), 0);
    for (int i = 1, t = 1; i <= Length && t <= Need; ++i)
        if (Solver->val(Selected(i)) > 0) Model[static_cast<size_t>(t++)] = i;
    return DeepVerdict::Open;
}
