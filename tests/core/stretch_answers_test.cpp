// Many short stretches over few players (neighbours in the table, prefixes of each other, the
// table growing), a limit of pairs that fills, and a second round after Clear, against a map.

#include "core/schedule/stretch_answers.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

TEST(StretchAnswers, AnswersWhatWasAddedAndNothingElseWithinItsLimit) {
    for (const std::size_t limit : {std::size_t{300}, std::size_t{1} << 20}) {
        std::mt19937 random(static_cast<unsigned>(limit));
        auto pick = [&random](int n) { return static_cast<int>(random() % n); };
        StretchAnswers answers(limit);
        for (int round = 0; round < 2; ++round) {
            answers.Clear();
            std::map<std::vector<int>, int> model; // by count, pairs, -1, required players
            std::size_t kept = 0;
            for (int step = 0; step < 4000; ++step) {
                std::vector<BoundEdge> stretch(static_cast<std::size_t>(pick(4)));
                std::vector<int> required(static_cast<std::size_t>(pick(3))), key{pick(3)};
                for (BoundEdge& e : stretch)
                    key.insert(key.end(), {e.A = static_cast<uint16_t>(1 + pick(3)),
                                           e.B = static_cast<uint16_t>(4 + pick(2))});
                key.push_back(-1);
                for (int& id : required) key.push_back(id = 1 + pick(5));
                const int* known = answers.Find(stretch, required, key[0]);
                ASSERT_EQ(known != nullptr, model.count(key) != 0) << "step " << step;
                if (known != nullptr) {
                    EXPECT_EQ(*known, model[key]);
                    continue;
                }
                const int value = pick(3) - 1;
                answers.Add(stretch, required, key[0], value);
                if (kept + stretch.size() > limit) continue;
                kept += stretch.size();
                model[key] = value;
            }
        }
    }
}
