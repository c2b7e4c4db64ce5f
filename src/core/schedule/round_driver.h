#pragma once
// What every round shares, the doubles and the mixed rounds alike, once the round has filtered
// its pair list: the search with the round's policy (or, for a round already played, the pairs
// as they stand), the verdict, the explanation of a stopped or failed round, the copy of the
// selection into the round's result and the pair list of the next round. What a round carries to
// the next is written here once.
//
// A policy, besides what SearchRound asks of it (round_search.h), says:
//   static constexpr bool ExhaustedIsInvalid   a search that tried everything is a failure even
//                                              when its last test passed
//   static constexpr bool ShortRoundIsFailure  a valid selection with fewer pairs than the
//                                              courts need is explained as a failure
//   static constexpr bool UnorderedPairs       (a, b) and (b, a) are the same pair
//   void BeforeSearch(int32_t* pos)            sets up the positions before the search
//   void AdoptMustList()                       the round's must-play list as its first test
//                                              shows it

#include "core/schedule/round_search.h"
#include "core/schedule/schedule_store.h"
#include "core/schedule/schedule_view.h"

#include <algorithm>
#include <optional>
#include <vector>

// One round, filtered: the pairs that may play it (in order), the pairs parked for later, and
// where the result goes.
struct RoundFrame {
    const MixedPairList& Filtered;
    const MixedPairList& Parked;
    int Courts = 0;
    // Parked pairs stay in the list for the next round (pauses are kept).
    bool KeepParked = false;
    RoundResultList& Result;
};

// The search of a round. Without a policy (too few players for the courts) nothing is searched
// and the round fails. explain(const SearchOutcome&) sets the store's RoundReasonText.
template <class Policy, class NextList, class Explain>
void SearchAndRecord(ScheduleStore& store, RunPorts& ports, const RoundFrame& frame,
                     std::optional<Policy>& policy, NextList& next, Explain explain) {
    SearchScratch& scratch = store.Scratch;
    auto& sel = scratch.Selection;
    auto& pos = scratch.Pos;
    const int need = 2 * frame.Courts;
    SearchOutcome found;
    if (policy) {
        policy->BeforeSearch(pos.data());
        CandidatePoll poll(ports, store.Candidates);
        found = SearchRound(*policy, frame.Filtered.Pairs.data(), frame.Filtered.Count, need,
                            sel.data(), pos.data(), poll, store.Candidates, !ports.Control.Literal);
        store.TooFewCourts = found.TooFew;
    }
    store.SearchCursor = found.Cursor;
    store.RoundReasonText.clear();

    if (found.Stopped) {
        // A stopped round has no solution: it ends empty and says so.
        store.RoundValid = false;
        explain(found);
        return;
    }
    const int k = std::max(found.Selected, 0);
    // Every possibility was tried: the flag may still hold the test of a part selection.
    store.RoundValid = found.Valid && !(Policy::ExhaustedIsInvalid && found.Selected < 0);
    if (!store.RoundValid || (Policy::ShortRoundIsFailure && k < need)) explain(found);

    frame.Result.Count = k;
    for (int i = 1; i <= k; ++i) frame.Result.Pairs[i] = sel[i];
    BuildNextPairList(next, frame.Parked, frame.Filtered, pos.data(), k, frame.KeepParked);
}

// A round already played: its pairs are taken as they stand, and the tables go on from them as
// from a search that found them. The played pairs leave the list for good, wherever they stood
// (a hand edit may have put a parked pair on court); pairs of a player who joins later stay
// parked even when pauses are not kept, or he would have nobody to play with.
template <class Policy, class NextList, class JoinsLater>
void TakeAsPlayed(ScheduleStore& store, const RoundFrame& frame, std::optional<Policy>& policy,
                  NextList& next, const RoundResultList& played, JoinsLater joinsLater) {
    // The search's first test is of a selection with the first filtered pair, and it shows the
    // round's must-play list.
    if (policy && frame.Courts > 0 && frame.Filtered.Count > 0) policy->AdoptMustList();
    store.SearchCursor = 1;
    store.RoundValid = true;
    store.TooFewCourts = store.TooManyCourts = false;
    store.RoundReasonText.clear();

    std::vector<uint8_t> taken(1 << 16, 0);
    auto key = [](PlayerPair q) { return q.First << 8 | q.Second; };
    for (int i = 1; i <= played.Count; ++i) {
        taken[key(played.Pairs[i])] = 1;
        if (Policy::UnorderedPairs) taken[key({played.Pairs[i].Second, played.Pairs[i].First})] = 1;
    }
    next.Count = 0;
    for (int i = 1; i <= frame.Parked.Count; ++i) {
        const PlayerPair q = frame.Parked.Pairs[i];
        if (!taken[key(q)] && (frame.KeepParked || joinsLater(q))) next.Pairs[++next.Count] = q;
    }
    for (int i = 1; i <= frame.Filtered.Count; ++i) {
        const PlayerPair q = frame.Filtered.Pairs[i];
        if (!taken[key(q)]) next.Pairs[++next.Count] = q;
    }
    frame.Result = played;
}
