// The bounded search against the literal one on thousands of random evenings: every round's
// outcome (selection, flags, search cursor, must-play lists, next pair list) and everything the
// run leaves behind must be the same; only the number of candidates may differ. The evenings are
// made crowded and over-constrained on purpose, so that every bound cuts somewhere and the
// partial-round rules act.

#include "core/schedule/completion_bound.h"
#include "schedule_test_setup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int DefaultSetUps = 150; // the sanitizer run checks memory, not coverage
constexpr bool CheckCoverage = false;
#else
constexpr int DefaultSetUps = 2500;
constexpr bool CheckCoverage = true;
#endif
constexpr uint64_t LiteralCap = 300'000; // a literal run beyond this is skipped

int SetUpCount() {
    if (const char* text = std::getenv("TOLVEX_SEARCH_SETUPS")) return std::atoi(text);
    return DefaultSetUps;
}

struct RoundOutcome {
    int Phase = 0, Round = 0;
    std::vector<PlayerPair> Result;
    bool Valid = false, TooFew = false, TooMany = false;
    int Cursor = 0;
    std::vector<PlayerPair> Next;
    std::vector<uint8_t> MustMen, MustWomen;
    bool operator==(const RoundOutcome&) const = default;
};

template <class List> std::vector<PlayerPair> PairsOf(const List& list) {
    return {list.Pairs.begin() + 1, list.Pairs.begin() + 1 + list.Count};
}

std::vector<uint8_t> MustOf(const GroupTables& t) {
    return {t.MustPlay.Players.begin() + 1, t.MustPlay.Players.begin() + 1 + t.MustPlay.Count};
}

// Marks the start of a round at its progress text; the first event poll after that is the stop
// poll right after the round's search.
class OutcomeView : public RecordingView {
public:
    void ShowRoundProgress(int line, std::string_view text) override {
        RecordingView::ShowRoundProgress(line, text);
        Phase = text.find("Heren") != std::string_view::npos   ? 0
                : text.find("Dames") != std::string_view::npos ? 1
                                                               : 2;
        Pending = true;
    }
    void AfterSearch(const ScheduleStore& store) {
        if (!Pending) return;
        Pending = false;
        RoundOutcome o;
        o.Phase = Phase;
        o.Round = store.CurrentRound;
        o.Result = PairsOf(Phase < 2 ? store.Of(static_cast<Group>(Phase)).RoundResult
                                     : store.MixedResult);
        o.Valid = store.RoundValid;
        o.TooFew = store.TooFewCourts;
        o.TooMany = store.TooManyCourts;
        o.Cursor = store.SearchCursor;
        o.Next = Phase < 2 ? PairsOf(store.Of(static_cast<Group>(Phase)).NextPairList)
                           : PairsOf(store.MixedNextPairs);
        o.MustMen = MustOf(store.Of(Men));
        o.MustWomen = MustOf(store.Of(Women));
        Rounds.push_back(o);
    }
    int Phase = 0;
    bool Pending = false;
    std::vector<RoundOutcome> Rounds;
};

struct NightSetUp {
    bool Names = false;
    std::vector<std::pair<std::string, std::string>> Members;
    int Men = 0, Women = 0, Doubles = 0, Mixed = 0, Courts = 0;
    uint16_t Pairing = 0, Pause = 0, Cfgflags = 0;
    bool OwnCourts = false;
    std::array<uint8_t, MaxRounds + 1> CourtsMen{}, CourtsWomen{}, CourtsMixed{};
};

