#include "core/schedule/mixed_round_formula.h"

#include <cadical.hpp>

#include <functional>

namespace {

// A question gives up after this many conflicts, a second or two at most; the search then goes on
// as without it.
constexpr int MaxConflicts = 8000;

} // namespace

// Counts the conflicts of a question (one learnt clause each) and gives the question up when it
// has had its share or when the stop poll says so.
class MixedRoundFormula::Watch final : public CaDiCaL::Terminator, public CaDiCaL::Learner {
public:
    bool terminate() override {
        return Conflicts >= Allowed || (++Calls % 256 == 0 && KeepGoing && !KeepGoing());
    }
    bool learning(int) override {
        ++Conflicts;
        return false;
    }
    void learn(int) override {}
    uint64_t Allowed = 0;
    std::function<bool()> KeepGoing;
    uint64_t Conflicts = 0, Calls = 0;
};

MixedRoundFormula::MixedRoundFormula() = default;
MixedRoundFormula::~MixedRoundFormula() = default;

void MixedRoundFormula::Clause(std::initializer_list<int> lits) {
    for (int lit : lits) Solver->add(lit);
    Solver->add(0);
}

// Slot t can only lie at positions t..length - need + t: the slots before and after it need
// theirs. Outside that range "at i" is false and "at i or before" is false before it and true
// after it.
int MixedRoundFormula::SlotAt(int t, int i) const {
    if (i < t || i >= t + Span) return -True;
    return SlotBase + (t - 1) * Span + (i - t);
}
int MixedRoundFormula::SlotUpTo(int t, int i) const {
    if (i < t) return -True;
    if (i >= t + Span - 1) return True;
    return UpToBase + (t - 1) * Span + (i - t);
}
int MixedRoundFormula::SlotHas(int t, int id) const {
    return HasBase + (t - 1) * Ids + (id - 1);
}

void MixedRoundFormula::Start(const PlayerPair* list, int length, int need, int numMen,
                              int numWomen, const CompletionBound& players, bool rules, int round,
                              const CourtRule* rule) {
    Solver = std::make_unique<CaDiCaL::Solver>();
    Watcher = std::make_unique<Watch>();
    Solver->connect_terminator(Watcher.get());
    Solver->connect_learner(Watcher.get());
    // Most slot and player variables are false in every selection: deciding them false first
    // finds a selection sooner.
    Solver->set("phase", 0);
    List.assign(list, list + length + 1);
    Length = length;
    Need = need;
    NumMen = numMen;
    Ids = numMen + numWomen;
    Span = length - need + 1;
    Vars = 0;
    True = NewVar();
    Clause({True});
    Model.assign(static_cast<size_t>(need) + 1, 0);
    if (Span < 1) {
        Clause({-True}); // too few pairs for the courts: nothing completes
        return;
    }
    SlotBase = Vars + 1;
    Vars += Need * Span;
    UpToBase = Vars + 1;
    Vars += Need * Span;
    HasBase = Vars + 1;
    Vars += Need * Ids;
    EncodeSlots();
    EncodePlayers();
    if (rule != nullptr) EncodeCourts(*rule);
    if (rules) EncodeRules(players, round);
}

// "At i or before" is a ladder per slot; slot t sits at i when it lies at i or before but not at
// i - 1 or before; slot t + 1 lies after slot t.
void MixedRoundFormula::EncodeSlots() {
    for (int t = 1; t <= Need; ++t) {
        for (int i = t; i < t + Span; ++i) {
            const int at = SlotAt(t, i), upTo = SlotUpTo(t, i), before = SlotUpTo(t, i - 1);
            Clause({-at, upTo});
            Clause({-at, -before});
            Clause({-upTo, before, at});
            Clause({-before, upTo});
            if (t < Need) Clause({-SlotUpTo(t + 1, i + 1), SlotUpTo(t, i)});
        }
        Clause({SlotUpTo(t, t + Span - 1)});
    }
}

