// The evening's history against a plain model, and the evening file on computed evenings: random
// hand edits, undos, redos and recomputes walk the history as a list of states with a cursor;
// an evening written and read back shows every report as before and recomputes the same rest.

#include "core/evening/evening_capture.h"
#include "core/evening/evening_file.h"
#include "core/evening/evening_history.h"
#include "core/evening/evening_keeper.h"
#include "core/reports/report_build.h"
#include "core/schedule/continuation.h"
#include "failing_file_system.h"
#include "file_test_support.h"
#include "schedule_test_setup.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Each member's code is drawn uniformly from these ten entries, so "X" turns up four times in ten
// and every other code once in ten.
const std::vector<std::string> Codes = {"X", "X", "X", "3", "2", "C", "X1", "21", "E", "X"};

// Builds and computes one random night from the shared generator: 6 to 17 men and 6 to 17 women (6
// plus a draw of 0..11), 2 to 4 doubles and 0 to 2 mixed, either as pairs or as named members with
// random codes. A night may end with RunStopped set, and the callers skip such nights.
std::unique_ptr<ScheduleSetup> RandomNight(std::mt19937& rnd, bool pairs) {
    auto s = std::make_unique<ScheduleSetup>();
    // The handler does nothing, so a question raised during the computation cannot hold up the
    // run.
    s->Ports.Messages.OnUnexpectedQuestion = [](const std::string&) {};
    s->Control.CandidateLimit = 300'000;
    // Each declarator is evaluated in turn, so for a fixed seed the draws, and with them every
    // night, come out the same on each run.
    const int men = 6 + static_cast<int>(rnd() % 12), women = 6 + static_cast<int>(rnd() % 12);
    const int doubles = 2 + static_cast<int>(rnd() % 3), mixed = static_cast<int>(rnd() % 3);
    if (pairs) {
        s->Pairs(men, women, doubles, mixed, 4);
    } else {
        std::vector<std::pair<std::string, std::string>> members;
        for (int i = 0; i < men + women; ++i)
            members.push_back({i < men ? "h" : "d", Codes[rnd() % Codes.size()]});
        s->Names(members, doubles, mixed, 4);
    }
    s->Start();
    return s;
}

// What a hand edit changes, as the model keeps it.
struct EditedState {
    // Indexed 0..MaxRounds, hence MaxRounds + 1 entries; the play counts likewise hold
    // MaxGroupPlayers + 1 entries.
    std::array<RoundRecord, MaxRounds + 1> Rounds;
    std::array<uint8_t, MaxGroupPlayers + 1> MenGames, WomenGames;
    // Rounds are compared byte for byte, one RoundRecord at a time, then the play counts of both
    // groups.
    bool operator==(const EditedState& o) const {
        for (int r = 0; r <= MaxRounds; ++r)
            if (std::memcmp(&Rounds[r], &o.Rounds[r], sizeof(RoundRecord)) != 0) return false;
        return MenGames == o.MenGames && WomenGames == o.WomenGames;
    }
};

// A copy by value, so later edits to the store leave a snapshot already in the model as it was.
EditedState StateOf(const ScheduleStore& st) {
    return {st.RoundTable, st.Of(Men).PlayCount, st.Of(Women).PlayCount};
}

// An exchange of two players of one group in a random round; false when it changes nothing.
bool RandomEdit(std::mt19937& rnd, ScheduleSetup& s, HandEdit& edit) {
    const ScheduleStore& st = s.Store();
    // Group 0 or 1, drawn before the player count that depends on it.
    edit.Group = static_cast<int>(rnd() % 2);
    const int n = st.CountOf(static_cast<Group>(edit.Group));
    // With fewer than two players or no rounds there is nothing to exchange, and nothing more is
    // drawn.
    if (n < 2 || st.NumRounds < 1) return false;
    edit.Round = 1 + static_cast<int>(rnd() % st.NumRounds);
    // Both players are drawn from 1..n independently and may coincide; MakeHandEdit's result then
    // tells whether anything changed.
    edit.PlayerA = 1 + static_cast<int>(rnd() % n);
    edit.PlayerB = 1 + static_cast<int>(rnd() % n);
    // The caller snapshots the store right after a true result, so the exchange is already in the
    // store when this returns.
    return MakeHandEdit(edit, s.Store(), s.State->Common);
}

// Lines of report kinds 1 to 5 in order, with kinds that give no report left out; two setups that
// agree here show the same reports.
std::vector<std::string> AllReports(ScheduleSetup& s) {
    std::vector<std::string> lines;
    for (int kind = 1; kind <= 5; ++kind) {
        const ReportOpening opening = PrepareReport(s.State->Common, s.State->Configuration,
                                                    s.Store(), s.Ports.Messages, kind);
        if (!opening.Report) continue;
        for (const TResultObj& line : opening.Report->Lines) lines.push_back(line.Regel);
    }
    return lines;
}

} // namespace

