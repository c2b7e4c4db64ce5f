// The rest of an evening recomputed from round K on random evenings with every kind of status
// code: unchanged evenings come back table for table, players who leave with the letter of
// round K - 1 give what a fresh run with that code gives, and whatever changes, the kept rounds
// stay and every rule holds over the whole evening from round K on.

#include "core/schedule/availability.h"
#include "core/schedule/continuation.h"
#include "schedule_test_setup.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

// Status codes drawn for members; X fills 9 of the 28 entries, so it comes up most often, and the
// leaving test changes only members drawn with X.
const std::vector<std::string> Codes = {"X",  "X",  "X",  "X",  "X", "X",  "1",  "2",  "3",  "4",
                                        "5",  "21", "32", "C",  "E", "A1", "B2", "X1", "X2", "F",
                                        "31", "D1", "H",  "G1", "9", "X",  "X",  "X"};

// One evening's input: each member's group (h or d as RandomEvening fills them) and status code,
// the counts of doubles and mixed rounds, the courts, and the Pairing and Pause values passed to
// Names.
struct NightSetUp {
    std::vector<std::pair<std::string, std::string>> Members; // group, status code
    int Doubles = 0, Mixed = 0, Courts = 0;
    uint16_t Pairing = 2, Pause = 5;
};

// Draws 4 to 18 members of each group and shuffles them, so the groups are mixed in member order;
// Mixed may be 0, which gives evenings without a mixed round.
NightSetUp RandomEvening(std::mt19937& rnd) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
    NightSetUp e;
    const int men = pick(4, 18), women = pick(4, 18);
    for (int i = 0; i < men + women; ++i)
        e.Members.push_back({i < men ? "h" : "d", Codes[pick(0, int(Codes.size()) - 1)]});
    std::shuffle(e.Members.begin(), e.Members.end(), rnd);
    e.Doubles = pick(1, 5);
    e.Mixed = pick(0, 3);
    e.Courts = pick(2, 6);
    e.Pairing = static_cast<uint16_t>(pick(0, 7));
    e.Pause = static_cast<uint16_t>(pick(0, 15));
    return e;
}

// A set-up whose court warnings are answered "&Nee": the run goes on.
std::unique_ptr<ScheduleSetup> Quiet(bool literal) {
    auto s = std::make_unique<ScheduleSetup>();
    s->Control.Literal = literal;
    // A crowded evening can keep the literal search busy for long: such a run stops and is
    // left out.
    s->Control.CandidateLimit = 300'000;
    // Any question the messenger has no scripted answer for goes to this empty handler.
    s->Ports.Messages.OnUnexpectedQuestion = [](const std::string&) {};
    return s;
}

// Names must come before Start; the set-up returned owns the store the tests read.
std::unique_ptr<ScheduleSetup> RunEvening(const NightSetUp& e, bool literal) {
    auto s = Quiet(literal);
    s->Names(e.Members, e.Doubles, e.Mixed, e.Courts, e.Pairing, e.Pause);
    s->Start();
    return s;
}

// The round records agree in their ranges and on every court in use (courts outside the
// ranges keep whatever an earlier run left there).
bool SameRound(const ScheduleStore& a, const ScheduleStore& b, int r) {
    const RoundRecord& x = a.RoundTable[r];
    const RoundRecord& y = b.RoundTable[r];
    auto ranges = [](const RoundRecord& z) {
        return std::array{z.FirstMen,  z.LastMen,    z.FirstWomen,
                          z.LastWomen, z.FirstMixed, z.LastMixed};
    };
    // Only x's ranges are walked below, which is enough once both records have the same ranges.
    if (ranges(x) != ranges(y)) return false;
    // Court numbers are clamped to 1 through MaxCourts, so an empty range (first above last)
    // compares no courts.
    for (auto [first, last] : {std::pair{x.FirstMen, x.LastMen},
                               {x.FirstWomen, x.LastWomen},
                               {x.FirstMixed, x.LastMixed}})
        for (int c = std::max(first, 1); c <= std::min(last, MaxCourts); ++c)
            if (x.Courts[c] != y.Courts[c]) return false;
    return true;
}

