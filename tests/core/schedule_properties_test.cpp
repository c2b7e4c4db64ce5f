// Random set-ups, each run twice over: the engine, and beside it a plain step-by-step search of
// every round (whole-group tests, list scans, no running totals) on a copy of the store taken
// at the start of the round. Both must agree candidate for candidate. Completed runs must also
// keep the rules of a schedule.

#include "core/schedule/availability.h"
#include "schedule_test_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>

namespace {

// Once a reference search has examined more than this many candidates in one round, it gives up
// and sets Capped; the view then marks the whole run as skipped and asks the engine to stop.
constexpr uint64_t ReferenceCap = 100'000; // candidates per round before a set-up is skipped

// What the plain search predicts for one round, compared field by field with the engine's store
// after the round search. Valid, TooFew and TooMany mirror the store's flags, and Candidates is
// the number of candidates examined in this round only.
struct Outcome {
    std::vector<PlayerPair> Result;
    bool Valid = false, TooFew = false, TooMany = false;
    uint64_t Candidates = 0;
    // Pairs handed on to the next round: parked pairs first (only when PauseMode > 0), then every
    // filtered pair that was not selected, in list order.
    std::vector<PlayerPair> Next;
    std::vector<uint8_t> MustPlay;
    bool Capped = false;
};

// The tables' lists are 1-based with slot 0 unused, so Count entries are copied starting at index
// 1.
std::vector<uint8_t> MustPlayOf(const GroupTables& t) {
    return {t.MustPlay.Players.begin() + 1, t.MustPlay.Players.begin() + 1 + t.MustPlay.Count};
}

// Works on the copied store. RoundStatusUpdate writes this round's status into the copy's
// StatusTable before the pairs are filtered.
Outcome ReferenceDoubles(ScheduleStore& st, Group g, int r, int courts) {
    Outcome out;
    GroupTables& t = st.Of(g);
    const int n = st.CountOf(g);
    const int need = 2 * courts;
    StatusRecord& rec = t.StatusTable[r];
    RoundStatusUpdate(st, g, r, rec);
    // Both lists start with one empty element so that indexes match the 1-based lists of the
    // store. A pair that is blocked or has an unavailable player, but where neither player is
    // pausing, is dropped from both lists.
    std::vector<PlayerPair> filtered{{}}, parked;
    for (int i = 1; i <= t.PairList.Count; ++i) {
        PlayerPair q = t.PairList.Pairs[i];
        bool blocked = false;
        // Blocked pairs are found by scanning the whole PartnerBlock list for each pair, with no
        // lookup table.
        for (int e = 1; e <= t.PartnerBlock.Count; ++e)
            if (t.PartnerBlock.Entries[e] == q) blocked = true;
        const uint8_t a = rec.Status[q.First], b = rec.Status[q.Second];
        if (!blocked && IsAvailable(a) && IsAvailable(b))
            filtered.push_back(q);
        else if (IsPausing(a) || IsPausing(b))
            parked.push_back(q);
    }
    // The number of real candidates, leaving out the placeholder at index 0.
    const int length = static_cast<int>(filtered.size()) - 1;
    // sel and pos are 1-based as well: sel[i] is the i-th chosen pair and pos[i] is its index in
    // filtered, which is where the scan resumes when sel[i] is removed.
    std::vector<PlayerPair> sel(MaxResultPairs + 2);
    std::vector<int> pos(MaxResultPairs + 2);
    int k = 0;
    bool valid = false;
    // Each court needs four players. For example, 2 courts with 9 players and 2 absent leaves 7 <
    // 8, so TooMany is set and no search is made; the result stays empty and Valid stays false.
    if (n - rec.AbsentCount < 4 * courts) {
        out.TooMany = true;
    } else {
        int cursor = 1;
        for (;;) {
            // Fills the selection greedily from cursor onward. Every pair looked at counts as a
            // candidate, whether it is taken or refused for sharing a player with a pair already
            // chosen.
            while (k < need && cursor <= length) {
                PlayerPair q = filtered[cursor];
                bool clash = false;
                for (int i = 1; i <= k; ++i)
                    for (uint8_t p : {sel[i].First, sel[i].Second})
                        if (p == q.First || p == q.Second) clash = true;
                if (!clash) {
                    ++k;
                    sel[k] = q;
                    pos[k] = cursor;
                }
                ++cursor;
                if (++out.Candidates > ReferenceCap) {
                    out.Capped = true;
                    return out;
                }
            }
            // Both tests see a flag array indexed by player number that marks everyone in the
            // current selection, which may still be partial.
            if (k > 0) {
                uint8_t flags[MaxGroupPlayers + 1] = {};
                for (int i = 1; i <= k; ++i) flags[sel[i].First] = flags[sel[i].Second] = 1;
                bool must = MustPlayTest(t, n, rec, flags);
                bool balance = BalanceTest(t, n, rec, flags, r);
                valid = must && balance;
            }
            // If the selection is short or fails a test, the search backtracks. First, if more
            // players must play than the courts can hold (for example, 9 must-play players for 2
            // courts of 4), TooFew is set and the search stops at once.
            if (k < need || !valid) {
                if (t.MustPlay.Count > 4 * courts) {
                    out.TooFew = true;
                    break;
                }
                // The scan resumes just past the last chosen pair, and that pair is dropped. When
                // k is already 0, k becomes -1, which means every start has been tried.
                if (k > 0) cursor = pos[k] + 1;
                --k;
            }
            // The search ends on a full selection that passed the tests, or once k has gone below
            // zero.
            if (k == need || k < 0 || cursor < 0) break;
        }
    }
    // An exhausted search reports an empty, invalid result.
    if (k < 0) k = 0, valid = false;
    out.Valid = valid;
    out.Result.assign(sel.begin() + 1, sel.begin() + 1 + k);
    // With PauseMode 0, the parked pairs are not carried into the next round at all.
    if (st.PauseMode > 0) out.Next = parked;
    for (int i = 1; i <= length; ++i)
        if (std::find(pos.begin() + 1, pos.begin() + 1 + k, i) == pos.begin() + 1 + k)
            out.Next.push_back(filtered[i]);
    out.MustPlay = MustPlayOf(t);
    return out;
}

// Reads MixBlock two entries at a time as a couple of pairs X and Y. It returns true if p followed
// by q would bring back, in either order, X's and Y's two men, their two women, or the man of one
// with the woman of the other. When Count is odd, the last entry is ignored.
bool ReferenceVaryBlocked(const ScheduleStore& st, PlayerPair p, PlayerPair q) {
    const auto& b = st.MixBlock;
    for (int e = 1; e + 1 <= b.Count; e += 2) {
        const int mX = b.Entries[e].First, wX = b.Entries[e].Second;
        const int mY = b.Entries[e + 1].First, wY = b.Entries[e + 1].Second;
        const int m1 = p.First, w1 = p.Second, m = q.First, w = q.Second;
        if ((mX == m1 && mY == m) || (mY == m1 && mX == m) || (wY == w1 && wX == w) ||
            (wX == w1 && wY == w) || (mX == m1 && wY == w) || (wX == w1 && mY == m) ||
            (mY == m1 && wX == w) || (wY == w1 && mX == m))
            return true;
    }
    return false;
}

// m is the mixed round number, so its status rows sit after all the doubles rounds. The two
// StatusRecords are local copies, and MixedRoundStatusUpdate fills in those copies.
Outcome ReferenceMixed(ScheduleStore& st, int m, int courts) {
    Outcome out;
    const int round = st.NumDoublesRounds + m;
    const int need = 2 * courts;
    StatusRecord men = st.Of(Men).StatusTable[round];
    StatusRecord women = st.Of(Women).StatusTable[round];
    MixedRoundStatusUpdate(st, Men, men);
    MixedRoundStatusUpdate(st, Women, women);
    // Each mixed pair is a man and a woman, so First is looked up in the men's status and Second
    // in the women's.
    std::vector<PlayerPair> filtered{{}}, parked;
    for (int i = 1; i <= st.MixedPairs.Count; ++i) {
        PlayerPair q = st.MixedPairs.Pairs[i];
        const uint8_t a = men.Status[q.First], b = women.Status[q.Second];
        if (IsAvailable(a) && IsAvailable(b))
            filtered.push_back(q);
        else if (IsPausing(a) || IsPausing(b))
            parked.push_back(q);
    }
    const int length = static_cast<int>(filtered.size()) - 1;
    // The group with fewer players, Men on a tie, supplies the must-play test and the expected
    // must-play list.
    const Group smaller = st.NumMen <= st.NumWomen ? Men : Women;
    std::vector<PlayerPair> sel(MaxResultPairs + 2);
    std::vector<int> pos(MaxResultPairs + 2);
    int k = 0;
    bool valid = false;
    if (st.NumMen + st.NumWomen - men.AbsentCount - women.AbsentCount < 4 * courts) {
        out.TooMany = true;
    } else {
        int cursor = 1;
        // pos[0] is read only when backtracking from an empty selection, right before the loop
        // ends.
        pos[0] = courts;
        for (;;) {
            while (k < need && cursor <= length) {
                PlayerPair q = filtered[cursor];
                bool ok = true;
                for (int i = 1; i <= k; ++i)
                    if (sel[i].First == q.First || sel[i].Second == q.Second) ok = false;
                // An odd k means q would be the second of a couple of selections, alongside
                // sel[k]. Only at that point are the mix blocks checked against the pair just
                // before it.
                if (ok && st.VaryPairs && k % 2 == 1 && ReferenceVaryBlocked(st, sel[k], q))
                    ok = false;
                if (ok) {
                    ++k;
                    sel[k] = q;
                    pos[k] = cursor;
                }
                ++cursor;
                if (++out.Candidates > ReferenceCap) {
                    out.Capped = true;
                    return out;
                }
            }
            if (k > 0) {
                uint8_t menFlags[MaxGroupPlayers + 1] = {}, womenFlags[MaxGroupPlayers + 1] = {};
                // Each man and each woman in the selection is flagged in their own group's array.
                // Balance is then required of both groups.
                for (int i = 1; i <= k; ++i) menFlags[sel[i].First] = womenFlags[sel[i].Second] = 1;
                bool must = smaller == Men
                                ? MustPlayTest(st.Of(Men), st.NumMen, men, menFlags)
                                : MustPlayTest(st.Of(Women), st.NumWomen, women, womenFlags);
                bool bm = BalanceTest(st.Of(Men), st.NumMen, men, menFlags, round);
                bool bw = BalanceTest(st.Of(Women), st.NumWomen, women, womenFlags, round);
                valid = must && bm && bw;
                // When PairingOptions is 4 or more, the tests' outcome is overridden, so only a
                // short selection makes the search backtrack.
                if (st.Params.PairingOptions >= 4) valid = true;
            }
            if (k < need || !valid) {
                // Each group fills one slot per pair, which is need slots. For example, 3 courts
                // give 6 slots, so 7 must-play players in the smaller group sets TooFew. The
                // search stops at that point except in the last mixed round, where it backtracks
                // anyway.
                if (st.Of(smaller).MustPlay.Count > need) {
                    out.TooFew = true;
                    if (m != st.NumMixedRounds) break;
                }
                cursor = pos[k] + 1;
                --k;
            }
            // Unlike the doubles search, this one also ends when backtracking empties the
            // selection (k == 0), so a k of -1 is reached only when nothing was ever chosen.
            if (k == need || k <= 0 || cursor < 0) break;
        }
    }
    if (k < 0) k = 0;
    out.Valid = valid;
    out.Result.assign(sel.begin() + 1, sel.begin() + 1 + k);
    if (st.PauseMode > 0) out.Next = parked;
    for (int i = 1; i <= length; ++i)
        if (std::find(pos.begin() + 1, pos.begin() + 1 + k, i) == pos.begin() + 1 + k)
            out.Next.push_back(filtered[i]);
    out.MustPlay = MustPlayOf(st.Of(smaller));
    return out;
}

// Takes a copy of the store when a round begins (the round's progress text), searches it the
// plain way, and compares with the engine when the run polls for a stop after the round.
class ComparingView : public RecordingView {
public:
    // Holds the live state by reference. The engine runs on this state while the reference runs on
    // the snapshot in Before.
    explicit ComparingView(AppState& state)
        : State(state) {}

