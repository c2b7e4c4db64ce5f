// The answers of the formula beside the round search come while the search goes on: each is
// used for the part selection it was asked about, wherever the search is by then.

#include "core/schedule/round_search.h"
#include "schedule_test_setup.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

struct DeepBesidePolicy {
    std::optional<FormulaWorker::Answer> Coming;
    std::vector<FormulaWorker::Question> Asked;
    bool GaveUp = false;
    bool TakeDeep(FormulaWorker::Answer& a) {
        if (!Coming) return false;
        a = *std::exchange(Coming, std::nullopt);
        return true;
    }
    void GiveUpDeep() { GaveUp = true; }
    bool AskDeep(FormulaWorker::Question& q, const PlayerPair*, int, CandidatePoll&) {
        Asked.push_back(q);
        return true;
    }
};

FormulaWorker::Question About(std::vector<int32_t> pos, int cursor) {
    FormulaWorker::Question q;
    q.K = static_cast<int>(pos.size()) - 1;
    q.Pos = std::move(pos);
    q.Cursor = cursor;
    q.Key[0] = static_cast<uint64_t>(q.Pos.back()) * 100 + static_cast<uint64_t>(cursor);
    return q;
}

} // namespace

// The search is at pairs 3, 7, 12 (depth 3), its cursor at 15, 600 candidates in.
struct SearchAt {
    ScheduleSetup S;
    CandidatePoll Poll{S.Run, 0};
    DeepBesidePolicy Policy;
    DeadEnds Dead;
    const int32_t Pos[4] = {0, 3, 7, 12};
    uint64_t Entered[4] = {0, 590, 450, 599};
    uint8_t Checked[4] = {};
    SearchAt() {
        S.Control.DeepCheckAfterBeside = 300;
        Dead.Start(1, 64);
    }
    int Answer(FormulaWorker::Question& asked) {
        return AnsweredDeadDepth(Policy, Dead, 3, Pos, 15, nullptr, 20, Entered, Checked, 600, Poll,
                                 asked);
    }
};

TEST(AnsweredDeadDepth, UsesEachAnswerForThePartSelectionItWasAskedAbout) {
    struct Case {
        std::vector<int32_t> Pos;
        int Cursor;
        DeepVerdict Verdict;
        // The depth dropped back to, the depths not asked again (1..Checked), the one asked later.
        int DeadAt, Checked, Reentered;
    };
    const DeepVerdict D = DeepVerdict::Dead, O = DeepVerdict::Open, U = DeepVerdict::Undecided;
    for (const Case& c : {Case{{0, 3, 7}, 12, D, 2, 0, 0}, // below it, from the pair tried
                          Case{{0, 3, 7}, 13, D, 0, 0, 0}, // the pair tried is before it
                          Case{{0, 3, 8}, 9, D, 0, 0, 0},  // left since
                          Case{{0, 3, 7, 12}, 13, D, 3, 0, 0}, Case{{0, 3}, 7, O, 0, 1, 0},
                          Case{{0, 3, 7}, 12, O, 0, 2, 0}, // and the one above it
                          Case{{0, 3, 8}, 9, O, 0, 0, 0}, Case{{0, 3}, 7, U, 0, 0, 1}}) {
        SearchAt at;
        FormulaWorker::Question asked = About(c.Pos, c.Cursor);
        at.Policy.Coming = FormulaWorker::Answer{asked, c.Verdict, {}};
        SCOPED_TRACE(::testing::Message() << "case " << c.Pos.back() << "/" << c.Cursor);
        EXPECT_EQ(at.Answer(asked), c.DeadAt);
        // Every part selection proved dead is a dead end, wherever the search is.
        EXPECT_EQ(at.Dead.Fails(asked.Key.data(), 100), c.Verdict == D);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(at.Checked[j] != 0, j <= c.Checked);
            EXPECT_EQ(at.Entered[j] == 600, j == c.Reentered);
        }
        EXPECT_FALSE(at.Policy.GaveUp);
    }
}

TEST(AnsweredDeadDepth, GivesUpAQuestionTheSearchHasLeftAndAsksTheShallowestDue) {
    SearchAt at;
    at.S.Control.DeepCheckAfterBeside = 100;
    FormulaWorker::Question asked = About({0, 4}, 5);
    EXPECT_EQ(at.Answer(asked), 0);
    EXPECT_TRUE(at.Policy.GaveUp);
    EXPECT_TRUE(at.Policy.Asked.empty());
    asked.K = 0; // its answer has come
    at.Answer(asked);
    ASSERT_EQ(at.Policy.Asked.size(), 1u);
    EXPECT_EQ(asked.K, 2); // depth 1 is not due yet, depth 3 is the one searched
    EXPECT_EQ(asked.Cursor, 12);
}
