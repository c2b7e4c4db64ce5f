// The search of whole courts along a stretch of the pair list against every way to take it.

#include "core/schedule/court_segment_search.h"
#include "court_rule_by_relations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

// Men are ids 1..5, women 6..10.
const uint8_t SideOf[11] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};

class KeptApart final : public RuleByRelations {
public:
    KeptApart() {
        Men = 5;
        Ids = 10;
    }
    std::set<std::pair<int, int>> Sides, Across; // both orders; (man, woman)
    bool SidesMayFace(int a, int b) const override { return Sides.count({a, b}) == 0; }
    bool MayStandAcross(int man, int woman) const override {
        return Across.count({man, woman}) == 0;
    }
};

// Some choice of `pairs` pairs in list order takes every player at most once and every required
// player, and its courts (pairs 1 and 2, 3 and 4, ...) keep nobody apart who must be.
bool AnyWayFits(const std::vector<BoundEdge>& stretch, const std::set<int>& required, int pairs,
                const KeptApart& rule) {
    const int n = static_cast<int>(stretch.size());
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) != pairs) continue;
        std::vector<BoundEdge> taken;
        std::set<int> players;
        for (int i = 0; i < n; ++i)
            if (((mask >> i) & 1u) != 0) {
                taken.push_back(stretch[i]);
                players.insert({stretch[i].A, stretch[i].B});
            }
        bool fits = players.size() == 2 * taken.size() &&
                    std::includes(players.begin(), players.end(), required.begin(), required.end());
        for (size_t c = 0; fits && c + 1 < taken.size(); c += 2) {
            const BoundEdge x = taken[c], y = taken[c + 1];
            fits = rule.SidesMayFace(x.A, y.A) && rule.SidesMayFace(x.B, y.B) &&
                   rule.MayStandAcross(x.A, y.B) && rule.MayStandAcross(y.A, x.B);
        }
        if (fits) return true;
    }
    return false;
}

TEST(CourtSegmentSearch, AgreesWithEveryWayToTakeTheStretch) {
    std::mt19937 random(31);
    int asked = 0, fitting = 0;
    for (int round = 0; round < 150; ++round) {
        KeptApart rule;
        for (int a = 1; a <= 10; ++a)
            for (int b = a + 1; b <= 10; ++b) {
                if (random() % 4 != 0) continue;
                if (SideOf[a] == SideOf[b])
                    rule.Sides.insert({{a, b}, {b, a}});
                else
                    rule.Across.insert({a, b});
            }
        CourtSegmentSearch search; // one round: answers are remembered across the questions
        search.StartRound();
        for (int question = 0; question < 20; ++question, ++asked) {
            std::vector<BoundEdge> stretch(5 + random() % 10);
            for (BoundEdge& e : stretch)
                e = {static_cast<uint16_t>(1 + random() % 5),
                     static_cast<uint16_t>(6 + random() % 5)};
            std::set<int> required;
            for (int id = 1; id <= 10; ++id)
                if (random() % 5 == 0) required.insert(id);
            const int pairs = 2 + 2 * static_cast<int>(random() % 2);
            const bool found =
                search.Fits(stretch, {required.begin(), required.end()}, pairs, SideOf, 10, rule);
            EXPECT_EQ(found, AnyWayFits(stretch, required, pairs, rule))
                << "round " << round << " question " << question;
            fitting += found;
        }
    }
    EXPECT_GT(fitting, asked / 5); // both answers come up often
    EXPECT_LT(fitting, asked * 4 / 5);
}

} // namespace