// Every table a report or a later recompute reads.
void ExpectSameEvening(const ScheduleStore& a, const ScheduleStore& b) {
    // ASSERT stops here on a different round count, because the loops below index both stores by
    // a's count.
    ASSERT_EQ(a.NumRounds, b.NumRounds);
    for (int r = 1; r <= a.NumRounds; ++r) {
        EXPECT_TRUE(SameRound(a, b, r)) << "round " << r;
        for (int list = 0; list < 3; ++list) {
            EXPECT_EQ(a.PlayedResult[r][list].Count, b.PlayedResult[r][list].Count);
            EXPECT_EQ(a.PlayedResult[r][list].Pairs, b.PlayedResult[r][list].Pairs);
        }
    }
    for (Group g : {Men, Women}) {
        const GroupTables& x = a.Of(g);
        const GroupTables& y = b.Of(g);
        EXPECT_EQ(x.PlayCount, y.PlayCount);
        EXPECT_EQ(x.SatOut, y.SatOut);
        EXPECT_EQ(x.OpponentTable, y.OpponentTable);
        EXPECT_EQ(x.MustPlay.Count, y.MustPlay.Count);
        EXPECT_EQ(x.PairList.Count, y.PairList.Count);
        // Pair entries are compared from index 0 through Count, so entries past Count may differ.
        EXPECT_TRUE(std::equal(x.PairList.Pairs.begin(),
                               x.PairList.Pairs.begin() + 1 + x.PairList.Count,
                               y.PairList.Pairs.begin()));
        for (int r = 1; r <= a.NumRounds; ++r)
            EXPECT_EQ(x.StatusTable[r].Status, y.StatusTable[r].Status);
    }
    EXPECT_EQ(a.MixBlock.Count, b.MixBlock.Count);
    // Only the number of reasons is compared, not what they say.
    EXPECT_EQ(a.Reasons.size(), b.Reasons.size());
}

} // namespace

TEST(Continuation, UnchangedEveningsComeBackTableForTableFromEveryRound) {
    std::mt19937 rnd(24);
    int recomputed = 0;
    for (int i = 0; i < 60; ++i) {
        const NightSetUp e = RandomEvening(rnd);
        const bool literal = i % 3 == 0;
        auto original = RunEvening(e, literal);
        const ScheduleStore& before = original->Store();
        // Runs stopped at the candidate limit are left out.
        if (before.RunStopped) continue;
        // Every round from 2 to the last is tried as the restart point.
        for (int k = 2; k <= before.NumRounds; ++k) {
            auto setup = Quiet(literal);
            ScheduleSetup& again = *setup;
            *again.State = *original->State;
            // With members unchanged the plan must be possible and list no changes, and the
            // recompute from it must rebuild every table as the first run did.
            ContinuationPlan plan = PlanContinuation(again.State->Configuration,
                                                     again.State->Members, again.Store(), 1, k);
            ASSERT_TRUE(plan.Possible()) << plan.Refusal;
            EXPECT_TRUE(plan.Changes.empty());
            ASSERT_TRUE(PrepareContinuation(again.State->Configuration, again.State->Members,
                                            again.Store(), plan));
            again.Start();
            SCOPED_TRACE("evening " + std::to_string(i) + " from round " + std::to_string(k));
            ExpectSameEvening(before, again.Store());
            ++recomputed;
        }
    }
    EXPECT_GT(recomputed, 100);
}

namespace {

// The continuation of the evening s from round k with the tally of members.
std::unique_ptr<ScheduleSetup> Continue(const ScheduleSetup& s, const NightSetUp& members, int k,
                                        bool literal) {
    // The state is copied, so the original evening stays as it was; Tally applies the new codes
    // before the plan is made against them.
    auto next = Quiet(literal);
    *next->State = *s.State;
    next->Tally(members.Members);
    const ContinuationPlan plan =
        PlanContinuation(next->State->Configuration, next->State->Members, next->Store(), 1, k);
    EXPECT_TRUE(plan.Possible()) << plan.Refusal;
    PrepareContinuation(next->State->Configuration, next->State->Members, next->Store(), plan);
    next->Start();
    return next;
}

bool SameFirstRounds(const ScheduleStore& a, const ScheduleStore& b, int k) {
    for (int r = 1; r < k; ++r)
        if (!SameRound(a, b, r)) return false;
    return true;
}

// Rounds 1 .. k - 1 of a fresh run do not depend on the change: the same rounds from the same
// availability.
bool SameStart(const ScheduleStore& a, const ScheduleStore& b, int k) {
    // Equal prepared status in every round before k means the change leaves those rounds'
    // availability alone; only then can a fresh run stand for a continuation that keeps them.
    for (int r = 1; r < k; ++r)
        for (Group g : {Men, Women})
            if (a.Of(g).PreparedStatus[r].Status != b.Of(g).PreparedStatus[r].Status) return false;
    return SameFirstRounds(a, b, k);
}

} // namespace

