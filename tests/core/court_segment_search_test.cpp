// The search of whole courts along a stretch of the pair list against every way to take it.

#include "core/schedule/court_segment_search.h"
#include "court_rule_by_relations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

class KeptApart final : public RuleByRelations {
public:
    std::set<std::pair<int, int>> Apart; // both orders; men 1..5, women 6..10
    bool SidesMayFace(int a, int b) const override { return Apart.count({a, b}) == 0; }
    bool MayStandAcross(int m, int w) const override { return Apart.count({m, w}) == 0; }
};

TEST(CourtSegmentSearch, AgreesWithEveryWayToTakeTheStretch) {
    const uint8_t sideOf[11] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    std::mt19937 random(31);
    int fitting = 0;
    for (int round = 0; round < 150; ++round) {
        KeptApart rule;
        rule.Men = 5, rule.Ids = 10;
        for (int a = 1; a <= 10; ++a)
            for (int b = a + 1; b <= 10; ++b)
                if (random() % 4 == 0) rule.Apart.insert({{a, b}, {b, a}});
        CourtSegmentSearch search; // one round: answers are remembered across the questions
        search.StartRound();
        for (int question = 0; question < 20; ++question) {
            std::vector<BoundEdge> stretch(5 + random() % 10);
            for (BoundEdge& e : stretch)
                e = {static_cast<uint16_t>(1 + random() % 5),
                     static_cast<uint16_t>(6 + random() % 5)};
            std::vector<int> required;
            for (int id = 1; id <= 10; ++id)
                if (random() % 5 == 0) required.push_back(id);
            const int pairs = 2 + 2 * static_cast<int>(random() % 2);
            // Some `pairs` of the stretch in list order take every player at most once and every
            // required one, and nobody on a court stands across from one he is kept apart from.
            bool any = false;
            for (unsigned mask = 0; mask < (1u << stretch.size()) && !any; ++mask) {
                if (__builtin_popcount(mask) != pairs) continue;
                std::vector<int> players; // two per pair, four per court
                for (size_t i = 0; i < stretch.size(); ++i)
                    if (((mask >> i) & 1u) != 0)
                        players.insert(players.end(), {stretch[i].A, stretch[i].B});
                const std::set<int> distinct(players.begin(), players.end());
                any = distinct.size() == players.size() &&
                      std::includes(distinct.begin(), distinct.end(), required.begin(),
                                    required.end());
                for (size_t c = 0; any && c < players.size(); c += 4)
                    for (size_t x : {c, c + 1})
                        for (size_t y : {c + 2, c + 3})
                            any = any && rule.Apart.count({players[x], players[y]}) == 0;
            }
            EXPECT_EQ(search.Fits(stretch, required, pairs, sideOf, 10, rule), any)
                << "round " << round << " question " << question;
            fitting += any;
        }
    }
    EXPECT_GT(fitting, 600); // both answers come up often
    EXPECT_LT(fitting, 2400);
}

} // namespace