// Slot t holds player p when its pair is one of his; a player fills at most one slot.
void MixedRoundFormula::EncodePlayers() {
    std::vector<std::vector<int>> pairsOf(static_cast<size_t>(Ids) + 1);
    for (int i = 1; i <= Length; ++i) {
        pairsOf[List[static_cast<size_t>(i)].First].push_back(i);
        pairsOf[static_cast<size_t>(NumMen + List[static_cast<size_t>(i)].Second)].push_back(i);
    }
    Plays.assign(static_cast<size_t>(Ids) + 1, 0);
    for (int t = 1; t <= Need; ++t)
        for (int i = t; i < t + Span; ++i) {
            const PlayerPair q = List[static_cast<size_t>(i)];
            Clause({-SlotAt(t, i), SlotHas(t, q.First)});
            Clause({-SlotAt(t, i), SlotHas(t, NumMen + q.Second)});
        }
    for (int id = 1; id <= Ids; ++id) {
        const std::vector<int>& at = pairsOf[static_cast<size_t>(id)];
        if (!at.empty()) Plays[static_cast<size_t>(id)] = NewVar();
        for (int t = 1; t <= Need; ++t) {
            const int has = SlotHas(t, id);
            Solver->add(-has);
            for (int i : at)
                if (i >= t && i < t + Span) Solver->add(SlotAt(t, i));
            Solver->add(0);
            if (at.empty()) continue;
            Clause({-has, Plays[static_cast<size_t>(id)]});
            for (int u = t + 1; u <= Need; ++u) Clause({-has, -SlotHas(u, id)});
        }
        if (at.empty()) continue;
        Solver->add(-Plays[static_cast<size_t>(id)]);
        for (int t = 1; t <= Need; ++t) Solver->add(SlotHas(t, id));
        Solver->add(0);
    }
}

// The two pairs of court c (slots 2c - 1 and 2c) may not hold two men, two women, or a man and a
// woman across the net whom the rule keeps apart. Said once more per court ("player p is on court
// c"), which the solver reasons with in far fewer steps: two players kept apart are never on one
// court, unless they are a man and a woman who may be partners (their pair is in the list).
void MixedRoundFormula::EncodeCourts(const CourtRule& rule) {
    std::vector<uint8_t> partners(static_cast<size_t>(Ids + 1) * static_cast<size_t>(Ids + 1), 0);
    auto mayPartner = [&](int man, int woman) -> uint8_t& {
        return partners[static_cast<size_t>(man) * static_cast<size_t>(Ids + 1) +
                        static_cast<size_t>(woman)];
    };
    for (int i = 1; i <= Length; ++i)
        mayPartner(List[static_cast<size_t>(i)].First,
                   NumMen + List[static_cast<size_t>(i)].Second) = 1;
    std::vector<std::pair<int, int>> apart;
    for (int a = 1; a <= Ids; ++a)
        for (int b = 1; b <= Ids; ++b) {
            if (a == b) continue;
            const bool aMan = a <= NumMen, bMan = b <= NumMen;
            if (aMan == bMan ? !rule.SidesMayFace(a, b) : aMan && !rule.MayStandAcross(a, b))
                apart.emplace_back(a, b);
        }
    std::vector<int> onCourt(static_cast<size_t>(Ids) + 1, 0);
    for (int c = 1; 2 * c <= Need; ++c) {
        for (auto [a, b] : apart) {
            Clause({-SlotHas(2 * c - 1, a), -SlotHas(2 * c, b)});
            if (a <= NumMen && b > NumMen) Clause({-SlotHas(2 * c, a), -SlotHas(2 * c - 1, b)});
        }
        for (int id = 1; id <= Ids; ++id) {
            const int on = onCourt[static_cast<size_t>(id)] = NewVar();
            Clause({-on, SlotHas(2 * c - 1, id), SlotHas(2 * c, id)});
            Clause({on, -SlotHas(2 * c - 1, id)});
            Clause({on, -SlotHas(2 * c, id)});
        }
        for (auto [a, b] : apart)
            if (a < b && (b <= NumMen || a > NumMen || mayPartner(a, b) == 0))
                Clause({-onCourt[static_cast<size_t>(a)], -onCourt[static_cast<size_t>(b)]});
    }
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
                                           uint64_t conflicts,
                                           const std::function<bool()>& keepGoing, uint64_t& work,
                                           uint64_t& used) {
    work = used = 0;
    if (!Solver || k < 0 || k > Need) return DeepVerdict::Undecided;
    if (ModelHolds(k, pos, cursor)) return DeepVerdict::Open;
    for (int j = 1; j <= k; ++j) Solver->assume(SlotAt(j, pos[j]));
    if (k < Need) Solver->assume(-SlotUpTo(k + 1, cursor - 1));
    Solver->limit("conflicts", MaxConflicts);
    Watcher->KeepGoing = keepGoing;
    Watcher->Conflicts = 0;
    Watcher->Allowed = conflicts;
    const int result = Solver->solve();
    Watcher->KeepGoing = nullptr;
    work = Watcher->Calls;
    used = Watcher->Conflicts;
    if (result == 20) return DeepVerdict::Dead;
    if (result != 10) return DeepVerdict::Undecided;
    for (int t = 1; t <= Need; ++t) {
        Model[static_cast<size_t>(t)] = 0;
        for (int i = t; i < t + Span; ++i)
            if (Solver->val(SlotAt(t, i)) > 0) Model[static_cast<size_t>(t)] = i;
    }
    return DeepVerdict::Open;
}
