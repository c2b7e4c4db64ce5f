#include "core/schedule/side_sequence_search.h"

#include <algorithm>
#include <array>

void SideSequenceSearch::StartRound() {
    Known.Clear();
    KnownCrossed.Clear();
    Apart.StartRound();
    Wasted = WastedLooks[0] = WastedLooks[1] = 0;
    Serial = 0;
    TriedBy.clear();
}

// This side's players of the stretch and its required players; false when the players are too
// many for the keys.
bool SideSequenceSearch::Prepare(const std::vector<BoundEdge>& segment, int side,
                                 const std::vector<int>& required, const uint8_t* sideOf, int ids,
                                 const CourtRule& rule) {
    Words = (ids + 64) / 64;
    if (Words + 1 > DeadEnds::MaxWords) return false;
    // A run of pairs with one player of the other side holds at most one pair of a selection.
    const int n = static_cast<int>(segment.size());
    PlaceRuns.resize(static_cast<std::size_t>(n));
    for (int i = n - 1; i >= 0; --i) {
        const BoundEdge e = segment[static_cast<std::size_t>(i)];
        const uint16_t other = side == 0 ? e.B : e.A;
        const bool sameNext =
            i + 1 < n && (side == 0 ? segment[static_cast<std::size_t>(i) + 1].B
                                    : segment[static_cast<std::size_t>(i) + 1].A) == other;
        PlaceRuns[static_cast<std::size_t>(i)] = {
            side == 0 ? e.A : e.B,
            sameNext ? PlaceRuns[static_cast<std::size_t>(i) + 1].B : static_cast<uint16_t>(i)};
    }
    Required.clear();
    for (int id : required)
        if (sideOf[id] == side) Required.push_back(id);
    Rule = &rule;
    Ids = ids;
    return true;
}

int SideSequenceSearch::Fits(const std::vector<BoundEdge>& segment, int side,
                             const std::vector<int>& required, const uint8_t* sideOf, int ids,
                             int pairs, const CourtRule& rule, bool closesFirst) {
    if (!Prepare(segment, side, required, sideOf, ids, rule)) return -1;
    // The answer depends only on this side's players, runs and required players: stretches that
    // differ in the other side alone share it.
    const int count = pairs | (closesFirst ? 1 << 20 : 0);
    if (const int* known = Known.Find(PlaceRuns, Required, count)) return *known;

    MarkRequired();
    const int mustTake = static_cast<int>(Required.size());
    const int result = mustTake > pairs ? 0
                       : mustTake == pairs && pairs <= RequiredSequenceSearch::MaxRequired
                           ? SearchAllRequired(closesFirst)
                           : Search(pairs, closesFirst);
    Known.Add(PlaceRuns, Required, count, result);
    return result;
}

// Before a search (not for a remembered answer): the rows of players kept apart reach every
// player, and this side's required players are flagged.
void SideSequenceSearch::MarkRequired() {
    Apart.Reach(Ids);
    IsRequired.assign(static_cast<std::size_t>(Ids) + 1, 0);
    for (int id : Required) IsRequired[static_cast<std::size_t>(id)] = 1;
}

int SideSequenceSearch::SearchAllRequired(bool closesFirst) {
    if (Wasted > 3 * MaxWastedStates) return -1;
    const int limit = Wasted > MaxWastedStates ? MaxRequiredStates / 10 : MaxRequiredStates;
    const int result =
        AllRequired.Fits(PlaceRuns, Required, closesFirst, limit, [this](int a, int b) {
            return !KeptApartRows::Holds(Apart.Of(*Rule, a, Words), b);
        });
    const auto states = static_cast<uint64_t>(AllRequired.States());
    if (result < 0)
        Wasted += states / 4;
    else if (result == 0)
        Wasted += states / 8;
    return result;
}

// None taken, the tables of dead ends empty, for a search of at most `limit` states.
void SideSequenceSearch::StartTables(int limit) {
    Taken.Start(Ids, Words, static_cast<int>(PlaceRuns.size()), [this](int i) {
        return std::array<int, 1>{PlaceRuns[static_cast<std::size_t>(i)].A};
    });
    Limit = limit;
    Dead.Start(Words + 1, Limit);
    DeadFrom.Start(Words + 1, Limit);
    States = 0;
}