TEST(Continuation, LeavingWithTheLetterOfTheLastKeptRoundIsAFreshRunWithThatCode) {
    std::mt19937 rnd(25);
    int compared = 0;
    for (int i = 0; i < 80; ++i) {
        const NightSetUp e = RandomEvening(rnd);
        const bool literal = i % 3 == 0;
        auto original = RunEvening(e, literal);
        const int rounds = original->Store().NumRounds;
        if (original->Store().RunStopped || rounds < 2) continue;
        // k is at least 2, so at least one round is kept.
        const int k = std::uniform_int_distribution<int>(2, rounds)(rnd);
        NightSetUp leaving = e;
        for (int n = 0; n < 3; ++n) {
            auto& code = leaving.Members[rnd() % leaving.Members.size()].second;
            // Only codes that are X become the letter 'A' + k - 2: with k = 2 that is A, with k =
            // 4 it is C. A member may be drawn twice, so fewer than three may change.
            if (code == "X") code = std::string(1, static_cast<char>('A' + k - 2));
        }
        auto fresh = RunEvening(leaving, literal);
        // The fresh run is used only when its first k - 1 rounds equal the original's, so both
        // runs keep the same rounds.
        if (fresh->Store().RunStopped || !SameStart(original->Store(), fresh->Store(), k)) continue;
        auto continued = Continue(*original, leaving, k, literal);
        SCOPED_TRACE("evening " + std::to_string(i) + " from round " + std::to_string(k));
        ExpectSameEvening(fresh->Store(), continued->Store());
        ++compared;
    }
    EXPECT_GT(compared, 30);
}

namespace {

// Where each player of a group stands in round r: the courts of his group (or the mixed
// courts, his slots) and how often.
std::map<int, int> Places(const ScheduleStore& st, Group g, int r) {
    const RoundRecord& rec = st.RoundTable[r];
    // Rounds after the doubles rounds are mixed; on those courts men take slots 0 and 2 and women
    // slots 1 and 3, so only the slots of g are counted.
    const bool mixed = r > st.NumDoublesRounds;
    const int first = mixed ? rec.FirstMixed : g == Men ? rec.FirstMen : rec.FirstWomen;
    const int last = mixed ? rec.LastMixed : g == Men ? rec.LastMen : rec.LastWomen;
    std::map<int, int> places;
    // A count above 1 means a player stands twice in the round, which the rule test rejects.
    for (int c = first; c <= last; ++c)
        for (int s = 0; s < 4; ++s)
            if (!mixed || (s % 2 == 0) == (g == Men)) ++places[rec.Courts[c][s]];
    return places;
}

// Partners of rounds k .. never partners before: doubles pairs of a group, mixed pairs.
void ExpectPartnersOnce(const ScheduleStore& st, int k) {
    // Keys are the list (0 men, 1 women, 2 mixed) and the two slot values. Doubles pairs are
    // sorted, so 3 with 5 and 5 with 3 are one pair, and mixed pairs keep slot order.
    std::set<std::tuple<int, int, int>> seen;
    for (int r = 1; r <= st.NumRounds; ++r) {
        const RoundRecord& rec = st.RoundTable[r];
        const bool mixed = r > st.NumDoublesRounds;
        for (int list = mixed ? 2 : 0; list <= (mixed ? 2 : 1); ++list) {
            const int first = list == 2   ? rec.FirstMixed
                              : list == 0 ? rec.FirstMen
                                          : rec.FirstWomen;
            const int last = list == 2 ? rec.LastMixed : list == 0 ? rec.LastMen : rec.LastWomen;
            for (int c = first; c <= last; ++c)
                for (int s : {0, 2}) {
                    int a = rec.Courts[c][s], b = rec.Courts[c][s + 1];
                    if (list != 2 && a > b) std::swap(a, b);
                    const bool once = seen.insert({list, a, b}).second;
                    // Repeats are accepted only when they come before round k, since those rounds
                    // are kept.
                    EXPECT_TRUE(once || r < k) << a << " and " << b << " again in round " << r;
                }
        }
    }
}

// Must-play and balance of the doubles rounds from k on that succeeded, as the searches test
// them: with the round's availability and each player's games (and balance credit) before it.
void ExpectDoublesRules(const ScheduleStore& st, int k) {
    // A round with a reason entry for a group is not tested for that group.
    std::set<std::pair<int, int>> failed;
    for (const RoundReasonEntry& e : st.Reasons) failed.insert({e.Group, e.Round});
    for (Group g : {Men, Women}) {
        const GroupTables& t = st.Of(g);
        const int n = st.CountOf(g);
        std::vector<int> games(n + 1, 0);
        std::map<int, int> before;
        for (int r = 1; r <= st.NumDoublesRounds; ++r) {
            std::map<int, int> now = Places(st, g, r);
            // Round 1 has no earlier round to sit out, so the checks start at round 2 and at k.
            if (r >= k && !failed.count({g, r}) && r > 1) {
                int hi = 1, lo = r;
                for (int p = 1; p <= n; ++p) {
                    const uint8_t s = t.StatusTable[r].Status[p];
                    if (!IsAvailable(s)) continue;
                    if (!before.count(p)) {
                        // An available player who had no place in the previous round must play
                        // this one.
                        EXPECT_TRUE(now.count(p)) << "player " << p << " sat out round " << r - 1;
                    }
                    // For example, 3 games before, a credit of 1 and a place now give 5.
                    const int after = games[p] + t.BalanceCredit[p] + (now.count(p) ? 1 : 0);
                    hi = std::max(hi, after);
                    // Limited players may raise hi but never lower lo, so the minimum comes from
                    // unlimited players only; the spread must be 0 or 1.
                    if (!IsLimited(s)) lo = std::min(lo, after);
                }
                EXPECT_TRUE(hi == lo || hi == lo + 1)
                    << "games " << lo << ".." << hi << " after round " << r;
            }
            // Games and the previous round's places are updated for every doubles round, skipped
            // ones too, so later checks see the full history.
            for (const auto& [p, count] : now) games[p] += count;
            before = now;
        }
    }
}

} // namespace

