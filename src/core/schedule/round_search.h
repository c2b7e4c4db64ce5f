#pragma once
// The depth-first search of a round, shared by the doubles and the mixed rounds. The pairs of
// the filtered list are taken in order whenever the policy accepts them; a full selection that
// passes the policy's test ends the search; otherwise the last selected pair is dropped and the
// search goes on after it. The policy says what a selected pair blocks, what the test is, when
// too many players must play and whether that ends the round, and how low the selection may
// fall before the search gives up.
//
// Policy:
//   bool Accepts(int k, const PlayerPair* sel, PlayerPair q) const  q as pair k + 1
//   void Pick(PlayerPair q), void Drop(PlayerPair q)                 bookkeeping
//   bool Test()                       must-play and balance of the selection (k > 0)
//   bool TooFew() const               more players must play than the round has places
//   bool EndsAtTooFew() const         ... and the round ends with what it has
//   int Floor() const                 the search ends when k falls below this
//   int CursorAtEmpty(int cursor) const   the cursor after backtracking from no selection
//   BoundVerdict Verdict(int k, sel, list, cursor, length, uint64_t& work)
//                                     Possible unless no selection the test accepts can grow
//                                     from sel[1..k] with the pairs at cursor..length; sets work
//                                     to the pairs and players it looked at
//   BoundCutCounts& CutCounts()       the parts skipped, by the verdict that skipped them
//   CompletionBound& Bounds()         the bounds the verdict asks
//   int KeyWords() const, void WriteKey(int k, const PlayerPair* sel, uint64_t* key) const
//                                     the key of the part selection sel[1..k] in the table of
//                                     dead ends: its players and, when k is odd, sel[k]
// and may offer a check that costs more than the bounds but sees further:
//   DeepVerdict DeepCheck(int k, const int32_t* pos, const PlayerPair* list, int cursor,
//                         int length, CandidatePoll& poll, uint64_t& work)
//                                     Dead only when no selection the test accepts grows from
//                                     the pairs at positions pos[1..k] with the pairs at
//                                     cursor..length
// and may run that check beside the search, on a thread of its own, when DeepBeside(poll) says
// so: AskDeep(question, list, length, poll) (false when it declines; it writes the question's
// key and deadline), TakeDeep(answer) (false while the answer has not come), GiveUpDeep() (the
// search has left the question's part selection).

#include "core/schedule/candidate_poll.h"
#include "core/schedule/completion_bound.h"
#include "core/schedule/dead_ends.h"
#include "core/schedule/formula_worker.h"
#include "core/schedule/schedule_store.h"

#include <algorithm>
#include <array>
#include <cstdint>

struct SearchOutcome {
    int Selected = 0; // pairs selected at the end; below 0 when every possibility was tried
    int Cursor = 1;   // the search cursor at the end
    bool Valid = false;
    bool TooFew = false;
    bool Stopped = false;
};

// Whether a selection the test accepts can still grow from sel[1..k]; a part of the search the
// bounds rule out is counted under the rule that ruled it out.
template <class Policy>
bool CanExtend(Policy& policy, int k, const PlayerPair* sel, const PlayerPair* list, int cursor,
               int length, uint64_t& work) {
    const BoundVerdict verdict = policy.Verdict(k, sel, list, cursor, length, work);
    if (verdict == BoundVerdict::Possible) return true;
    ++policy.CutCounts()[static_cast<int>(verdict)];
    return false;
}

// The verdict a reason for a failed round speaks of: the plain counts at the start of the round,
// without the finer tests that only steer the search.
template <class Policy>
BoundVerdict ReasonVerdict(Policy& policy, const PlayerPair* list, int length) {
    uint64_t work = 0;
    policy.Bounds().UseFinerTests(false);
    const BoundVerdict verdict = policy.Verdict(0, nullptr, list, 1, length, work);
    policy.Bounds().UseFinerTests(true);
    return verdict;
}

// The most part selections a round search remembers as dead ends.
constexpr int MaxDeadEnds = 1 << 19;

// Coming back to a part selection after its last pair has been tried, the search puts it to the
// bounds again only once the cursor has moved this many pairs on from where they last saw it
// (and always the first time): a few pairs on, the bounds mostly see what they saw, and asked
// after every pair they cost more than the parts they skip (the slow evenings of both lists take
// 0.83 and 0.90 of their time as a geometric mean; 16 against 8 or 32 measured).
constexpr int BoundsAgainAfter = 16;

// The part selection sel[1..k], entered at the cursor, is dead when the table knows it or when
// the bounds rule it out; either way it is counted, and a bound's verdict is remembered.
template <class Policy>
bool IsOpen(Policy& policy, DeadEnds& dead, uint64_t* key, int k, const PlayerPair* sel,
            const PlayerPair* list, int cursor, int length, uint64_t& work) {
    policy.WriteKey(k, sel, key);
    if (dead.Fails(key, cursor)) {
        ++policy.CutCounts()[static_cast<int>(BoundVerdict::Known)];
        work = 1;
        return false;
    }
    if (CanExtend(policy, k, sel, list, cursor, length, work)) return true;
    dead.Add(key, cursor);
    return false;
}