// Up to 60 random steps per night; after each step the store must equal the model state at the
// cursor, and CanUndo and CanRedo must match the cursor's place in the list.
TEST(EveningHistory, RandomEditsUndosAndRedosFollowAPlainListOfStates) {
    std::mt19937 rnd(31);
    for (int night = 0; night < 12; ++night) {
        auto s = RandomNight(rnd, false);
        if (s->Store().RunStopped) continue;
        Evening& history = s->State->Evenings.History;
        // The first computation is the bottom state, model entry 0, which no undo goes below.
        RecordComputation(history, s->Store(), s->State->Common, 1);
        std::vector<EditedState> model{StateOf(s->Store())};
        std::size_t cursor = 0;
        for (int step = 0; step < 60; ++step) {
            const int what = static_cast<int>(rnd() % 10);
            // Of ten draws, 0 to 4 edit, 5 to 7 undo, 8 redo and 9 recompute.
            if (what < 5) {
                HandEdit edit;
                // An edit that changes nothing is not recorded, and continue also skips the checks
                // below.
                if (!RandomEdit(rnd, *s, edit)) continue;
                RecordHandEdit(history, edit);
                // A new step drops every state after the cursor, as the history drops its redo
                // tail: with four states and the cursor at 1, the model keeps two and grows to
                // three with the cursor at 2.
                model.resize(cursor + 1);
                model.push_back(StateOf(s->Store()));
                ++cursor;
            } else if (what < 8) {
                // Undo reports true exactly when an earlier state exists, and only then does the
                // cursor move back.
                EXPECT_EQ(Undo(history, s->Store(), s->State->Common), cursor > 0);
                if (cursor > 0) --cursor;
            } else if (what < 9) {
                // Redo reports true exactly when a later state is left in the list.
                EXPECT_EQ(Redo(history, s->Store(), s->State->Common), cursor + 1 < model.size());
                if (cursor + 1 < model.size()) ++cursor;
            } else if (s->Store().NumRounds >= 2) {
                // A recompute of the last round with nothing changed: a step of its own.
                const int k = s->Store().NumRounds;
                const ContinuationPlan plan =
                    PlanContinuation(s->State->Configuration, s->State->Members, s->Store(), 1, k);
                ASSERT_TRUE(PrepareContinuation(s->State->Configuration, s->State->Members,
                                                s->Store(), plan));
                s->Start();
                // The recompute is recorded like an edit, so it too cuts off the redo tail.
                RecordComputation(history, s->Store(), s->State->Common, k);
                model.resize(cursor + 1);
                model.push_back(StateOf(s->Store()));
                ++cursor;
            }
            // An ASSERT here ends the whole test at the first mismatch, naming the night and step.
            ASSERT_TRUE(StateOf(s->Store()) == model[cursor])
                << "night " << night << " step " << step;
            EXPECT_EQ(CanUndo(history), cursor > 0);
            EXPECT_EQ(CanRedo(history), cursor + 1 < model.size());
        }
        // Undoing until Undo fails must land on the bottom state, and redoing until Redo fails
        // must land on the last one.
        while (Undo(history, s->Store(), s->State->Common)) {
        }
        EXPECT_TRUE(StateOf(s->Store()) == model.front());
        while (Redo(history, s->Store(), s->State->Common)) {
        }
        EXPECT_TRUE(StateOf(s->Store()) == model.back());
    }
}

// Each night is written as evening text and read into a fresh setup whose reports must match the
// original; then both setups are recomputed from the same round and compared again.
TEST(EveningHistory, AnEveningReadBackShowsEveryReportAndRecomputesTheSameRest) {
    std::mt19937 rnd(32);
    for (int night = 0; night < 16; ++night) {
        // Nights 3, 7, 11 and 15 use pairs, and those skip the recompute below.
        const bool pairs = night % 4 == 3;
        auto s = RandomNight(rnd, pairs);
        if (s->Store().RunStopped) continue;
        Evening& history = s->State->Evenings.History;
        RecordComputation(history, s->Store(), s->State->Common, 1);
        // Up to three edits; those that change nothing are not recorded.
        for (int i = 0; i < 3; ++i) {
            HandEdit edit;
            if (RandomEdit(rnd, *s, edit)) RecordHandEdit(history, edit);
        }
        // One undo leaves a redo step that the file must carry, which CanRedo checks below.
        Undo(history, s->Store(), s->State->Common);
        // Taken after the undo, so the reports show the current state rather than the last edit.
        const std::vector<std::string> before = AllReports(*s);

        EveningLoad load = LoadEveningText(EveningFileText(history, {"club.tvs", "nu"}));
        ASSERT_TRUE(load.Loaded) << load.Error;
        ScheduleSetup again;
        again.Ports.Messages.OnUnexpectedQuestion = [](const std::string&) {};
        // The fresh setup gets the same members before the evening is shown in it.
        again.State->Members = s->State->Members;
        // Puts the loaded evening's current state into the fresh store.
        ShowCurrent(*load.Loaded, again.Store(), again.State->Common);
        EXPECT_EQ(AllReports(again), before) << "night " << night;
        EXPECT_EQ(CanRedo(*load.Loaded), CanRedo(history));

        if (pairs || s->Store().NumRounds < 2) continue;
        // k runs from 2 to NumRounds: with 5 rounds, rnd() % 4 gives 0..3, so k is 2..5.
        const int k = 2 + static_cast<int>(rnd() % (s->Store().NumRounds - 1));
        // Both setups get the same inputs and recompute, so any difference in the result comes
        // from what the file carried.
        for (ScheduleSetup* one : {s.get(), &again}) {
            const ContinuationPlan plan = PlanContinuation(one->State->Configuration,
                                                           one->State->Members, one->Store(), 1, k);
            ASSERT_TRUE(PrepareContinuation(one->State->Configuration, one->State->Members,
                                            one->Store(), plan));
            one->Start();
        }
        EXPECT_EQ(AllReports(again), AllReports(*s)) << "recomputed from " << k;
    }
}