TEST(Continuation, WhateverChangesTheKeptRoundsStayAndEveryRuleHoldsFromRoundK) {
    std::mt19937 rnd(26);
    int checked = 0;
    for (int i = 0; i < 80; ++i) {
        const NightSetUp e = RandomEvening(rnd);
        auto original = RunEvening(e, i % 4 == 0);
        const int rounds = original->Store().NumRounds;
        if (original->Store().RunStopped || rounds < 2) continue;
        const int k = std::uniform_int_distribution<int>(2, rounds)(rnd);
        NightSetUp changed = e;
        std::set<int> leavers;
        // Six changes, each one of: leaving (code -), a new random code, or a new member of a
        // random group added at the end.
        for (int n = 0; n < 6; ++n) {
            const int m = static_cast<int>(rnd() % changed.Members.size());
            auto& code = changed.Members[m].second;
            switch (rnd() % 3) {
            case 0:
                code = "-";
                break;
            case 1:
                code = Codes[rnd() % Codes.size()];
                break;
            default:
                changed.Members.push_back({rnd() % 2 ? "h" : "d", Codes[rnd() % Codes.size()]});
            }
        }
        auto next = Continue(*original, changed, k, i % 4 == 0);
        const ScheduleStore& st = next->Store();
        if (st.RunStopped) continue;
        SCOPED_TRACE("evening " + std::to_string(i) + " from round " + std::to_string(k));
        EXPECT_TRUE(SameFirstRounds(original->Store(), st, k));
        for (int r = 1; r <= st.NumRounds; ++r)
            for (Group g : {Men, Women})
                for (const auto& [p, count] : Places(st, g, r)) {
                    EXPECT_EQ(count, 1) << "player " << p << " twice in round " << r;
                    if (r >= k) {
                        // From round k on, a player whose status number is 0 must not hold a
                        // place.
                        EXPECT_NE(st.Of(g).Names[p].NaamRec.StatusNr, 0) << "left, yet plays";
                    }
                }
        ExpectPartnersOnce(st, k);
        ExpectDoublesRules(st, k);
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

TEST(Continuation, AHandEditStaysAsEditedAndItsPartnersAreNotRepeated) {
    std::mt19937 rnd(27);
    int edited = 0;
    for (int i = 0; i < 40; ++i) {
        NightSetUp e = RandomEvening(rnd);
        for (auto& member : e.Members) member.second = "X";
        e.Doubles = 4;
        auto original = RunEvening(e, false);
        ScheduleStore& st = original->Store();
        const RoundRecord& two = st.RoundTable[2];
        // The swap needs two men's courts in round 2.
        if (st.RunStopped || two.LastMen < two.FirstMen + 1) continue;
        // Two men of different courts of round 2 change places: both get new partners.
        const int a = two.Courts[two.FirstMen][0], b = two.Courts[two.FirstMen + 1][1];
        // The original store is edited in place; Continue copies it with the edit.
        st.RoundTable[2].Courts[two.FirstMen][0] = static_cast<uint8_t>(b);
        st.RoundTable[2].Courts[two.FirstMen + 1][1] = static_cast<uint8_t>(a);
        const RoundRecord asEdited = st.RoundTable[2];
        // Restarting from round 3 keeps rounds 1 and 2, so round 2 must come back exactly as
        // edited.
        auto next = Continue(*original, e, 3, false);
        const ScheduleStore& after = next->Store();
        if (after.RunStopped) continue;
        EXPECT_EQ(after.RoundTable[2].Courts, asEdited.Courts);
        ExpectPartnersOnce(after, 3);
        for (Group g : {Men, Women}) {
            std::map<int, int> games;
            for (int r = 1; r <= after.NumRounds; ++r)
                for (const auto& [p, count] : Places(after, g, r)) games[p] += count;
            for (int p = 1; p <= after.CountOf(g); ++p)
                if (after.Reasons.empty()) {
                    EXPECT_EQ(after.Of(g).PlayCount[p], games[p]) << p;
                }
        }
        ++edited;
    }
    EXPECT_GT(edited, 20);
}
