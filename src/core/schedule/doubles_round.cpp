/*
 * Builds and runs one group's doubles rounds. StartDoublesPhase lists every pair of the group and
 * clears its counters. SelectDoublesRound filters that list by player status and partner blocks,
 * then hands it with a DoublesPolicy to the shared round search. ArrangeMatches reorders the
 * chosen pairs so that pairs 2c-1 and 2c, who share court c, have met as little as possible, and
 * the Record functions copy results onto court slots. AfterDoublesRound updates Met, PartnerBlock,
 * SatOut, PlayCount and the opponent table from the result; the filter and ArrangeMatches read
 * those tables in later rounds.
 */
#include "core/schedule/doubles_round.h"

#include "core/schedule/availability.h"
#include "core/schedule/candidate_poll.h"
#include "core/schedule/completion_bound.h"
#include "core/schedule/round_driver.h"
#include "core/schedule/round_failure.h"
#include "core/schedule/round_reasons.h"
#include "core/schedule/round_search.h"
#include "core/schedule/search_tracking.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A row is 256 bits, one per player number: p = 70 is bit 6 of word 1.
inline bool HasBit(const std::array<uint64_t, 4>& row, int p) {
    return (row[p >> 6] >> (p & 63)) & 1u;
}
inline void SetBit(std::array<uint64_t, 4>& row, int p) {
    row[p >> 6] |= uint64_t{1} << (p & 63);
}

} // namespace

// Pairs are (i, j) with i < j, numbered from 1: 5 players give 10 pairs, (1,2) to (4,5). The
// resets cover index 0 as well.
void StartDoublesPhase(ScheduleStore& store, Group g) {
    GroupTables& tables = store.Of(g);
    const int players = store.CountOf(g);
    int n = 0;
    for (int i = 1; i <= players; ++i)
        for (int j = i + 1; j <= players; ++j)
            tables.PairList.Pairs[++n] = {static_cast<uint8_t>(i), static_cast<uint8_t>(j)};
    tables.PairList.Count = n;
    for (int p = 0; p <= MaxGroupPlayers; ++p) {
        tables.PlayCount[p] = 0;
        tables.SatOut[p] = 0;
        tables.Met[p].Clear();
    }
}

namespace {

// What a doubles pair blocks: both its players. The must-play and balance tests follow the
// selection with running totals.
class DoublesPolicy {
public:
    // Only available players join the balance and the bounds. A player with SatOut set must play
    // this round.
    DoublesPolicy(ScheduleStore& store, GroupTables& tables, const StatusRecord& record,
                  int players, int r, int courts)
        : Tables(tables)
        , DeadTable(store.Scratch.Dead)
        , Balance(r)
        , Places(4 * courts)
        , Need(2 * courts)
        , Players(players)
        , Cuts(store.BoundCuts) {
        Bound.Start(players, false, true, r);
        for (int p = 1; p <= players; ++p) {
            if (!IsAvailable(record.Status[p])) continue;
            Games[p] = BalanceGames(tables, p);
            Limited[p] = IsLimited(record.Status[p]) ? 1 : 0;
            Balance.AddPlayer(Games[p], Limited[p] != 0);
            if (tables.SatOut[p] != 0) {
                MustFlag[p] = 1;
                MustList.Players[++MustList.Count] = static_cast<uint8_t>(p);
            }
            Bound.AddPlayer(p, 0, Games[p], Limited[p] != 0, MustFlag[p] != 0);
        }
    }

    static constexpr bool ExhaustedIsInvalid = true;
    static constexpr bool ShortRoundIsFailure = false;
    static constexpr bool UnorderedPairs = true;
    void BeforeSearch(int32_t*) {}
    void AdoptMustList() {
        Tables.MustPlay = MustList;
        MustListShown = true;
    }