    // The phase is read from the progress text: "Heren" gives 0, "Dames" gives 1, and anything
    // else is the mixed phase 2. Phases 0 and 1 are cast straight to Group further down.
    void ShowRoundProgress(int, std::string_view text) override {
        if (Skipped) return;
        const ScheduleStore& store = State.Store();
        Phase = text.find("Heren") != std::string_view::npos   ? 0
                : text.find("Dames") != std::string_view::npos ? 1
                                                               : 2;
        // In the mixed phase, CurrentRound is used as the mixed round number, both to pick
        // CourtsMixed and as m for ReferenceMixed.
        Round = store.CurrentRound;
        // The snapshot is taken before the engine searches this round. The reference gets its own
        // copy so that the status updates it makes stay apart from the engine's run.
        Before = std::make_unique<AppState>(State);
        ScheduleStore& copy = Before->Store();
        if (Phase < 2) {
            Group g = static_cast<Group>(Phase);
            Courts = g == Men ? copy.CourtsMen[Round] : copy.CourtsWomen[Round];
            Expected = ReferenceDoubles(copy, g, Round, Courts);
        } else {
            Courts = copy.CourtsMixed[Round];
            Expected = ReferenceMixed(copy, Round, Courts);
        }
        // A capped reference has nothing to compare against. The view stops checking (both hooks
        // return early from then on), sets the stop key, and the test does not count the run as
        // completed.
        if (Expected.Capped) {
            Skipped = true;
            State.Common.StopKey = 27;
        }
        // The engine's candidate counter is cumulative, so the count at the start of the round is
        // kept and only the difference is compared.
        StartCandidates = store.Candidates;
        Pending = true;
    }

