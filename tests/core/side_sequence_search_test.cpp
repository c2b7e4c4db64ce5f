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
    std::set<std::pair<int, int>> Pairs;  // both orders
    std::set<std::pair<int, int>> Across; // man, woman
    bool SidesMayFace(int a, int b) const override { return Pairs.count({a, b}) == 0; }
    bool MayStandAcross(int m, int w) const override { return Across.count({m, w}) == 0; }
    bool Apart(int a, int b) const {
        if (SideOf(a) == SideOf(b)) return !SidesMayFace(a, b);
        return SideOf(a) == 0 ? !MayStandAcross(a, b) : !MayStandAcross(b, a);
    }
    static int SideOf(int id) { return id > 6 ? 1 : 0; }
};

// Men are ids 1..6, women 7..12.
const uint8_t SideOf[13] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};

// Some choice of `pairs` places in list order takes distinct players of the side, at most one
// place of a run of pairs with the same player of the other side and every required player of
// the side, and puts no two who faced each other on one court (the first place alone on one
// when it closes a court opened before).
// Crossed: the other side's player of each place counts too: a court's second pair may hold
// nobody kept apart from the first pair's player of this side (pendingFirst: the first place is
// taken and its court's second pair may hold nobody kept apart from either of its players; whole
// courts: so for every court), and as many places as the other side has required players hold
// one of them.
bool AnyWayFits(const std::vector<BoundEdge>& stretch, int side, const std::set<int>& required,
                int pairs, bool closesFirst, const Faced& rule, bool crossed = false,
                bool pendingFirst = false, bool wholeCourts = false) {
    const int n = static_cast<int>(stretch.size());
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) != pairs || (pendingFirst && (mask & 1u) == 0)) continue;
        std::vector<int> taken, places;
        int covering = 0;
        std::set<int> players, runs, requiredLeft = required;
        std::erase_if(requiredLeft, [&](int id) { return SideOf[id] != side; });
        for (int i = 0, run = 0; i < n; ++i) {
            run += i > 0 && (side == 0 ? stretch[i].B != stretch[i - 1].B
                                       : stretch[i].A != stretch[i - 1].A);
            if (((mask >> i) & 1u) == 0) continue;
            taken.push_back(side == 0 ? stretch[i].A : stretch[i].B);
            places.push_back(i);
            covering += required.count(side == 0 ? stretch[i].B : stretch[i].A) != 0 ? 1 : 0;
            players.insert(taken.back());
            requiredLeft.erase(taken.back());
            runs.insert(run);
        }
        bool fits =
            players.size() == taken.size() && runs.size() == taken.size() && requiredLeft.empty();
        for (size_t c = closesFirst ? 1 : 0; fits && c + 1 < taken.size(); c += 2) {
            const BoundEdge opener = stretch[places[c]], closer = stretch[places[c + 1]];
            fits = rule.SidesMayFace(taken[c], taken[c + 1]);
            for (int kept : {int{opener.A}, int{opener.B}})
                if (crossed && (kept == taken[c] || wholeCourts || (pendingFirst && c == 0)))
                    fits = fits && !rule.Apart(kept, closer.A) && !rule.Apart(kept, closer.B);
        }
        const auto others = std::count_if(required.begin(), required.end(),
                                          [&](int id) { return Faced::SideOf(id) != side; });
        if (fits && (!crossed || covering >= others)) return true;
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

// The crossed search against the same choices with the other side's players counted, on
// stretches with rules across the net; a third start with the half-filled court's pair, half
// follow whole courts.
TEST(SideSequenceSearch, CrossedAgreesWithEveryWayToTakeTheStretch) {
    std::mt19937 random(35);
    int asked = 0, fitting = 0;
    for (int round = 0; round < 150; ++round) {
        Faced rule;
        for (int a = 1; a <= 12; ++a)
            for (int b = a + 1; b <= 12; ++b)
                if (random() % 4 == 0)
                    (SideOf[a] == SideOf[b] ? rule.Pairs : rule.Across).insert({{a, b}, {b, a}});
        SideSequenceSearch search;
        search.StartRound();
        for (int question = 0; question < 20; ++question, ++asked) {
            std::vector<BoundEdge> stretch(5 + random() % 10);
            for (BoundEdge& e : stretch)
                e = {static_cast<uint16_t>(1 + random() % 6),
                     static_cast<uint16_t>(7 + random() % 6)};
            const bool pendingFirst = random() % 3 == 0;
            std::set<int> required;
            for (int id = 1; id <= 12; ++id)
                if (random() % 5 == 0) required.insert(id);
            if (pendingFirst) required.insert({stretch[0].A, stretch[0].B});
            const int side = static_cast<int>(random() % 2);
            const int pairs = 1 + static_cast<int>(random() % 6);
            const bool closesFirst = !pendingFirst && random() % 2 == 0;
            const bool wholeCourts = random() % 2 == 0;
            const int found =
                search.FitsCrossed(stretch, side, {required.begin(), required.end()}, SideOf, 12,
                                   pairs, rule, closesFirst, pendingFirst, wholeCourts);
            ASSERT_NE(found, -1);
            EXPECT_EQ(found == 1, AnyWayFits(stretch, side, required, pairs, closesFirst, rule,
                                             true, pendingFirst, wholeCourts))
                << "round " << round << " question " << question;
            fitting += found;
        }
    }
    EXPECT_GT(fitting, asked / 5);
    EXPECT_LT(fitting, asked * 4 / 5);
}

} // namespace