    bool Accepts(int, const PlayerPair*, PlayerPair q) const {
        return (Used[q.First] | Used[q.Second]) == 0;
    }
    // FlipBit toggles rather than sets, so every Pick must be undone by exactly one Drop, or
    // UsedBits, and with it the dead-end key, would disagree with Used.
    void Pick(PlayerPair q) {
        Used[q.First] = Used[q.Second] = 1;
        FlipBit(q.First);
        FlipBit(q.Second);
        MustSelected += MustFlag[q.First] + MustFlag[q.Second];
        Balance.Select(Games[q.First], Limited[q.First] != 0);
        Balance.Select(Games[q.Second], Limited[q.Second] != 0);
    }
    void Drop(PlayerPair q) {
        Used[q.First] = Used[q.Second] = 0;
        FlipBit(q.First);
        FlipBit(q.Second);
        MustSelected -= MustFlag[q.First] + MustFlag[q.Second];
        Balance.Unselect(Games[q.First], Limited[q.First] != 0);
        Balance.Unselect(Games[q.Second], Limited[q.Second] != 0);
    }
    // The must list reaches the group's tables on the first test, which is what TooFew reads
    // afterwards. The test passes only when every must-play player is in the selection.
    bool Test() {
        if (!MustListShown) AdoptMustList();
        return MustSelected == MustList.Count && Balance.Passes();
    }
    // The count is that of the group's last must-play test, which may be of an earlier round
    // when this one has not tested a selection yet.
    bool TooFew() const { return Tables.MustPlay.Count > Places; }
    // More players must play than there are places: the partial selection is the round.
    bool EndsAtTooFew() const { return true; }
    int Floor() const { return 0; }
    int CursorAtEmpty(int cursor) const { return cursor; }

    // Only pairs from the cursor on whose players are both free become edges. Need - k is the
    // number of pairs still wanted: with 2 courts Need is 4, so after one pair three more must
    // fit. The work is the pairs scanned plus the players.
    BoundVerdict Verdict(int k, const PlayerPair*, const PlayerPair* list, int cursor, int length,
                         uint64_t& work) {
        Edges.clear();
        for (int i = cursor; i <= length; ++i) {
            const PlayerPair q = list[i];
            if ((Used[q.First] | Used[q.Second]) == 0) Edges.push_back({q.First, q.Second});
        }
        work = static_cast<uint64_t>(length - cursor + 1 + Players);
        return Bound.Check(Used, Edges.data(), static_cast<int>(Edges.size()), Need - k);
    }
    BoundCutCounts& CutCounts() { return Cuts; }
    CompletionBound& Bounds() { return Bound; }

    // A doubles pair may join any part selection without these players: the players are the
    // key.
    DeadEnds& Dead() { return DeadTable; }
    // Players are numbered from 1, so player 64 already needs a second word: 63 players take one
    // word, 64 take two.
    int KeyWords() const { return Players / 64 + 1; }
    // The key is only the set of players used, whatever pairs they came in.
    void WriteKey(int, const PlayerPair*, uint64_t* key) const {
        for (int i = 0; i < KeyWords(); ++i) key[i] = UsedBits[i];
    }

private:
    void FlipBit(int p) { UsedBits[p >> 6] ^= uint64_t{1} << (p & 63); }

    GroupTables& Tables;
    DeadEnds& DeadTable;
    // The same players as Used, packed into bits so that they can be copied straight into a key.
    uint64_t UsedBits[4] = {};
    BalanceTracker Balance;
    int Places;
    int Need;
    int Players;
    CompletionBound Bound;
    BoundCutCounts& Cuts;
    std::vector<BoundEdge> Edges;
    // Indexed by player number: 1 while the player is in the selection.
    uint8_t Used[MaxGroupPlayers + 1] = {};
    uint8_t MustFlag[MaxGroupPlayers + 1] = {};
    uint8_t Limited[MaxGroupPlayers + 1] = {};
    uint8_t Games[MaxGroupPlayers + 1] = {};
    MustPlayList MustList;
    int MustSelected = 0;
    bool MustListShown = false;
};

} // namespace