NightSetUp RandomEvening(uint32_t seed) {
    std::mt19937 random(seed);
    auto next = [&](int lo, int hi) { return lo + static_cast<int>(random() % (hi - lo + 1)); };
    static const char* codes[] = {"X",  "X",  "X",  "X",  "1",  "2",  "2", "3",  "3",
                                  "4",  "21", "32", "43", "20", "C",  "E", "A1", "B2",
                                  "D1", "63", "X1", "X2", "31", "C2", "B", "52", "0"};
    NightSetUp e;
    e.Doubles = next(0, 7);
    e.Mixed = next(0, 5);
    e.Courts = next(1, 7);
    e.Pairing = static_cast<uint16_t>(next(0, 7));
    e.Pause = static_cast<uint16_t>(next(0, 15));
    e.Cfgflags = static_cast<uint16_t>(2 | 16 | next(0, 1));
    e.Names = next(0, 2) != 0;
    if (e.Names) {
        const int count = next(0, 34);
        const int menShare = next(1, 9);
        for (int i = 0; i < count; ++i)
            e.Members.push_back(
                {next(0, 9) < menShare ? "h" : "d", codes[next(0, std::size(codes) - 1)]});
    } else {
        e.Men = next(0, 18);
        e.Women = next(0, 18);
    }
    // Often the organiser gives courts of his own, too few and too many among them.
    e.OwnCourts = next(0, 1) == 0;
    for (int r = 1; r <= MaxRounds; ++r) {
        e.CourtsMen[r] = static_cast<uint8_t>(next(0, 5));
        e.CourtsWomen[r] = static_cast<uint8_t>(next(0, 5));
        e.CourtsMixed[r] = static_cast<uint8_t>(next(0, 6));
    }
    return e;
}

// A club evening the set-up proposes courts for, with vary pairs: crowded, or with the courts
// just too many or too few, so that the mixed rounds are often near impossible.
NightSetUp VaryPairsEvening(uint32_t seed) {
    std::mt19937 random(seed);
    auto next = [&](int lo, int hi) { return lo + static_cast<int>(random() % (hi - lo + 1)); };
    static const char* codes[] = {"X", "X", "X", "X", "X", "X", "3", "4", "C", "E", "32", "X1"};
    NightSetUp e;
    e.Doubles = next(2, 5);
    e.Mixed = next(1, 3);
    e.Courts = next(3, 8);
    e.Pairing = static_cast<uint16_t>(2 | next(0, 1) | (next(0, 3) == 0 ? 4 : 0));
    e.Pause = 5;
    e.Cfgflags = 2 | 16;
    e.Names = next(0, 1) != 0;
    const int men = next(6, 20), women = next(6, 20);
    if (e.Names) {
        for (int i = 0; i < men + women; ++i)
            e.Members.push_back({i < men ? "h" : "d", codes[next(0, std::size(codes) - 1)]});
    } else {
        e.Men = men;
        e.Women = women;
    }
    return e;
}

// A club evening as above with three or four mixed rounds and about as many players as the
// courts hold.
NightSetUp CrowdedManyMixedEvening(uint32_t seed) {
    NightSetUp e = VaryPairsEvening(seed);
    e.Mixed = 3 + static_cast<int>(seed % 2);
    const int players = e.Names ? static_cast<int>(e.Members.size()) : e.Men + e.Women;
    e.Courts = std::max(2, players / 4 - static_cast<int>(seed % 3 == 0));
    return e;
}

struct EveningRun {
    ScheduleSetup S;
    OutcomeView View;
    RunPorts Ports{S.Ports.Messages, S.Ports.Pump, S.Ports.Bell, View, S.Control};

    EveningRun(const NightSetUp& e, bool literal, uint64_t literalCap, uint64_t deepAfter = 4000,
               std::optional<double> formulaShare = {}) {
        S.Control.Literal = literal;
        S.Control.DeepCheckAfter = deepAfter;
        if (deepAfter == 1) S.Control.FormulaShare = 0;
        if (formulaShare) S.Control.FormulaShare = *formulaShare;
        S.Control.PumpInterval = 1u << 30; // no event polls inside the searches
        if (literal) S.Control.CandidateLimit = literalCap;
        S.Ports.Messages.OnUnexpectedQuestion = [](const std::string&) {};
        S.Ports.Pump.OnProcess = [this](long long) { View.AfterSearch(S.Store()); };
        S.State->Configuration.Config.CfgRec.Cfgflags = e.Cfgflags;
        if (e.Names)
            S.Names(e.Members, e.Doubles, e.Mixed, e.Courts, e.Pairing, e.Pause);
        else
            S.Pairs(e.Men, e.Women, e.Doubles, e.Mixed, e.Courts, e.Pairing, e.Pause);
        if (e.OwnCourts) {
            S.Store().CourtsMen = e.CourtsMen;
            S.Store().CourtsWomen = e.CourtsWomen;
            S.Store().CourtsMixed = e.CourtsMixed;
        }
        StartRun(S.State->Common, S.State->Configuration, S.State->Store(), Ports);
    }
};