    // The stop poll right after a round search (before the round is arranged and recorded).
    void AfterSearch() {
        // Clearing Pending makes each round compared exactly once, even if further stop polls
        // arrive before the next round's progress text.
        if (!Pending || Skipped) return;
        Pending = false;
        ++Rounds;
        const ScheduleStore& store = State.Store();
        const RoundResultList& result =
            Phase < 2 ? store.Of(static_cast<Group>(Phase)).RoundResult : store.MixedResult;
        // The engine's result list is 1-based like the others, so its Count pairs start at index
        // 1.
        std::vector<PlayerPair> got(result.Pairs.begin() + 1,
                                    result.Pairs.begin() + 1 + result.Count);
        std::string where = "phase " + std::to_string(Phase) + " round " + std::to_string(Round);
        EXPECT_EQ(got, Expected.Result) << where;
        EXPECT_EQ(store.RoundValid, Expected.Valid) << where;
        EXPECT_EQ(store.TooFewCourts, Expected.TooFew) << where;
        EXPECT_EQ(store.TooManyCourts, Expected.TooMany) << where;
        EXPECT_EQ(store.Candidates - StartCandidates, Expected.Candidates) << where;
        std::vector<PlayerPair> next;
        if (Phase < 2) {
            const auto& list = store.Of(static_cast<Group>(Phase)).NextPairList;
            next.assign(list.Pairs.begin() + 1, list.Pairs.begin() + 1 + list.Count);
            EXPECT_EQ(MustPlayOf(store.Of(static_cast<Group>(Phase))), Expected.MustPlay) << where;
        } else {
            const auto& list = store.MixedNextPairs;
            next.assign(list.Pairs.begin() + 1, list.Pairs.begin() + 1 + list.Count);
            const Group smaller = store.NumMen <= store.NumWomen ? Men : Women;
            EXPECT_EQ(MustPlayOf(store.Of(smaller)), Expected.MustPlay) << where;
        }
        EXPECT_EQ(next, Expected.Next) << where;
        CheckRules(got);
    }

