// The search of one side's players against every way to take the pairs of a small stretch.

#include "core/schedule/side_sequence_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// Men are ids 1..6, women 7..12; Faced holds both orders.
class Faced final : public CourtRule {
public:
    std::set<std::pair<int, int>> Pairs;
    bool SidesMayFace(int a, int b) const override { return Pairs.count({a, b}) == 0; }
    bool MayStandAcross(int, int) const override { return true; }
    bool MayFace(BoundEdge, BoundEdge) const override { return true; }
};

// Every choice of `pairs` places in list order: distinct players of the side, at most one place
// of a run of pairs with the same player of the other side, the two on a court allowed to face
// each other, every required one taken.
bool AnyWayFits(const std::vector<BoundEdge>& stretch, int side, const std::vector<int>& required,
                const uint8_t* sideOf, int pairs, const CourtRule& rule) {
    const int n = static_cast<int>(stretch.size());
    std::vector<int> run(n, 0);
    for (int i = 1; i < n; ++i)
        run[i] =
            run[i - 1] +
            ((side == 0 ? stretch[i].B != stretch[i - 1].B : stretch[i].A != stretch[i - 1].A) ? 1
                                                                                               : 0);
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) != pairs) continue;
        std::vector<int> taken, runs;
        for (int i = 0; i < n; ++i)
            if ((mask >> i) & 1u) {
                taken.push_back(side == 0 ? stretch[i].A : stretch[i].B);
                runs.push_back(run[i]);
            }
        bool fits = std::set<int>(taken.begin(), taken.end()).size() == taken.size() &&
                    std::set<int>(runs.begin(), runs.end()).size() == runs.size();
        for (size_t c = 0; fits && c + 1 < taken.size(); c += 2)
            fits = rule.SidesMayFace(taken[c], taken[c + 1]);
        for (int id : required)
            fits = fits &&
                   (sideOf[id] != side || std::find(taken.begin(), taken.end(), id) != taken.end());
        if (fits) return true;
    }
    return false;
}

TEST(SideSequenceSearch, AgreesWithEveryWayToTakeTheStretch) {
    std::mt19937 random(27);
    const uint8_t sideOf[13] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    int decided = 0, fitting = 0;
    for (int round = 0; round < 200; ++round) {
        Faced rule;
        for (int a = 1; a <= 12; ++a)
            for (int b = a + 1; b <= 12; ++b)
                if (sideOf[a] == sideOf[b] && random() % 3 == 0) {
                    rule.Pairs.insert({a, b});
                    rule.Pairs.insert({b, a});
                }
        SideSequenceSearch search;
        search.StartRound();
        for (int question = 0; question < 20; ++question) {
            std::vector<BoundEdge> stretch(6 + random() % 9);
            for (BoundEdge& e : stretch)
                e = {static_cast<uint16_t>(1 + random() % 4),
                     static_cast<uint16_t>(5 + random() % 4)};
            std::vector<int> required;
            for (int id = 1; id <= 12; ++id)
                if (random() % 4 == 0) required.push_back(id);
            const int side = static_cast<int>(random() % 2),
                      pairs = 2 + 2 * static_cast<int>(random() % 3);
            const int found = search.Fits(stretch, side, required, sideOf, 12, pairs, rule);
            ASSERT_NE(found, -1);
            EXPECT_EQ(found == 1, AnyWayFits(stretch, side, required, sideOf, pairs, rule))
                << "round " << round << " question " << question;
            ++decided;
            fitting += found;
        }
    }
    // Both answers come up often enough to be tested.
    EXPECT_GT(fitting, decided / 5);
    EXPECT_LT(fitting, decided * 4 / 5);
}

} // namespace