// The flags are cleared before any check, so a throw leaves them false.
void SelectDoublesRound(ScheduleStore& store, RunPorts& ports, Group g, int r, int courts) {
    GroupTables& tables = store.Of(g);
    SearchScratch& scratch = store.Scratch;
    const int players = store.CountOf(g);

    store.SearchCursor = 1;
    store.RoundValid = store.TooFewCourts = store.TooManyCourts = false;
    if (tables.PairList.Count < 0 || tables.PairList.Count > MaxDoublesPairs)
        throw RoundFailure("pair list longer than its table");

    StatusRecord& record = tables.StatusTable[r];
    RoundStatusUpdate(store, g, r, record);
    const int absent = record.AbsentCount;
    const auto& status = record.Status;

    // Filter: usable pairs stay in order; pairs with a pausing player are parked for later;
    // the rest are dropped for good. A block is an ordered entry: (b, a) does not block (a, b).
    const auto& blocks = tables.PartnerBlock;
    // The blocks are written into the shared scratch rows for this filter only.
    for (int e = 1; e <= blocks.Count; ++e)
        SetBit(scratch.Blocked[blocks.Entries[e].First], blocks.Entries[e].Second);
    MixedPairList& filtered = scratch.Filtered;
    MixedPairList& parked = scratch.Parked;
    filtered.Count = parked.Count = 0;
    bool outside = false;
    for (int i = 1; i <= tables.PairList.Count; ++i) {
        const PlayerPair q = tables.PairList.Pairs[i];
        if (q.First < 1 || q.First > players || q.Second < 1 || q.Second > players) {
            outside = true;
            continue;
        }
        const bool blocked = HasBit(scratch.Blocked[q.First], q.Second);
        if (!blocked && IsAvailable(status[q.First]) && IsAvailable(status[q.Second]))
            filtered.Pairs[++filtered.Count] = q;
        else if (IsPausing(status[q.First]) || IsPausing(status[q.Second]))
            parked.Pairs[++parked.Count] = q;
    }
    // Only the rows set above are cleared, and this happens before the throw, so the shared
    // scratch holds no blocks afterwards even on failure.
    for (int e = 1; e <= blocks.Count; ++e) scratch.Blocked[blocks.Entries[e].First] = {};
    if (outside) throw RoundFailure("pair list names a player outside the group");

    // Places beyond the count read as "no pair", so a partial round never shows pairs of an
    // earlier round.
    RoundResultList& result = tables.RoundResult;
    result.Count = 0;
    // Filling every place means a later partial round reads zeros beyond its count.
    result.Pairs.fill({});

    const RoundFrame frame{filtered, parked, courts, store.PauseMode > 0, result};
    std::optional<DoublesPolicy> policy;
    // With 10 players, 3 absent and 2 courts, 7 < 8, so the round has too many courts and no
    // policy is made.
    if (players - absent < 4 * courts)
        store.TooManyCourts = true;
    else
        policy.emplace(store, tables, record, players, r, courts);

    // A round taken as played comes from PlayedResult; joinsLater marks pairs with a player who
    // joins only after round r.
    if (store.TakesAsPlayed(r)) {
        auto joinsLater = [&](PlayerPair q) {
            return tables.JoinsAt[q.First] > r || tables.JoinsAt[q.Second] > r;
        };
        TakeAsPlayed(store, frame, policy, tables.NextPairList, store.PlayedResult[r][g],
                     joinsLater);
        return;
    }

    // Why the round fails, from its counts and from the bounds at its start (the search has
    // dropped every pair again whenever the bounds are asked).
    auto explain = [&](const SearchOutcome& found) {
        RoundFacts f;
        f.GroupIndex = g;
        f.Courts = courts;
        f.Stopped = found.Stopped;
        f.TooMany = store.TooManyCourts;
        f.CanPlay = players - absent;
        f.Absent = absent;
        f.TooFew = store.TooFewCourts;
        f.MustPlay = tables.MustPlay.Count;
        f.MustGroup = g;
        // GamesLow starts high so that the first available player lowers it; with nobody available
        // it is set to 0 below.
        f.GamesLow = 255;
        for (int p = 1; p <= players; ++p) {
            if (IsPausing(status[p])) ++f.Pausing[0];
            if (!IsAvailable(status[p])) continue;
            ++f.Available[0];
            f.GamesLow = std::min<int>(f.GamesLow, tables.PlayCount[p]);
            f.GamesHigh = std::max<int>(f.GamesHigh, tables.PlayCount[p]);
        }
        if (f.Available[0] == 0) f.GamesLow = 0;
        if (policy && !f.Stopped && !f.TooFew) {
            f.Verdict = ReasonVerdict(*policy, filtered.Pairs.data(), filtered.Count);
            f.WithPartner[0] = policy->Bounds().FreeWithPartner(0);
            f.Capacity = policy->Bounds().PairCapacity();
            if (f.Verdict == BoundVerdict::Stranded)
                f.Stranded = PlayerName(store, g, policy->Bounds().StrandedId());
        }
        store.RoundReasonText = ExplainRound(store, f);
    };
    SearchAndRecord(store, ports, frame, policy, tables.NextPairList, explain);
}