    // A valid complete round keeps the must-play and balance rules.
    void CheckRules(const std::vector<PlayerPair>& got) {
        const ScheduleStore& store = State.Store();
        // Only a valid round that fills every court is checked, and only in the doubles phases;
        // mixed rounds are compared with the reference but get no rule check here.
        if (!store.RoundValid || static_cast<int>(got.size()) != 2 * Courts) return;
        if (Phase < 2) {
            const Group g = static_cast<Group>(Phase);
            // The must-play marks and play counts come from the snapshot taken before the round.
            // The statuses come from the live store, which already holds this round's update.
            const GroupTables& t = Before->Store().Of(g);
            const StatusRecord& rec = store.Of(g).StatusTable[Round];
            std::set<int> placed;
            for (PlayerPair q : got) placed.insert({q.First, q.Second});
            // hi takes in every available player, while lo leaves out limited ones. For example,
            // play counts of 2, 3 and 2 with the first and third players placed give 3, 3, 3, so
            // hi == lo.
            int hi = 1, lo = Round;
            for (int p = 1; p <= store.CountOf(g); ++p) {
                if (!IsAvailable(rec.Status[p])) continue;
                // A non-zero SatOut entry in the pre-round tables marks an available player whom
                // this round must place.
                if (t.SatOut[p] != 0) {
                    EXPECT_TRUE(placed.count(p)) << "must play " << p;
                }
                int games = t.PlayCount[p] + static_cast<int>(placed.count(p));
                hi = std::max(hi, games);
                if (!IsLimited(rec.Status[p])) lo = std::min(lo, games);
            }
            EXPECT_TRUE(hi == lo || hi == lo + 1) << "balance in round " << Round;
        }
    }