void ExpectSameStore(const ScheduleStore& a, const ScheduleStore& b) {
    EXPECT_EQ(a.RunStopped, b.RunStopped);
    EXPECT_EQ(a.RunBlocked, b.RunBlocked);
    EXPECT_EQ(a.NumCourts, b.NumCourts);
    EXPECT_EQ(a.CourtsMen, b.CourtsMen);
    EXPECT_EQ(a.CourtsWomen, b.CourtsWomen);
    EXPECT_EQ(a.CourtsMixed, b.CourtsMixed);
    for (int r = 1; r <= MaxRounds; ++r) {
        const RoundRecord &x = a.RoundTable[r], &y = b.RoundTable[r];
        EXPECT_EQ(x.Courts, y.Courts) << "round " << r;
        EXPECT_EQ(
            std::tie(x.FirstMen, x.LastMen, x.FirstWomen, x.LastWomen, x.FirstMixed, x.LastMixed),
            std::tie(y.FirstMen, y.LastMen, y.FirstWomen, y.LastWomen, y.FirstMixed, y.LastMixed))
            << "round " << r;
    }
    for (Group g : {Men, Women}) {
        const GroupTables &x = a.Of(g), &y = b.Of(g);
        EXPECT_EQ(x.PlayCount, y.PlayCount);
        EXPECT_EQ(x.SatOut, y.SatOut);
        for (int p = 0; p <= MaxGroupPlayers; ++p) EXPECT_EQ(x.Met[p].Bits, y.Met[p].Bits);
        EXPECT_EQ(x.OpponentTable, y.OpponentTable);
        EXPECT_EQ(PairsOf(x.PairList), PairsOf(y.PairList));
        EXPECT_EQ(x.PartnerBlock.Count, y.PartnerBlock.Count);
        EXPECT_EQ(x.PartnerBlock.Entries, y.PartnerBlock.Entries);
        for (int r = 1; r <= MaxRounds; ++r) {
            EXPECT_EQ(x.StatusTable[r].Status, y.StatusTable[r].Status);
            EXPECT_EQ(x.StatusTable[r].AbsentCount, y.StatusTable[r].AbsentCount);
        }
    }
    EXPECT_EQ(PairsOf(a.MixedPairs), PairsOf(b.MixedPairs));
    EXPECT_EQ(a.MixBlock.Count, b.MixBlock.Count);
    EXPECT_EQ(a.MixBlock.Entries, b.MixBlock.Entries);
}

struct Comparison {
    int Compared = 0, Rounds = 0, Fewer = 0;
    int DoublesPartial = 0, MixedEnded = 0, MixedSearchedOn = 0, MixedGaveUp = 0;
    BoundCutCounts Cuts{};
};