// Rounds before 2 keep the order the search gave.
void ArrangeMatches(ScheduleStore& store, Group g, int r) {
    if (r < 2) return;
    GroupTables& tables = store.Of(g);
    RoundResultList& result = tables.RoundResult;
    const int count = result.Count;
    if (count <= 0) return;
    const int players = store.CountOf(g);

    // 1 when b is a player of the group who has met a1 or a2, else 0.
    auto met = [&](int a1, int a2, int b) {
        return b >= 1 && b <= players && (tables.Met[a1].Has(b) || tables.Met[a2].Has(b)) ? 1 : 0;
    };
    // w[i][j] counts the meetings between pair i and pair j, each one seen from both sides. For
    // pairs (1,2) and (3,4), where only 1 and 3 have met, w is 1 + 0 + 1 + 0 = 2. The diagonal is
    // 100, so a pair is taken as its own opponent only when no other pair is free.
    int w[MaxResultPairs + 1][MaxResultPairs + 1];
    for (int i = 1; i <= count; ++i) {
        const PlayerPair a = result.Pairs[i];
        for (int j = 1; j <= count; ++j) {
            if (i == j) {
                w[i][j] = 100;
                continue;
            }
            const PlayerPair b = result.Pairs[j];
            w[i][j] = met(a.First, a.Second, b.First) + met(a.First, a.Second, b.Second) +
                      met(b.First, b.Second, a.First) + met(b.First, b.Second, a.Second);
        }
    }

    bool isFree[MaxResultPairs + 1];
    std::fill(std::begin(isFree), std::end(isFree), true);
    int order[MaxResultPairs + 2] = {};
    int placed = 0;
    auto freeWith = [&](int i, int value) {
        int c = 0;
        for (int j = 1; j <= count; ++j)
            if (isFree[j] && w[i][j] == value) ++c;
        return c;
    };
    // Each pass places two pairs.
    while (placed < count) {
        int cnt[MaxResultPairs + 1] = {};
        // For each pair, the number of free opponents at its lowest weight.
        for (int i = 1; i <= count; ++i) {
            int low = 100;
            for (int j = 1; j <= count; ++j)
                if (isFree[j] && w[i][j] < low) low = w[i][j];
            cnt[i] = freeWith(i, low);
        }
        // The pair with the fewest best opponents goes first ...
        int a = 0, fewest = 100;
        for (int i = 1; i <= count; ++i)
            if (isFree[i] && cnt[i] < fewest) fewest = cnt[i], a = i;
        // m is the lowest weight from a to a free pair. It is 100 only when a is the last free
        // pair.
        int m = 100;
        for (int j = 1; j <= count; ++j)
            if (isFree[j] && w[a][j] < m) m = w[a][j];
        int b = 0;
        for (int j = 1; j <= count && b == 0; ++j)
            if (isFree[j] && w[a][j] == m) b = j;
        // ... against the opponent with the fewest alternatives at that level.
        int best = 100;
        for (int i = 1; i <= count; ++i) {
            if (!isFree[i] || w[i][a] != m) continue;
            int c = freeWith(i, m);
            if (c < best) best = c, b = i;
        }
        // With an odd count the last pair is left alone: it takes both places and the
        // second falls outside the result.
        order[++placed] = a;
        order[++placed] = b;
        isFree[a] = isFree[b] = false;
    }
    // The copy goes through a temporary because order indexes the old positions.
    PlayerPair arranged[MaxResultPairs + 1];
    for (int i = 1; i <= count; ++i) arranged[i] = result.Pairs[order[i]];
    for (int i = 1; i <= count; ++i) result.Pairs[i] = arranged[i];
}