    AppState& State;
    std::unique_ptr<AppState> Before;
    Outcome Expected;
    // Phase 0 and 1 are the two doubles groups and 2 is the mixed phase. Courts is the number of
    // courts the reference searched with.
    int Phase = 0, Round = 0, Courts = 0;
    uint64_t StartCandidates = 0;
    bool Pending = false;
    bool Skipped = false;
    // The number of rounds actually compared, which the first test adds up across seeds.
    int Rounds = 0;
};

// Draws every choice of a set-up from one generator seeded per case, so a seed always rebuilds the
// same set-up.
struct RandomSetUp {
    std::mt19937 Random;
    explicit RandomSetUp(uint32_t seed)
        : Random(seed) {}
    // Returns a value between lo and hi, both included. For example, Next(0, 2) == 0 happens for
    // about one draw in three.
    int Next(int lo, int hi) { return lo + static_cast<int>(Random() % (hi - lo + 1)); }

    void Fill(ScheduleSetup& s) {
        const int doubles = Next(0, 6);
        const int mixed = Next(0, 4);
        const int courts = Next(1, 6);
        const uint16_t pairing = static_cast<uint16_t>(Next(0, 7));
        const uint16_t pause = static_cast<uint16_t>(Next(0, 15));
        // Flag bits 2 and 16 are always set, while the lowest bit is drawn at random.
        s.State->Configuration.Config.CfgRec.Cfgflags =
            static_cast<uint16_t>(2 | 16 | (Next(0, 1)));
        // One set-up in three is built from plain player counts of 0 to 14 per group. The others
        // are built from 0 to 26 named members, each drawn as "h" or "d" with a code from the
        // list; "X" appears four times there, so it is drawn most often.
        if (Next(0, 2) == 0) {
            s.Pairs(Next(0, 14), Next(0, 14), doubles, mixed, courts, pairing, pause);
        } else {
            static const char* codes[] = {"X",  "X",  "X",  "X",  "1",  "2",  "3",  "4",  "5",
                                          "21", "32", "43", "20", "C",  "E",  "A1", "B2", "D1",
                                          "63", "X1", "X2", "9",  "F2", "31", "0",  "-"};
            std::vector<std::pair<std::string, std::string>> members;
            const int count = Next(0, 26);
            for (int i = 0; i < count; ++i)
                members.push_back({Next(0, 1) == 0 ? "h" : "d", codes[Next(0, 25)]});
            s.Names(members, doubles, mixed, courts, pairing, pause);
        }
        // Sometimes the organiser changes the proposed courts.
        if (Next(0, 2) == 0)
            for (int r = 1; r <= MaxRounds; ++r) {
                // Zero courts can be drawn here, so rounds without play in a group are exercised
                // too.
                s.Store().CourtsMen[r] = static_cast<uint8_t>(Next(0, 3));
                s.Store().CourtsWomen[r] = static_cast<uint8_t>(Next(0, 3));
                s.Store().CourtsMixed[r] = static_cast<uint8_t>(Next(0, 4));
            }
    }
};

// Placements of each player counted from the round table of a fresh store.
std::array<std::vector<int>, 2> PlacementsFromRoundTable(const ScheduleStore& store) {
    // Indexed by the Men and Women values, and by player number from 1. Slot 0 stays unused.
    std::array<std::vector<int>, 2> counts{std::vector<int>(MaxGroupPlayers + 1),
                                           std::vector<int>(MaxGroupPlayers + 1)};
    for (int r = 1; r <= store.NumDoublesRounds; ++r) {
        const RoundRecord& rec = store.RoundTable[r];
        // Each group's doubles courts follow the other group's courts when that group comes
        // second. For example, with LadiesFirst, 2 women's courts and 3 men's courts, the men play
        // on courts 3 to 5.
        const int menFrom = store.LadiesFirst ? store.CourtsWomen[r] : 0;
        const int womenFrom = store.LadiesFirst ? 0 : store.CourtsMen[r];
        for (int c = menFrom + 1; c <= menFrom + store.CourtsMen[r] && store.NumMen > 0; ++c)
            for (uint8_t p : rec.Courts[c])
                if (p != 0) ++counts[Men][p];
        for (int c = womenFrom + 1; c <= womenFrom + store.CourtsWomen[r] && store.NumWomen > 0;
             ++c)
            for (uint8_t p : rec.Courts[c])
                if (p != 0) ++counts[Women][p];
    }
    for (int m = 1; m <= store.NumMixedRounds; ++m) {
        const RoundRecord& rec = store.RoundTable[store.NumDoublesRounds + m];
        // Mixed courts hold men in slots 0 and 2 and women in slots 1 and 3.
        for (int c = 1; c <= store.CourtsMixed[m]; ++c) {
            if (rec.Courts[c][0] != 0) ++counts[Men][rec.Courts[c][0]];
            if (rec.Courts[c][2] != 0) ++counts[Men][rec.Courts[c][2]];
            if (rec.Courts[c][1] != 0) ++counts[Women][rec.Courts[c][1]];
            if (rec.Courts[c][3] != 0) ++counts[Women][rec.Courts[c][3]];
        }
    }
    return counts;
}

// Checks a finished run against its round table: no partner pair repeats, no mixed couple repeats,
// and each PlayCount equals the placements counted from the table.
void CheckCompletedRun(const ScheduleStore& store) {
    // Partners at most once: in each group's doubles rounds, and (man, woman) in the mixed.
    for (Group g : {Men, Women}) {
        std::set<std::pair<int, int>> partners;
        for (int r = 1; r <= store.NumDoublesRounds && store.CountOf(g) > 0; ++r) {
            const RoundRecord& rec = store.RoundTable[r];
            const int first = g == Men ? rec.FirstMen : rec.FirstWomen;
            const int last = g == Men ? rec.LastMen : rec.LastWomen;
            for (int c = first; c <= last; ++c)
                for (int half : {0, 2}) {
                    // Slots 0 and 1, and slots 2 and 3, are partners. Ordering each pair as
                    // (smaller, larger) lets a repeat in either order be caught.
                    int a = rec.Courts[c][half], b = rec.Courts[c][half + 1];
                    EXPECT_TRUE(partners.insert({std::min(a, b), std::max(a, b)}).second)
                        << "partners " << a << " " << b << " twice";
                }
        }
    }
    std::set<std::pair<int, int>> couples;
    for (int m = 1; m <= store.NumMixedRounds; ++m) {
        const RoundRecord& rec = store.RoundTable[store.NumDoublesRounds + m];
        for (int c = rec.FirstMixed; c <= rec.LastMixed; ++c)
            for (int half : {0, 2})
                EXPECT_TRUE(couples.insert({rec.Courts[c][half], rec.Courts[c][half + 1]}).second);
    }
    // Every PlayCount must equal the number of placements counted from the table, across both
    // doubles and mixed rounds.
    auto placed = PlacementsFromRoundTable(store);
    for (Group g : {Men, Women})
        for (int p = 1; p <= store.CountOf(g); ++p)
            EXPECT_EQ(store.Of(g).PlayCount[p], placed[g][p]) << "group " << g << " player " << p;
}

} // namespace