int SideSequenceSearch::Search(int pairs, bool closesFirst) {
    if (Wasted > 3 * MaxWastedStates) return -1;
    const int n = static_cast<int>(PlaceRuns.size());
    StartTables(Wasted > MaxWastedStates ? MaxStates / 10 : MaxStates);
    PreviousAt.assign(static_cast<std::size_t>(n), -1);
    Seen.assign(static_cast<std::size_t>(Ids) + 1, -1);
    for (int i = 0; i < n; ++i) {
        int& seen = Seen[PlaceRuns[static_cast<std::size_t>(i)].A];
        PreviousAt[static_cast<std::size_t>(i)] = seen;
        seen = i;
    }
    const int result = From(0, pairs, closesFirst ? OpenedBefore : 0);
    if (result < 0)
        Wasted += static_cast<uint64_t>(States);
    else if (result == 0)
        Wasted += static_cast<uint64_t>(States) / 2;
    return result;
}

// The places from `at` on, `left` of them still to fill; open: the player of this side on a
// half-filled court (0: none). A player taken at his first place from `at` on leaves every
// choice a later place would, so only that place is tried. Two tables of dead ends cut states
// whose completions are known to fail: whether a player without a place from `at` on was taken
// no longer matters, so states with the same `at`, `left`, `open` and taken players still ahead
// fail alike; and with the same taken players, `left` and `open`, a state fails from every `at`
// after one it failed from, as it has fewer places to choose from.
int SideSequenceSearch::From(int at, int left, int open) {
    if (left == 0) return Taken.HasAll(Required) ? 1 : 0;
    int missing = 0;
    const int last = LatestNext(left, missing);
    if (missing > left) return 0;
    // A place whose player cannot come next can never be taken after the next one, so the state
    // is the one at the first place that can. Every place left takes a player not taken yet.
    const BoundEdge* placeRuns = PlaceRuns.data();
    static constexpr uint64_t nobody[DeadEnds::MaxWords] = {};
    const uint64_t* apart =
        open != 0 && open != OpenedBefore ? Apart.Of(*Rule, open, Words) : nobody;
    auto mayComeNext = [&](int i) {
        const int id = placeRuns[i].A;
        return !Taken.Has(id) && !KeptApartRows::Holds(apart, id) &&
               !(missing == left && IsRequired[static_cast<std::size_t>(id)] == 0);
    };
    while (at <= last && !mayComeNext(at)) ++at;
    if (at > last || Taken.FreeAhead(at) < left) return 0;
    if (++States > Limit) return -1;
    StateKeys keys;
    if (KnownToFail(at, static_cast<uint64_t>(left) << 20 | static_cast<uint64_t>(open) << 40,
                    keys))
        return 0;
    int result = 0;
    const int* previousAt = PreviousAt.data();
    for (int i = at; i <= last; ++i) {
        if (previousAt[i] >= at || (i > at && !mayComeNext(i))) continue;
        const int id = placeRuns[i].A;
        Taken.Flip(id);
        const int r = From(placeRuns[i].B + 1, left - 1, open == 0 ? id : 0);
        Taken.Flip(id);
        if (r == 1) return 1;
        if (r < 0) result = -1;
    }
    if (result == 0) Failed(at, keys);
    return result;
}

// The next place comes at the latest where a required player not yet taken has his last place,
// and leaves room for the places after it; missing: the required players not taken.
int SideSequenceSearch::LatestNext(int left, int& missing) const {
    int last = static_cast<int>(PlaceRuns.size()) - left;
    missing = 0;
    for (int id : Required) {
        if (Taken.Has(id)) continue;
        last = std::min(last, Taken.LastPlace(id));
        ++missing;
    }
    return last;
}

// The keys of the state at `at` in the two tables of dead ends, with the rest of the state in
// the last word; whether either table knows it fails.
bool SideSequenceSearch::KnownToFail(int at, uint64_t rest, StateKeys& keys) const {
    const std::size_t words = static_cast<std::size_t>(Words);
    Taken.WriteAhead(at, keys.Ahead);
    Taken.WriteAll(keys.Taken);
    keys.Ahead[words] = rest | static_cast<uint64_t>(at);
    keys.Taken[words] = rest;
    return Dead.Fails(keys.Ahead, 1) || DeadFrom.Fails(keys.Taken, at + 1);
}

void SideSequenceSearch::Failed(int at, const StateKeys& keys) {
    Dead.Add(keys.Ahead, 1);
    DeadFrom.Add(keys.Taken, at + 1);
}
