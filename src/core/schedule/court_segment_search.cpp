#include "core/schedule/court_segment_search.h"

#include <algorithm>
#include <array>

void CourtSegmentSearch::StartRound() {
    Known.Clear();
    Apart.StartRound();
    Wasted = 0;
}

bool CourtSegmentSearch::Fits(const std::vector<BoundEdge>& segment,
                              const std::vector<int>& required, int pairs, const uint8_t* sideOf,
                              int ids, const CourtRule& rule) {
    if (const int* known = Known.Find(segment, required, pairs)) return *known != 0;

    Words = (ids + 64) / 64;
    if (Words + 1 > DeadEnds::MaxWords) return true;
    Pairs = segment;
    Required = required;
    IsRequired.assign(static_cast<size_t>(ids) + 1, 0);
    for (int id : required) IsRequired[static_cast<size_t>(id)] = 1;
    SideOf = sideOf;
    Rule = &rule;
    Ids = ids;
    Apart.Reach(ids);
    for (auto& mask : SideMask) mask.fill(0);
    for (int id = 1; id <= ids; ++id)
        SideMask[sideOf[id]][static_cast<size_t>(id >> 6)] |= uint64_t{1} << (id & 63);
    const bool fits = Search(pairs);
    Known.Add(segment, required, pairs, fits ? 1 : 0);
    return fits;
}

// A court reads the same from either end (and who may face whom does not depend on the order of
// the two pairs), so the segment may be searched backwards too; where the hard choices lie at its
// end that finds the answer much sooner. Both ways with a growing limit (20, 200, 2 000, 20 000
// states), so that the easier way decides at about its own cost: the segments that crowded
// evenings with three or four mixed rounds ask about are mostly empty, and one way or the other
// proves it in 2 000 to 20 000 states, where the round search without that proof would look at
// millions of candidates. Searches that give up cost time and cut nothing: a round that has
// wasted its share on them keeps to the smaller limits, and after three shares stops searching
// (the round search itself still decides). Searches that find the courts fit cut nothing either
// and count half: on evenings where every segment fits they would otherwise cost many times the
// round search itself, while counting them whole stops the searches before the few late ones
// that do cut.
bool CourtSegmentSearch::Search(int pairs) {
    if (Wasted > 3 * MaxWastedStates) return true;
    const int most = Wasted > MaxWastedStates ? MaxStates / 10 : MaxStates;
    int r = -1;
    uint64_t spent = 0;
    for (int limit = MaxStates / 1000; r < 0 && limit <= most; limit *= 10) {
        for (int way = 0; way < 2 && r < 0; ++way) {
            if (way == 1) std::reverse(Pairs.begin(), Pairs.end());
            r = SearchOneWay(pairs, limit);
            spent += static_cast<uint64_t>(States);
        }
        if (r < 0) std::reverse(Pairs.begin(), Pairs.end());
    }
    if (r < 0)
        Wasted += spent;
    else if (r > 0)
        Wasted += spent / 2;
    return r != 0; // -1: gave up
}

int CourtSegmentSearch::SearchOneWay(int pairs, int limit) {
    const int n = static_cast<int>(Pairs.size());
    Taken.Start(Ids, Words, n, [this](int i) {
        const BoundEdge e = Pairs[static_cast<size_t>(i)];
        return std::array<int, 2>{e.A, e.B};
    });
    Dead.Start(Words + 1, limit);
    States = 0;
    StateLimit = limit;
    const int r = From(0, pairs, -1);
    Searched += static_cast<uint64_t>(States);
    return r;
}

// The pairs from `at` on, `left` of them still to take; open: the first pair of a half-filled
// court (-1: none). 1: they fit, 0: they do not, -1: gave up. A player whose pairs in the segment
// all lie before `at` can no longer be taken, so whether he was taken no longer matters: the key
// of the table of dead ends holds `at`, `left`, `open` and the taken players who still have a
// pair from `at` on, and two states with one key have the same completions.
int CourtSegmentSearch::From(int at, int left, int open) {
    if (left == 0) return Taken.HasAll(Required) ? 1 : 0;
    // The next pair comes at the latest where a required player not yet taken has his last
    // pair, and leaves room for the pairs after it.
    const int n = static_cast<int>(Pairs.size());
    int last = n - left;
    int missing[2] = {0, 0};
    for (int id : Required) {
        if (Taken.Has(id)) continue;
        last = std::min(last, Taken.LastPlace(id));
        ++missing[SideOf[id]];
    }
    if (missing[0] > left || missing[1] > left) return 0;
    // A side whose required players not yet taken fill its places takes only them.
    const bool onlyRequired[2] = {missing[0] == left, missing[1] == left};
    const BoundEdge* pairs = Pairs.data();
    // With a court half filled, the players kept apart from its pair may not come next.
    uint64_t apart[DeadEnds::MaxWords] = {};
    if (open >= 0) {
        const uint64_t* ofMan = Apart.Of(*Rule, pairs[open].A, Words);
        const uint64_t* ofWoman = Apart.Of(*Rule, pairs[open].B, Words);
        for (int w = 0; w < Words; ++w) apart[w] = ofMan[w] | ofWoman[w];
    }
    auto mayComeNext = [&](int j) {
        const BoundEdge e = pairs[j];
        return !Taken.Has(e.A) && !Taken.Has(e.B) && !KeptApartRows::Holds(apart, e.A) &&
               !KeptApartRows::Holds(apart, e.B) && !(onlyRequired[0] && IsRequired[e.A] == 0) &&
               !(onlyRequired[1] && IsRequired[e.B] == 0);
    };
    // A pair that cannot come next can never be taken after the next one, so the state is the
    // one at the first pair that can: keyed there, states that differ only in such pairs share
    // their entry (the taken players without a pair from there on drop out of the key).
    const int from = at;
    while (at <= last && !mayComeNext(at)) ++at;
    States += (at - from) / ScanPerState;
    if (at > last) return 0;
    // Every pair left takes a man and a woman not taken yet.
    if (Taken.FreeAhead(at, SideMask[0].data()) < left ||
        Taken.FreeAhead(at, SideMask[1].data()) < left)
        return 0;
    if (++States > StateLimit) return -1;
    uint64_t key[DeadEnds::MaxWords];
    const size_t words = static_cast<size_t>(Words);
    Taken.WriteAhead(at, key);
    key[words] = static_cast<uint64_t>(at) | static_cast<uint64_t>(left) << 20 |
                 static_cast<uint64_t>(open + 1) << 40;
    if (Dead.Fails(key, 1)) return 0;
    int result = 0;
    for (int j = at; j <= last; ++j) {
        if (j > at && !mayComeNext(j)) continue;
        const BoundEdge e = pairs[j];
        Taken.Flip(e.A);
        Taken.Flip(e.B);
        const int r = From(j + 1, left - 1, open >= 0 ? -1 : j);
        Taken.Flip(e.A);
        Taken.Flip(e.B);
        if (r == 1) return 1;
        if (r < 0) result = -1;
    }
    if (result == 0) Dead.Add(key, 1);
    return result;
}
