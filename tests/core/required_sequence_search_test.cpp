// The search of a side whose every place takes a required player, against every way to choose
// the places of a small stretch.

#include "core/schedule/required_sequence_search.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

// Some choice of places in list order takes every required player once, no place inside the
// run of an earlier one (up to its B), and no two who may not face each other on one court.
bool AnyWayFits(const std::vector<BoundEdge>& places, const std::vector<int>& required,
                bool closesFirst, const std::set<std::pair<int, int>>& apart) {
    const int n = static_cast<int>(places.size());
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) != static_cast<int>(required.size())) continue;
        std::vector<int> taken;
        int after = 0;
        bool fits = true;
        for (int i = 0; fits && i < n; ++i) {
            if (((mask >> i) & 1u) == 0) continue;
            fits = i >= after;
            after = places[static_cast<size_t>(i)].B + 1;
            taken.push_back(places[static_cast<size_t>(i)].A);
        }
        fits = fits && std::set<int>(taken.begin(), taken.end()) ==
                           std::set<int>(required.begin(), required.end());
        for (size_t c = closesFirst ? 1 : 0; fits && c + 1 < taken.size(); c += 2)
            fits = apart.count({taken[c], taken[c + 1]}) == 0;
        if (fits) return true;
    }
    return false;
}

TEST(RequiredSequenceSearch, AgreesWithEveryWayToChooseThePlacesDepthFirstOrByLayers) {
    std::mt19937 random(16);
    RequiredSequenceSearch layersOnly(0), probing;
    int fitting = 0;
    const int asked = 3000;
    for (int question = 0; question < asked; ++question) {
        const int players = 3 + static_cast<int>(random() % 5);
        std::vector<int> required;
        for (int p = 1; p <= players; ++p)
            if (random() % 5 != 0) required.push_back(p);
        std::set<std::pair<int, int>> apart;
        for (int a = 1; a <= players; ++a)
            for (int b = a + 1; b <= players; ++b)
                if (random() % 3 == 0) apart.insert({{a, b}, {b, a}});
        // Runs of one to three places; a place's B is the last place of its run.
        std::vector<BoundEdge> places(8 + random() % 8);
        for (size_t i = 0; i < places.size();) {
            const size_t end = std::min(places.size(), i + 1 + random() % 3);
            for (; i < end; ++i)
                places[i] = {static_cast<uint16_t>(1 + random() % players),
                             static_cast<uint16_t>(end - 1)};
        }
        const bool closesFirst = random() % 2 == 0;
        const bool expected = AnyWayFits(places, required, closesFirst, apart);
        auto mayFace = [&](int a, int b) { return apart.count({a, b}) == 0; };
        for (RequiredSequenceSearch* search : {&layersOnly, &probing})
            EXPECT_EQ(search->Fits(places, required, closesFirst, 100000, mayFace),
                      expected ? 1 : 0)
                << "question " << question;
        fitting += expected;
    }
    EXPECT_GT(fitting, asked / 5); // both answers come up often
    EXPECT_LT(fitting, asked * 4 / 5);
}

} // namespace
