#pragma once
// The formula of a mixed round on a thread of its own. The round search hands it a question and
// searches on; at a later failed part selection it takes the answer. The search never waits for
// the solver, so on a machine with two cores the solver's time is not added to the round's.
// One question is out at a time. A question whose part selection the search has left is given up
// (its answer could only still fill the table of dead ends).
//
// The formula is set up on the worker's thread before its first question, from what the round
// fixed before its search began (its list, players and rule, which the search only reads); from
// then on the worker's thread alone touches it.

#include "core/schedule/dead_ends.h"
#include "core/schedule/mixed_round_formula.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class FormulaWorker {
public:
    using Clock = std::chrono::steady_clock;

    // The part selection at positions Pos[1..K] with, after it, only pairs from Cursor on; Key:
    // its key in the table of dead ends.
    struct Question {
        int K = 0;
        std::vector<int32_t> Pos;
        int Cursor = 0;
        std::array<uint64_t, DeadEnds::MaxWords> Key{};
        Clock::time_point Deadline = Clock::time_point::max();
    };
    struct Answer {
        Question Asked;
        DeepVerdict Verdict = DeepVerdict::Undecided;
        Clock::duration Took{};
    };

    // formula: the worker's from now on; setUp: sets it up, on the worker's thread, as long as
    // its argument says to go on.
    using SetUpFunction = std::function<void(const std::function<bool()>& keepGoing)>;
    FormulaWorker(MixedRoundFormula& formula, SetUpFunction setUp);
    ~FormulaWorker();
    FormulaWorker(const FormulaWorker&) = delete;
    FormulaWorker& operator=(const FormulaWorker&) = delete;

    // Whether two threads can really run at once here; on one core the search asks in turn.
    // Asked of the system once.
    static bool Worthwhile() {
        static const bool twoCores = std::thread::hardware_concurrency() >= 2;
        return twoCores;
    }

    // Only when no question is out (none asked, or its answer taken).
    void Ask(Question question);
    // The answer, once it has come; false while the question is still out (or none is).
    bool Take(Answer& answer);
    // The search has left the part selection of the question out: stop working on it.
    void GiveUp() { Cancelled = true; }
    // The time the worker has spent on questions.
    Clock::duration Spent() const;

private:
    void Run();

    MixedRoundFormula& Formula;
    SetUpFunction SetUp;
    mutable std::mutex Lock;
    std::condition_variable Wake;
    std::atomic<bool> Cancelled{false}, Quit{false};
    bool Asked = false, Answered = false;
    Question Pending;
    Answer Ready;
    Clock::duration Worked{};
    std::thread Thread;
};