// The part selections sel[1..j] of the current branch whose search has grown long (the run's
// DeepCheckAfter candidates below them since they were selected or last asked), shallowest
// first, put to the policy's deep check. Returns the shallowest j proved dead (0: none).
// Everything below a dead sel[1..j] holds no accepted selection, so the search may go on as if it
// had searched all of it. Then sel[1..j - 1] has been searched with every pair before pos[j] as
// its next pair; when it cannot grow with the pairs after pos[j] either, it is dead too, and so
// on up. A part selection proved open is not asked again; an undecided one is asked again when
// the search below it has grown as long once more.
template <class Policy>
int DeadBranchDepth(Policy& policy, int k, const int32_t* pos, const PlayerPair* list, int length,
                    uint64_t* entered, uint8_t* checked, uint64_t count, CandidatePoll& poll,
                    bool& stopped) {
    if constexpr (requires(uint64_t w) { policy.DeepCheck(k, pos, list, k, length, poll, w); }) {
        auto ask = [&](int j, int cursor) {
            uint64_t work = 0;
            const DeepVerdict verdict = policy.DeepCheck(j, pos, list, cursor, length, poll, work);
            stopped = poll.Work(work) || stopped;
            return stopped ? DeepVerdict::Undecided : verdict;
        };
        for (int j = 1; j <= k; ++j) {
            if (checked[j] != 0 || count - entered[j] < poll.DeepCheckAfter()) continue;
            const DeepVerdict verdict = ask(j, pos[j] + 1);
            if (stopped) return 0;
            if (verdict == DeepVerdict::Undecided) {
                entered[j] = count;
                return 0;
            }
            checked[j] = 1;
            if (verdict == DeepVerdict::Open) continue;
            while (j > 1 && ask(j - 1, pos[j] + 1) == DeepVerdict::Dead) --j;
            return stopped ? 0 : j;
        }
    }
    return 0;
}

// The deep check beside the search. The answer to the question out, once it has come: a part
// selection proved dead goes into the table of dead ends (a fact about its players, wherever the
// search is now), and when the search is still below it, trying a pair at or after the
// question's cursor, everything left below it is dead: its depth is returned (0: none). Open
// ones are not asked again, nor the shallower part selections of the branch (a completion of the
// deeper one completes them); undecided ones when their search has grown as long once more. A
// question the search has left is given up. With no question out, the shallowest part selection
// sel[1..j] (j < k) due as in DeadBranchDepth (after DeepCheckAfterBeside candidates) is asked,
// from the pair its search is trying now.
template <class Policy>
int AnsweredDeadDepth(Policy& policy, DeadEnds& dead, int k, const int32_t* pos, int cursor,
                      const PlayerPair* list, int length, uint64_t* entered, uint8_t* checked,
                      uint64_t count, CandidatePoll& poll, FormulaWorker::Question& asked) {
    if constexpr (requires(FormulaWorker::Answer a) { policy.TakeDeep(a); }) {
        auto below = [&](const FormulaWorker::Question& q) {
            return q.K <= k && std::equal(q.Pos.begin() + 1, q.Pos.begin() + q.K + 1, pos + 1);
        };
        FormulaWorker::Answer answer;
        if (asked.K > 0 && policy.TakeDeep(answer)) {
            const FormulaWorker::Question& q = answer.Asked;
            asked.K = 0;
            if (answer.Verdict == DeepVerdict::Dead) {
                dead.Add(q.Key.data(), q.Cursor);
                if (below(q) && (q.K < k ? pos[q.K + 1] : cursor) >= q.Cursor) return q.K;
            } else if (below(q)) {
                if (answer.Verdict == DeepVerdict::Open)
                    std::fill(checked + 1, checked + q.K + 1, uint8_t{1});
                else
                    entered[q.K] = count;
            }
        } else if (asked.K > 0 && !below(asked)) {
            policy.GiveUpDeep();
        }
        if (asked.K > 0) return 0;
        for (int j = 1; j < k; ++j) {
            if (checked[j] != 0 || count - entered[j] < poll.DeepCheckAfter(true)) continue;
            asked.K = j;
            asked.Pos.assign(pos, pos + j + 1);
            asked.Cursor = pos[j + 1];
            entered[j] = count;
            if (!policy.AskDeep(asked, list, length, poll)) asked.K = 0;
            break;
        }
    }
    return 0;
}

