// The remembered answers about stretches against a plain map of everything added.

#include "core/schedule/stretch_answers.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace {

using Key = std::tuple<std::vector<std::pair<int, int>>, std::vector<int>, int>;

Key KeyOf(const std::vector<BoundEdge>& stretch, const std::vector<int>& required, int count) {
    std::vector<std::pair<int, int>> pairs;
    for (const BoundEdge& e : stretch) pairs.emplace_back(e.A, e.B);
    return {pairs, required, count};
}

// Many short stretches over few players, so that equal hashes' neighbours, stretches that are
// prefixes of others and the growth of the table all come up; a limit of pairs that fills.
TEST(StretchAnswers, AnswersWhatWasAddedAndNothingElseWithinItsLimit) {
    for (const std::size_t limit : {std::size_t{300}, std::size_t{1} << 20}) {
        std::mt19937 random(static_cast<unsigned>(limit));
        auto pick = [&random](int n) { return static_cast<int>(random() % n); };
        StretchAnswers answers(limit);
        std::map<Key, int> model;
        std::size_t kept = 0;
        for (int round = 0; round < 2; ++round) {
            answers.Clear();
            model.clear();
            kept = 0;
            for (int step = 0; step < 4000; ++step) {
                std::vector<BoundEdge> stretch(static_cast<std::size_t>(pick(4)));
                for (BoundEdge& e : stretch)
                    e = {static_cast<uint16_t>(1 + pick(3)), static_cast<uint16_t>(4 + pick(2))};
                std::vector<int> required(static_cast<std::size_t>(pick(3)));
                for (int& id : required) id = 1 + pick(5);
                const int count = pick(3);
                const Key key = KeyOf(stretch, required, count);
                const int* known = answers.Find(stretch, required, count);
                const auto it = model.find(key);
                ASSERT_EQ(known != nullptr, it != model.end()) << "step " << step;
                if (known != nullptr) {
                    EXPECT_EQ(*known, it->second);
                    continue;
                }
                const int value = pick(3) - 1;
                answers.Add(stretch, required, count, value);
                if (kept + stretch.size() > limit) continue;
                kept += stretch.size();
                model[key] = value;
            }
        }
        EXPECT_LE(kept, limit);
    }
}

} // namespace