TEST(EveningKeeper, AFailedWriteIsToldOnceAndAGuardedFileIsOnlyOverwrittenWhenAsked) {
    std::mt19937 rnd(33);
    auto s = RandomNight(rnd, false);
    ScratchFolder folder;
    const std::string club = folder.Path("club.tvs");
    EveningState& state = s->State->Evenings;
    RecordComputation(state.History, s->Store(), s->State->Common, 1);
    // Binds the evening to the club file; the file checked below is club.tve in the same folder.
    KeepEveningBeside(state, club);
    ScriptedMessenger& msg = s->Ports.Messages;
    // Cleared so that only the messages from keeping the evening are counted.
    msg.Clear();

    FailingFileSystem full;
    // On this file system the writes fail, so both keeps below return false.
    full.WriteLimit = 100;
    EXPECT_FALSE(KeepEvening(state, msg, "nu", full));
    EXPECT_FALSE(KeepEvening(state, msg, "nu", full));
    ASSERT_EQ(msg.Shown.size(), 1u); // told once, and the work goes on
    EXPECT_EQ(msg.Shown[0].Text.rfind("Het schema kan niet bewaard worden in het avondbestand:", 0),
              0u);
    // The failed writes leave no evening file behind.
    EXPECT_FALSE(Exists(folder.Path("club.tve")));
    // On the real file system the keep succeeds and writes club.tve.
    ASSERT_TRUE(KeepEvening(state, msg, "nu"));

    // Opened again: the evening is offered; "&Nee" leaves the file as it is.
    const std::string kept = ReadBytes(folder.Path("club.tve"));
    // The answer is queued before the offer that asks the question.
    msg.Answer(ResultNo);
    EXPECT_FALSE(OfferEvening(state, club, s->Store(), s->State->Common, msg));
    EXPECT_NE(msg.Last().Text.find("Bij club.tvs hoort nog het schema van"), std::string::npos);
    // Declining leaves the kept file exactly as it was written.
    EXPECT_EQ(ReadBytes(folder.Path("club.tve")), kept);

    // A damaged file is told, kept, and overwritten only after "&Ja".
    WriteBytes(folder.Path("club.tve"), kept.substr(0, kept.size() / 2));
    // A damaged file is only reported and no question is asked, so the offer returns false.
    EXPECT_FALSE(OfferEvening(state, club, s->Store(), s->State->Common, msg));
    EXPECT_EQ(msg.Last().Text.rfind("Het avondbestand club.tve kan niet gebruikt worden:", 0), 0u);
    // This No answers the keep's question whether to overwrite the damaged file.
    msg.Answer(ResultNo);
    EXPECT_FALSE(KeepEvening(state, msg, "nu"));
    EXPECT_FALSE(KeepEvening(state, msg, "nu")); // declined: not asked again
    // After the No, the damaged file is still there, untouched.
    EXPECT_EQ(ReadBytes(folder.Path("club.tve")), kept.substr(0, kept.size() / 2));
    // Opening again reports the damage anew, and this time a Yes lets the keep overwrite the file.
    EXPECT_FALSE(OfferEvening(state, club, s->Store(), s->State->Common, msg));
    msg.Answer(ResultYes);
    EXPECT_TRUE(KeepEvening(state, msg, "nu"));

    // "&Ja" to the offer brings the evening back into an empty program.
    ScheduleSetup again;
    msg.Answer(ResultYes);
    // On Yes, a fresh setup takes in the evening and shows the same reports as the original.
    EXPECT_TRUE(OfferEvening(again.State->Evenings, club, again.Store(), again.State->Common, msg));
    EXPECT_EQ(AllReports(again), AllReports(*s));
}