// Runs both searches on the evenings the generator makes and expects the same of them.
void CompareModes(NightSetUp (*generate)(uint32_t), int setUps, uint64_t literalCap, Comparison& c,
                  uint64_t deepAfter = 4000, std::optional<double> formulaShare = {}) {
    auto& [compared, rounds, fewer, doublesPartial, mixedEnded, mixedSearchedOn, mixedGaveUp,
           cuts] = c;
    for (int seed = 1; seed <= setUps; ++seed) {
        const NightSetUp e = generate(static_cast<uint32_t>(seed));
        EveningRun literal(e, true, literalCap);
        if (literal.S.Store().RunStopped) continue; // beyond the literal cap
        EveningRun bounded(e, false, 0, deepAfter, formulaShare);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ++compared;
        ASSERT_EQ(literal.View.Rounds.size(), bounded.View.Rounds.size());
        for (std::size_t i = 0; i < literal.View.Rounds.size(); ++i) {
            const RoundOutcome &x = literal.View.Rounds[i], &y = bounded.View.Rounds[i];
            EXPECT_EQ(x.Result, y.Result) << "phase " << x.Phase << " round " << x.Round;
            EXPECT_EQ(x, y) << "phase " << x.Phase << " round " << x.Round;
            if (x.TooFew && x.Phase < 2) ++doublesPartial;
            if (x.TooFew && x.Phase == 2) {
                const bool last = x.Round == literal.S.Store().NumMixedRounds;
                ++(last ? mixedSearchedOn : mixedEnded);
            }
            if (x.Phase == 2 && !x.TooMany && x.Result.empty()) ++mixedGaveUp;
        }
        rounds += static_cast<int>(literal.View.Rounds.size());
        EXPECT_EQ(literal.S.Ports.Messages.Texts(), bounded.S.Ports.Messages.Texts());
        EXPECT_EQ(literal.View.Warnings, bounded.View.Warnings);
        ASSERT_EQ(literal.S.Store().Reasons.size(), bounded.S.Store().Reasons.size());
        for (std::size_t i = 0; i < literal.S.Store().Reasons.size(); ++i) {
            const RoundReasonEntry &x = literal.S.Store().Reasons[i],
                                   &y = bounded.S.Store().Reasons[i];
            EXPECT_EQ(std::tie(x.Group, x.Round, x.Text), std::tie(y.Group, y.Round, y.Text));
        }
        EXPECT_EQ(literal.View.Steps, literal.S.Store().Candidates);
        EXPECT_EQ(bounded.View.Steps, bounded.S.Store().Candidates);
        ExpectSameStore(literal.S.Store(), bounded.S.Store());
        if (bounded.S.Store().Candidates < literal.S.Store().Candidates) ++fewer;
        EXPECT_LE(bounded.S.Store().Candidates, literal.S.Store().Candidates);
        for (int v = 1; v < 9; ++v) cuts[v] += bounded.S.Store().BoundCuts[v];
        if (::testing::Test::HasFailure()) break;
    }
}

} // namespace

TEST(SearchModes, TheBoundedSearchGivesTheLiteralSearchsSchedules) {
    const int setUps = SetUpCount();
    Comparison c;
    CompareModes(RandomEvening, setUps, LiteralCap, c);
    const auto& [compared, rounds, fewer, doublesPartial, mixedEnded, mixedSearchedOn, mixedGaveUp,
                 cuts] = c;
    // The evenings reach every rule the comparison is about.
    if (!CheckCoverage) return;
    EXPECT_GT(compared, setUps * 8 / 10);
    EXPECT_GT(rounds, compared * 4);
    EXPECT_GT(fewer, compared / 10);
    for (int v = 1; v < 8; ++v) EXPECT_GT(cuts[v], 0u) << "bound " << v << " never cut";
    EXPECT_GT(doublesPartial, 0);
    EXPECT_GT(mixedEnded, 0);
    EXPECT_GT(mixedSearchedOn, 0);
    EXPECT_GT(mixedGaveUp, 0);
    std::printf("%d evenings, %d rounds compared; cuts %llu %llu %llu %llu %llu; partial doubles "
                "%d, mixed ended %d, mixed searched on %d, mixed gave up %d\n",
                compared, rounds, static_cast<unsigned long long>(cuts[1]),
                static_cast<unsigned long long>(cuts[2]), static_cast<unsigned long long>(cuts[3]),
                static_cast<unsigned long long>(cuts[4]), static_cast<unsigned long long>(cuts[5]),
                doublesPartial, mixedEnded, mixedSearchedOn, mixedGaveUp);
}

