// The crossed search of one side of a stretch: SideSequenceSearch::FitsCrossed.
#include "core/schedule/side_sequence_search.h"

#include <algorithm>

int SideSequenceSearch::FitsCrossed(const std::vector<BoundEdge>& segment, int side,
                                    const std::vector<int>& required, const uint8_t* sideOf,
                                    int ids, int pairs, const CourtRule& rule, bool closesFirst,
                                    bool pendingFirst, bool wholeCourts) {
    WholeCourts = wholeCourts;
    if (WastedLooks[WholeCourts] > MaxWastedCrossedLooks || segment.empty()) return -1;
    if (!Prepare(segment, side, required, sideOf, ids, rule)) return -1;
    const int n = static_cast<int>(segment.size());
    Places.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const BoundEdge e = segment[static_cast<std::size_t>(i)];
        Places[static_cast<std::size_t>(i)] = side == 0 ? e : BoundEdge{e.B, e.A};
    }
    const int count = pairs | (closesFirst ? 1 << 20 : 0) | (pendingFirst ? 1 << 21 : 0) |
                      (wholeCourts ? 1 << 22 : 0);
    if (const int* known = KnownCrossed.Find(Places, required, count)) return *known;

    MarkRequired();
    OtherRequired.assign(static_cast<std::size_t>(ids) + 1, 0);
    OtherNeeded = 0;
    for (int id : required) {
        if (sideOf[id] == side) continue;
        OtherRequired[static_cast<std::size_t>(id)] = 1;
        ++OtherNeeded;
    }
    const int result = static_cast<int>(Required.size()) > pairs || OtherNeeded > pairs
                           ? 0
                           : SearchCrossed(pairs, closesFirst, pendingFirst);
    KnownCrossed.Add(Places, required, count, result);
    return result;
}

int SideSequenceSearch::SearchCrossed(int pairs, bool closesFirst, bool pendingFirst) {
    StartTables(1 << 20);
    Looks = 0;
    const std::size_t rows = static_cast<std::size_t>(pairs) + 1;
    TriedBy.resize(std::max(TriedBy.size(), rows * (2 * static_cast<std::size_t>(Ids) + 2)), 0);
    int result = 0;
    if (!pendingFirst) {
        result = FromCrossed(0, pairs, closesFirst ? OpenedBefore : 0, 0);
    } else {
        // The half-filled court's pair is taken; the next place closes its court.
        const int first = Places[0].A;
        Taken.Flip(first);
        result =
            FromCrossed(PlaceRuns[0].B + 1, pairs - 1, PendingOpen, OtherRequired[Places[0].B]);
        Taken.Flip(first);
    }
    WastedLooks[WholeCourts] += result == 0 ? Looks / 4 : Looks;
    return result;
}

// The pair at `place` may close a court opened by player `opener` of this side: neither of its
// players is kept apart from him, nor, where the pair that opened it is known (PendingOpen: the
// pair at place 0; OpenedAt + i: the pair at place i), from the other player of that pair.
bool SideSequenceSearch::MayClose(int opener, int place) {
    const BoundEdge p = Places[static_cast<std::size_t>(place)];
    const int openedAt = opener == PendingOpen ? 0 : opener >= OpenedAt ? opener - OpenedAt : -1;
    const BoundEdge kept = openedAt >= 0 ? Places[static_cast<std::size_t>(openedAt)] : BoundEdge{};
    for (int id : {openedAt >= 0 ? int{kept.A} : opener, int{kept.B}}) {
        if (id == 0) continue;
        const uint64_t* apart = Apart.Of(*Rule, id, Words);
        if (KeptApartRows::Holds(apart, p.A) || KeptApartRows::Holds(apart, p.B)) return false;
    }
    return true;
}

// As From, with the other side's players of the places: `covered` counts the places taken so far
// that hold a required player of the other side; `open` is the player of this side who opened a
// half-filled court, or with whole courts OpenedAt plus the place of the pair that did (0: none;
// OpenedBefore, PendingOpen). Of a player's places that may come next, the first that holds a
// required player of the other side and the first that does not lead to the same states as his
// later ones of their kind, from an earlier place: only those two are tried, except where a
// place opens a court whose pair is followed. The tables of dead ends hold as in From, with
// `covered` in the key.
int SideSequenceSearch::FromCrossed(int at, int left, int open, int covered) {
    if (left == 0) return Taken.HasAll(Required) && covered >= OtherNeeded ? 1 : 0;
    if (covered + left < OtherNeeded) return 0;
    int missing = 0;
    const int last = LatestNext(left, missing);
    if (missing > left) return 0;
    const bool closing = open != 0 && open != OpenedBefore;
    const bool mustCover = covered + left == OtherNeeded;
    auto mayComeNext = [&](int i) {
        ++Looks;
        const int id = PlaceRuns[static_cast<std::size_t>(i)].A;
        return !Taken.Has(id) &&
               !(missing == left && IsRequired[static_cast<std::size_t>(id)] == 0) &&
               !(mustCover && OtherRequired[Places[static_cast<std::size_t>(i)].B] == 0) &&
               !(closing && !MayClose(open, i));
    };
    while (at <= last && !mayComeNext(at)) ++at;
    if (at > last || Taken.FreeAhead(at) < left) return 0;
    if (++States > Limit || Looks > MaxCrossedLooks) return -1;
    StateKeys keys;
    if (KnownToFail(at,
                    static_cast<uint64_t>(left) << 20 | static_cast<uint64_t>(open) << 32 |
                        static_cast<uint64_t>(covered) << 56,
                    keys))
        return 0;
    const uint32_t serial = ++Serial;
    uint32_t* tried =
        &TriedBy[static_cast<std::size_t>(left) * (2 * static_cast<std::size_t>(Ids) + 2)];
    const bool follow = WholeCourts && open == 0;
    int result = 0;
    for (int i = at; i <= last; ++i) {
        if (i > at && !mayComeNext(i)) continue;
        const BoundEdge place = PlaceRuns[static_cast<std::size_t>(i)];
        const int covers = OtherRequired[Places[static_cast<std::size_t>(i)].B];
        uint32_t& mark = tried[2 * place.A + covers];
        if (mark == serial && !follow) continue;
        mark = serial;
        Taken.Flip(place.A);
        const int next = open != 0 ? 0 : follow ? OpenedAt + i : place.A;
        const int r = FromCrossed(place.B + 1, left - 1, next, covered + covers);
        Taken.Flip(place.A);
        if (r == 1) return 1;
        if (r < 0) result = -1;
    }
    if (result == 0) Failed(at, keys);
    return result;
}
