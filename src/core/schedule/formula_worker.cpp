/*
 * Runs the mixed round's formula on its own thread. Ask leaves one question under the lock and
 * wakes the thread; Run solves it with the lock released and stores the answer; Take hands it
 * over. Quit and Cancelled are atomics read by the solver's go-on test, so the destructor and
 * GiveUp reach a solve in progress.
 */
#include "core/schedule/formula_worker.h"

#include <utility>

// Thread is the last member, so Run starts only after the formula, set-up function and lock exist.
FormulaWorker::FormulaWorker(MixedRoundFormula& formula, SetUpFunction setUp)
    : Formula(formula)
    , SetUp(std::move(setUp))
    , Thread([this] { Run(); }) {}

// Quit also stops a running solve through its go-on test, so join does not wait for the whole
// question.
FormulaWorker::~FormulaWorker() {
    {
        std::lock_guard<std::mutex> guard(Lock);
        Quit = true;
    }
    Wake.notify_one();
    Thread.join();
}

void FormulaWorker::Ask(Question question) {
    {
        std::lock_guard<std::mutex> guard(Lock);
        Pending = std::move(question);
        Cancelled = false;
        Asked = true;
    }
    Wake.notify_one();
}

// Clearing Answered lets Run take the next question that Ask leaves.
bool FormulaWorker::Take(Answer& answer) {
    std::lock_guard<std::mutex> guard(Lock);
    if (!Answered) return false;
    answer = std::move(Ready);
    Answered = false;
    return true;
}

FormulaWorker::Clock::duration FormulaWorker::Spent() const {
    std::lock_guard<std::mutex> guard(Lock);
    return Worked;
}

void FormulaWorker::Run() {
    std::unique_lock<std::mutex> guard(Lock);
    for (;;) {
        // Waking needs a question whose answer is not still waiting to be taken.
        Wake.wait(guard, [this] { return Quit || (Asked && !Answered); });
        if (Quit) return;
        Question question = std::move(Pending);
        guard.unlock();
        const Clock::time_point start = Clock::now();
        const Clock::time_point deadline = question.Deadline;
        uint64_t work = 0;
        DeepVerdict verdict = DeepVerdict::Undecided;
        try {
            // A round that ends while the formula is being set up does not wait for it.
            if (SetUp) std::exchange(SetUp, nullptr)([this] { return !Quit; });
            verdict = Formula.MayComplete(
                question.K, question.Pos.data(), question.Cursor,
                [this, deadline] { return !Cancelled && !Quit && Clock::now() < deadline; }, work);
        } catch (...) {
            // Out of memory in the solver: the search decides without the answer.
        }
        const Clock::duration took = Clock::now() - start;
        guard.lock();
        Worked += took;
        Ready = Answer{std::move(question), verdict, took};
        Asked = false;
        Answered = true;
    }
}