TEST(SearchModes, VaryPairsEveningsOfAClubGiveTheLiteralSchedules) {
    Comparison c;
    const int setUps = SetUpCount() / 25;
    CompareModes(VaryPairsEvening, setUps, 20 * LiteralCap, c);
    // Many of these evenings end within the literal cap (the others search for long without the
    // bounds); near-impossible mixed rounds and the half-filled court occur.
    if (!CheckCoverage) return;
    EXPECT_GT(c.Compared, setUps / 3);
    EXPECT_GT(c.MixedGaveUp, 0);
    for (auto v : {BoundVerdict::Balance, BoundVerdict::NoOpponent})
        EXPECT_GT(c.Cuts[static_cast<int>(v)], 0u)
            << "bound " << static_cast<int>(v) << " never cut";
    std::printf("%d vary-pairs evenings, %d rounds compared, %d mixed rounds gave up\n", c.Compared,
                c.Rounds, c.MixedGaveUp);
}

TEST(SearchModes, CrowdedEveningsWithThreeOrFourMixedRoundsGiveTheLiteralSchedules) {
    Comparison c;
    const int setUps = SetUpCount() / 50;
    CompareModes(CrowdedManyMixedEvening, setUps, 20 * LiteralCap, c);
    if (!CheckCoverage) return;
    EXPECT_GT(c.Compared, setUps / 3);
    std::printf("%d crowded evenings with 3-4 mixed rounds, %d rounds compared\n", c.Compared,
                c.Rounds);
}

// The formula of a mixed round asked after every part selection that failed: it may only ever
// cut what holds no accepted selection.
TEST(SearchModes, TheFormulaCheckAfterEveryFailedPartSelectionKeepsTheLiteralSchedules) {
    Comparison c;
    const int setUps = SetUpCount() / 50;
    CompareModes(CrowdedManyMixedEvening, setUps, 20 * LiteralCap, c, 1);
    CompareModes(VaryPairsEvening, setUps, 20 * LiteralCap, c, 1);
    CompareModes(RandomEvening, setUps, LiteralCap, c, 1);
    if (!CheckCoverage) return;
    EXPECT_GT(c.Cuts[static_cast<int>(BoundVerdict::Formula)], 0u);
    std::printf("%d evenings, %d rounds compared with the formula asked at once; it cut %llu\n",
                c.Compared, c.Rounds,
                static_cast<unsigned long long>(c.Cuts[static_cast<int>(BoundVerdict::Formula)]));
}

// The same with the formula answering beside the search (on a machine with two cores), asked
// almost at once and given far more time than it would have: its answers come while the search
// goes on, for part selections the search may since have left, and a round may end with a
// question still out.
TEST(SearchModes, TheFormulaBesideTheSearchKeepsTheLiteralSchedules) {
    Comparison c;
    const int setUps = SetUpCount() / 50;
    CompareModes(CrowdedManyMixedEvening, setUps, 20 * LiteralCap, c, 2, 1000);
    CompareModes(VaryPairsEvening, setUps, 20 * LiteralCap, c, 2, 1000);
}

// Crowded evenings whose second mixed round the rule on who may face whom makes impossible, or
// possible only far into the search (the literal search needs billions of candidates there):
// the bounds decide them in a few thousand.
TEST(SearchModes, CrowdedVaryPairsEveningsAreDecidedInFewCandidates) {
    struct Case {
        int Men, Women, Courts;
        uint16_t Pairing;
    };
    for (const Case& c : {Case{14, 22, 6, 2}, Case{16, 18, 8, 2}, Case{12, 14, 6, 2},
                          Case{24, 20, 10, 2}, Case{31, 25, 12, 2}, Case{18, 16, 8, 2}}) {
        NightSetUp e;
        e.Men = c.Men;
        e.Women = c.Women;
        e.Doubles = 4;
        e.Mixed = 2;
        e.Courts = c.Courts;
        e.Pairing = c.Pairing;
        e.Pause = 5;
        e.Cfgflags = 2 | 16;
        EveningRun run(e, false, 0);
        const ScheduleStore& store = run.S.Store();
        EXPECT_FALSE(store.RunStopped);
        EXPECT_EQ(run.View.Rounds.size(), 10u); // 4 doubles rounds of each group, 2 mixed
        EXPECT_LT(store.Candidates, 20'000u)
            << c.Men << " men, " << c.Women << " ladies, " << c.Courts << " courts";
    }
}