// Runs 200 seeded set-ups through the engine with the comparing view and checks the rules on each
// run that completes.
TEST(ScheduleProperties, RandomSetUpsAgreeWithThePlainSearchAndKeepTheRules) {
    int completed = 0, rounds = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        ScheduleSetup s;
        RandomSetUp random(seed);
        random.Fill(s);
        // Any question the engine asks during the run gets no answer.
        s.Ports.Messages.OnUnexpectedQuestion = [](const std::string&) {};
        ComparingView view(*s.State);
        RunPorts ports{s.Ports.Messages, s.Ports.Pump, s.Ports.Bell, view, s.Control};
        s.Control.PumpInterval = 1u << 30; // only the stop polls after each round
        s.Control.Literal = true;
        // Each stop poll triggers the comparison, and Pending limits it to one per round.
        s.Ports.Pump.OnProcess = [&](long long) { view.AfterSearch(); };
        SCOPED_TRACE("seed " + std::to_string(seed));
        StartRun(s.State->Common, s.State->Configuration, s.State->Store(), ports);
        rounds += view.Rounds;
        // Runs that were skipped, stopped or blocked are not checked against the rules.
        if (!view.Skipped && !s.Store().RunStopped && !s.Store().RunBlocked) {
            ++completed;
            CheckCompletedRun(s.Store());
        }
        // Stops at the first seed that fails, so the report names that seed alone.
        if (HasFailure()) break;
    }
    // Guards against the test passing on skipped or stopped runs, by requiring most seeds to
    // finish and many rounds to be compared.
    EXPECT_GT(completed, 130);
    EXPECT_GT(rounds, 700);
}

