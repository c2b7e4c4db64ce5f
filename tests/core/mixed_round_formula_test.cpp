// The formula of a mixed round against a plain model: on small random rounds, every part
// selection it calls dead has no completion, and every one it calls open has one. The model
// tries every selection in list order: players once, the two pairs of a court allowed to face,
// the must-play players in, and the games within one.

#include "core/schedule/mixed_round_formula.h"
#include "core/schedule/search_tracking.h"
#include "court_rule_by_relations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Who may not meet whom, by the bounds' numbers (men 1..M, women M + 1..M + W).
class Apart final : public RuleByRelations {
public:
    std::set<std::pair<int, int>> Sides, Across; // both orders; (man, woman)
    bool SidesMayFace(int a, int b) const override { return Sides.count({a, b}) == 0; }
    bool MayStandAcross(int man, int woman) const override {
        return Across.count({man, woman}) == 0;
    }
    bool MayFace(BoundEdge x, BoundEdge y) const {
        return SidesMayFace(x.A, y.A) && SidesMayFace(x.B, y.B) && MayStandAcross(x.A, y.B) &&
               MayStandAcross(y.A, x.B);
    }
};

struct SmallRound {
    int Men = 0, Women = 0, Need = 0, Round = 0;
    std::vector<PlayerPair> List{{}};      // from 1
    std::vector<int> Games, Must, Limited; // by bounds number
    Apart Rule;
    CompletionBound Players;

    explicit SmallRound(std::mt19937& rng) {
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
        Men = pick(2, 5), Women = pick(2, 5), Need = 2 * pick(1, 2), Round = pick(1, 3);
        for (int m = 1; m <= Men; ++m)
            for (int w = 1; w <= Women; ++w)
                if (pick(0, 3) > 0)
                    List.push_back({static_cast<uint8_t>(m), static_cast<uint8_t>(w)});
        std::shuffle(List.begin() + 1, List.end(), rng);
        const int ids = Men + Women;
        Rule.Men = Men;
        Rule.Ids = ids;
        Games.assign(ids + 1, 0), Must.assign(ids + 1, 0), Limited.assign(ids + 1, 0);
        Players.Start(ids, true, true, Round);
        for (int id = 1; id <= ids; ++id) {
            Games[id] = pick(Round - 1, Round);
            Must[id] = id <= Men && pick(0, 4) == 0;
            Limited[id] = id != 1 && id != Men + 1 && pick(0, 5) == 0; // each side keeps one
            Players.AddPlayer(id, id <= Men ? 0 : 1, Games[id], Limited[id] != 0, Must[id] != 0);
            for (int other = 1; other <= ids; ++other) {
                if (pick(0, 5) > 0 || other == id) continue;
                if ((id <= Men) == (other <= Men)) {
                    Rule.Sides.insert({id, other});
                    Rule.Sides.insert({other, id});
                } else if (id <= Men) {
                    Rule.Across.insert({id, other});
                }
            }
        }
    }
    BoundEdge Edge(int i) const {
        return {List[i].First, static_cast<uint16_t>(Men + List[i].Second)};
    }
    // Whether the selection at positions pos[1..Need] is one the round accepts.
    bool Accepted(const std::vector<int>& pos) const {
        std::vector<int> plays(Men + Women + 1, 0);
        for (int t = 1; t <= Need; ++t) {
            const BoundEdge e = Edge(pos[t]);
            if (plays[e.A]++ > 0 || plays[e.B]++ > 0) return false;
            if (t % 2 == 0 && !Rule.MayFace(Edge(pos[t - 1]), e)) return false;
        }
        BalanceTracker men(Round), women(Round);
        for (int id = 1; id <= Men + Women; ++id) {
            if (Must[id] != 0 && plays[id] == 0) return false;
            BalanceTracker& side = id <= Men ? men : women;
            side.AddPlayer(Games[id] + plays[id], Limited[id] != 0);
        }
        return men.Passes() && women.Passes();
    }
    // Whether some accepted selection holds pos[1..k] and then only pairs from the cursor on.
    bool Completes(std::vector<int> pos, int k, int cursor) const {
        if (k == Need) return Accepted(pos);
        for (int i = k == 0 ? cursor : std::max(cursor, pos[k] + 1); i < (int)List.size(); ++i) {
            pos[k + 1] = i;
            if (Completes(pos, k + 1, i + 1)) return true;
        }
        return false;
    }
};

TEST(MixedRoundFormula, CallsAPartSelectionDeadExactlyWhenNoSelectionCompletesIt) {
    std::mt19937 rng(7);
    int dead = 0, open = 0;
    for (int n = 0; n < 300; ++n) {
        SmallRound r(rng);
        const int length = static_cast<int>(r.List.size()) - 1;
        if (!MixedRoundFormula::Fits(length, r.Men + r.Women)) continue;
        MixedRoundFormula formula;
        formula.Start(r.List.data(), length, r.Need, r.Men, r.Women, r.Players, true, r.Round,
                      &r.Rule);
        for (int q = 0; q < 6; ++q) {
            // A part selection in list order and a cursor after it.
            std::vector<int> pos(r.Need + 2, 0);
            const int k = std::uniform_int_distribution<>(0, r.Need - 1)(rng);
            int at = 0;
            for (int t = 1; t <= k && at < length; ++t)
                pos[t] = at = std::uniform_int_distribution<>(at + 1, length)(rng);
            if (k > 0 && pos[k] == 0) continue;
            const int cursor = std::uniform_int_distribution<>(at + 1, at + 2)(rng);
            uint64_t work = 0;
            const DeepVerdict verdict = formula.MayComplete(k, pos.data(), cursor, nullptr, work);
            const bool completes = r.Completes(pos, k, cursor);
            SCOPED_TRACE("round " + std::to_string(n) + ", " + std::to_string(k) + " pairs");
            EXPECT_EQ(verdict, completes ? DeepVerdict::Open : DeepVerdict::Dead);
            ++(completes ? open : dead);
        }
    }
    EXPECT_GT(dead, 100);
    EXPECT_GT(open, 100);
}

} // namespace