template <class Policy>
SearchOutcome SearchRound(Policy& policy, const PlayerPair* list, int length, int need,
                          PlayerPair* sel, int32_t* pos, CandidatePoll& poll, uint64_t& candidates,
                          bool prune) {
    SearchOutcome out;
    int k = 0;
    int cursor = 1;
    bool valid = false;
    uint64_t count = candidates;
    uint64_t nextPoint = poll.NextPoint(count);
    // The first pass is always the literal one: the partial-round rules act where the search
    // first fails, and that is at the end of the first pass. From then on only the first
    // accepted selection in search order (or none) decides the round, and the bounds skip only
    // parts of the search that hold none.
    bool pruning = false;
    uint64_t work = 0;
    DeadEnds& dead = policy.Dead();
    dead.Start(policy.KeyWords(), MaxDeadEnds);
    uint64_t key[DeadEnds::MaxWords];
    // Per depth: the candidate count when its pair was selected, and whether it was checked deep.
    std::array<uint64_t, MaxResultPairs + 1> entered{};
    std::array<uint8_t, MaxResultPairs + 1> checked{};
    // Per depth: the cursor the bounds last saw the part selection at on coming back to it (0:
    // not since its pair was selected).
    std::array<int, MaxResultPairs + 1> boundsAt{};
    // The deep check beside the search, and the question asked of it (K = 0: none out).
    bool beside = false;
    if constexpr (requires { policy.DeepBeside(poll); }) beside = policy.DeepBeside(poll);
    FormulaWorker::Question asked;
    for (;;) {
        bool open = true;
        if (pruning && !(k > 0 && boundsAt[k] > 0 && cursor - boundsAt[k] < BoundsAgainAfter)) {
            if (k > 0) boundsAt[k] = cursor;
            open = IsOpen(policy, dead, key, k, sel, list, cursor, length, work);
            if (poll.Work(work)) {
                out.Stopped = true;
                break;
            }
        }
        while (open && k < need && cursor <= length) {
            const PlayerPair q = list[cursor];
            bool picked = false;
            if (policy.Accepts(k, sel, q)) {
                ++k;
                sel[k] = q;
                pos[k] = cursor;
                policy.Pick(q);
                picked = true;
                entered[k] = count;
                checked[k] = 0;
                boundsAt[k] = 0;
            }
            ++cursor;
            if (++count == nextPoint && poll.Slow(count, nextPoint)) {
                out.Stopped = true;
                break;
            }
            // The bounds are asked of a part selection that closes a court, not of one that
            // opens one: the pair that closes it is asked about with it. Asked after every pair,
            // they cost more than the parts they skipped on crowded evenings (33/32/9 with 4 + 3
            // rounds 1.10 s against 0.93 s, 14/14/6 with 3 + 4 rounds 0.53 s against 0.36 s).
            if (pruning && picked && k < need && k % 2 == 0) {
                open = IsOpen(policy, dead, key, k, sel, list, cursor, length, work);
                if (poll.Work(work)) {
                    out.Stopped = true;
                    break;
                }
            }
        }
        if (out.Stopped) break;
        // With no pair selected the flag keeps its last value.
        if (k > 0) valid = policy.Test();
        if (k < need || !valid) {
            if (policy.TooFew()) {
                out.TooFew = true;
                if (policy.EndsAtTooFew()) break;
            }
            if (pruning && k > 0) {
                const int deadAt =
                    beside ? AnsweredDeadDepth(policy, dead, k, pos, cursor, list, length,
                                               entered.data(), checked.data(), count, poll, asked)
                           : DeadBranchDepth(policy, k, pos, list, length, entered.data(),
                                             checked.data(), count, poll, out.Stopped);
                if (out.Stopped) break;
                if (deadAt > 0 && deadAt < k) {
                    // As after searching all below sel[1..deadAt]: the last test is of it alone.
                    for (; k > deadAt; --k) policy.Drop(sel[k]);
                    valid = policy.Test();
                }
            }
            if (k > 0) {
                // Everything below sel[1..k], entered after pos[k], has been searched.
                cursor = pos[k] + 1;
                if (pruning) {
                    policy.WriteKey(k, sel, key);
                    dead.Add(key, cursor);
                }
                policy.Drop(sel[k]);
            } else {
                cursor = policy.CursorAtEmpty(cursor);
            }
            --k;
        }
        if (k == need || k < policy.Floor() || cursor < 0) {
            // The literal search leaves no selection only after its cursor has run past the
            // end of the list with nothing selected.
            if (pruning && k < 0) cursor = length + 1;
            break;
        }
        pruning = prune;
    }
    candidates = count;
    poll.Flush(count, out.Stopped);
    out.Selected = k;
    out.Cursor = cursor;
    out.Valid = valid;
    return out;
}

// The list for the next round: the parked pairs first when pauses are kept, then the filtered
// pairs that were not selected (positions pos[1..k], ascending), in their order.
template <class NextList>
void BuildNextPairList(NextList& next, const MixedPairList& parked, const MixedPairList& filtered,
                       const int32_t* pos, int k, bool keepParked) {
    next.Count = 0;
    if (keepParked)
        for (int i = 1; i <= parked.Count; ++i) next.Pairs[++next.Count] = parked.Pairs[i];
    int in = 1;
    for (int i = 1; i <= filtered.Count; ++i) {
        if (in <= k && pos[in] == i) {
            ++in;
            continue;
        }
        next.Pairs[++next.Count] = filtered.Pairs[i];
    }
}