// Sixteen large set-ups with 30 to 69 players per group, 6 doubles rounds, 3 mixed rounds and 20
// proposed courts. Each run has a cap on candidates.
TEST(ScheduleProperties, CrowdedNightsKeepTheRules) {
    int checked = 0;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        ScheduleSetup s;
        std::mt19937 random(seed);
        const int men = 30 + static_cast<int>(random() % 40);
        const int women = 30 + static_cast<int>(random() % 40);
        s.State->Configuration.Config.CfgRec.Cfgflags = 16;
        s.Pairs(men, women, 6, 3, 20, static_cast<uint16_t>(random() % 4), 5);
        s.Control.PumpInterval = 1u << 20;
        s.Control.CandidateLimit = 5'000'000;
        // The cap keeps the time bounded by the candidate loop; the bounded search gives the
        // same rounds (search modes test) but pays for its bounds per candidate where they
        // cannot cut, as in the last mixed round of a crowded vary-pairs night.
        s.Control.Literal = true;
        s.Start();
        // A run that the candidate limit stopped is left unchecked.
        if (!s.Store().RunStopped) {
            ++checked;
            CheckCompletedRun(s.Store());
        }
    }
    // Only a run that finished can be checked; the test must not pass on stopped runs alone.
    EXPECT_GE(checked, 4);
}

// Crowded evenings with three or four mixed rounds, names and pairs: the bounded search finishes
// every one, keeping the rules (the search modes test holds it to the literal search).
TEST(ScheduleProperties, CrowdedEveningsWithManyMixedRoundsKeepTheRules) {
    // Every fifth member gets code "3" and the rest "X". Even seeds are built from plain counts
    // with 4 doubles rounds, odd seeds from names with 3. The courts are a quarter of all players;
    // for example, 10 men and 14 women give 6 courts.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        ScheduleSetup s;
        RandomSetUp random(seed);
        const int men = random.Next(8, 18), women = random.Next(8, 18), mixed = random.Next(3, 4);
        std::vector<std::pair<std::string, std::string>> members;
        for (int i = 0; i < men + women; ++i)
            members.push_back({i < men ? "h" : "d", i % 5 == 0 ? "3" : "X"});
        s.State->Configuration.Config.CfgRec.Cfgflags = 16;
        if (seed % 2 == 0)
            s.Pairs(men, women, 4, mixed, (men + women) / 4, 2, 5);
        else
            s.Names(members, 3, mixed, (men + women) / 4, 2, 5);
        s.Control.PumpInterval = 1u << 20;
        s.Control.CandidateLimit = 2'000'000;
        s.Start();
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Unlike the crowded-nights test, a stopped run here fails the test immediately.
        ASSERT_FALSE(s.Store().RunStopped);
        CheckCompletedRun(s.Store());
    }
}