namespace {

// Pair k goes to court offset + (k + 1) / 2, an odd k to slots 0 and 1 and an even k to slots 2
// and 3. With offset 3, k = 4 fills court 5, slots 2 and 3. Last counts only full courts: 5 pairs
// at offset 0 write courts 1 to 3 but give last = 2.
void WritePairs(RoundRecord& record, const RoundResultList& result, int offset, int32_t& first,
                int32_t& last) {
    for (int k = 1; k <= result.Count; ++k) {
        const int court = offset + (k + 1) / 2;
        if (court > MaxCourts) break; // the run never gives a round more than 32 courts
        const int slot = (k % 2 == 1) ? 0 : 2;
        record.Courts[court][slot] = result.Pairs[k].First;
        record.Courts[court][slot + 1] = result.Pairs[k].Second;
    }
    first = offset + 1;
    last = offset + result.Count / 2;
}

} // namespace

// With ladies first the women's courts come first and the men's start after CourtsWomen[r];
// otherwise the women's start after CourtsMen[r].
void RecordRound(ScheduleStore& store, Group g, int r) {
    RoundRecord& record = store.RoundTable[r];
    const RoundResultList& result = store.Of(g).RoundResult;
    store.PlayedResult[r][g] = result;
    if (g == Men) {
        const int offset = store.LadiesFirst ? store.CourtsWomen[r] : 0;
        WritePairs(record, result, offset, record.FirstMen, record.LastMen);
    } else {
        const int offset = store.LadiesFirst ? 0 : store.CourtsMen[r];
        WritePairs(record, result, offset, record.FirstWomen, record.LastWomen);
    }
}

// Mixed round m is round NumDoublesRounds + m in the tables, stored in column 2 and starting at
// court 1.
void RecordMixedRound(ScheduleStore& store, int m) {
    const int r = store.NumDoublesRounds + m;
    RoundRecord& record = store.RoundTable[r];
    store.PlayedResult[r][2] = store.MixedResult;
    WritePairs(record, store.MixedResult, 0, record.FirstMixed, record.LastMixed);
}

// AfterDoublesRound reads pair 2c of the last court even when the count is odd; SelectDoublesRound
// clears every place, so that pair reads 0/0.
void AfterDoublesRound(ScheduleStore& store, Group g, int r) {
    GroupTables& tables = store.Of(g);
    const RoundResultList& result = tables.RoundResult;
    const int players = store.CountOf(g);
    // A court of the result may hold a single pair (a partial round); its missing pair is 0/0.
    const int courts = (result.Count + 1) / 2;

    // Each court blocks its two cross-net pairs as ordered entries, first player then second. On a
    // partial court the entries name player 0.
    if (store.VaryPairs) {
        for (int c = 1; c <= courts; ++c) {
            const PlayerPair x = result.Pairs[2 * c - 1];
            const PlayerPair y = result.Pairs[2 * c];
            tables.PartnerBlock.Append({x.First, y.Second});
            tables.PartnerBlock.Append({x.Second, y.First});
        }
    }

    // Each real player on a court records the other three as met.
    for (int c = 1; c <= courts; ++c) {
        const uint8_t four[4] = {result.Pairs[2 * c - 1].First, result.Pairs[2 * c - 1].Second,
                                 result.Pairs[2 * c].First, result.Pairs[2 * c].Second};
        for (int i = 0; i < 4; ++i) {
            if (four[i] == 0) continue;
            for (int j = 0; j < 4; ++j)
                if (j != i) tables.Met[four[i]].Add(four[j]);
        }
    }

    // Every player first counts as sitting out with no opponents, and players in the result are
    // then marked.
    auto& opponents = tables.OpponentTable[r];
    for (int p = 1; p <= players; ++p) {
        tables.SatOut[p] = 1;
        opponents[p] = {};
    }
    for (int k = 1; k <= result.Count; ++k) {
        const PlayerPair a = result.Pairs[k];
        for (uint8_t p : {a.First, a.Second}) {
            tables.SatOut[p] = 0;
            ++tables.PlayCount[p];
        }
        // An odd k faces pair k + 1. On a partial court that pair is 0/0: a's players get {0, 0}
        // and the other side is skipped.
        if (k % 2 == 1) {
            const PlayerPair b = result.Pairs[k + 1];
            opponents[a.First] = {b.First, b.Second};
            opponents[a.Second] = {b.First, b.Second};
            if (b.First != 0) opponents[b.First] = {a.First, a.Second};
            if (b.Second != 0) opponents[b.Second] = {a.First, a.Second};
        }
    }
}
