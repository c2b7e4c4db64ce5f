// The search of one side's players against every way to take the pairs of a small stretch.

#include "core/schedule/side_sequence_search.h"
#include "court_rule_by_relations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

class Faced final : public RuleByRelations {
public:
    Faced() {
        Men = 6;
        Ids = 12;
    }
    std::set<std::pair<int, int>> Pairs; // both orders
    bool SidesMayFace(int a, int b) const override { return Pairs.count({a, b}) == 0; }
    bool MayStandAcross(int, int) const override { return true; }
};

// Men are ids 1..6, women 7..12.
const uint8_t SideOf[13] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};

// Some choice of `pairs` places in list order takes distinct players of the side, at most one
// place of a run of pairs with the same player of the other side and every required player of
// the side, and puts no two who faced each other on one court (the first place alone on one
// when it closes a court opened before).
bool AnyWayFits(const std::vector<BoundEdge>& stretch, int side, const std::set<int>& required,
                int pairs, bool closesFirst, const Faced& rule) {
    const int n = static_cast<int>(stretch.size());
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) != pairs) continue;
        std::vector<int> taken;
        std::set<int> players, runs, requiredLeft = required;
        std::erase_if(requiredLeft, [&](int id) { return SideOf[id] != side; });
        for (int i = 0, run = 0; i < n; ++i) {
            run += i > 0 && (side == 0 ? stretch[i].B != stretch[i - 1].B
                                       : stretch[i].A != stretch[i - 1].A);
            if (((mask >> i) & 1u) == 0) continue;
            taken.push_back(side == 0 ? stretch[i].A : stretch[i].B);
            players.insert(taken.back());
            requiredLeft.erase(taken.back());
            runs.insert(run);
        }
        bool fits =
            players.size() == taken.size() && runs.size() == taken.size() && requiredLeft.empty();
        for (size_t c = closesFirst ? 1 : 0; fits && c + 1 < taken.size(); c += 2)
            fits = rule.SidesMayFace(taken[c], taken[c + 1]);
        if (fits) return true;
    }
    return false;
}

TEST(SideSequenceSearch, AgreesWithEveryWayToTakeTheStretch) {
    std::mt19937 random(27);
    int asked = 0, fitting = 0;
    for (int round = 0; round < 200; ++round) {
        Faced rule;
        for (int a = 1; a <= 12; ++a)
            for (int b = a + 1; b <= 12; ++b)
                if (SideOf[a] == SideOf[b] && random() % 3 == 0)
                    rule.Pairs.insert({{a, b}, {b, a}});
        SideSequenceSearch search; // one round: answers are remembered across the questions
        search.StartRound();
        for (int question = 0; question < 20; ++question, ++asked) {
            std::vector<BoundEdge> stretch(6 + random() % 9);
            for (BoundEdge& e : stretch)
                e = {static_cast<uint16_t>(1 + random() % 6),
                     static_cast<uint16_t>(7 + random() % 6)};
            std::set<int> required;
            for (int id = 1; id <= 12; ++id)
                if (random() % 4 == 0) required.insert(id);
            const int side = static_cast<int>(random() % 2);
            // A third of the questions leave every place to a required player.
            const int pairs =
                random() % 3 == 0
                    ? static_cast<int>(std::count_if(required.begin(), required.end(),
                                                     [&](int id) { return SideOf[id] == side; }))
                    : 1 + static_cast<int>(random() % 6);
            const bool closesFirst = random() % 2 == 0;
            const int found = search.Fits(stretch, side, {required.begin(), required.end()}, SideOf,
                                          12, pairs, rule, closesFirst);
            ASSERT_NE(found, -1);
            EXPECT_EQ(found == 1, AnyWayFits(stretch, side, required, pairs, closesFirst, rule))
                << "round " << round << " question " << question;
            fitting += found;
        }
    }
    EXPECT_GT(fitting, asked / 5); // both answers come up often
    EXPECT_LT(fitting, asked * 4 / 5);
}

} // namespace
