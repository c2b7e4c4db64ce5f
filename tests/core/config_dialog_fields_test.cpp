/*
 * Drives the configuration dialog's field checks on a defaulted state and pins, for each field,
 * the error code, report text, beep count and stored value. Text fields go through
 * CheckConfigTextField, either with the range check on (as in Enter) or off. That call resets
 * nothing itself, so the fixture clears ErrorCode first. The games box, the option boxes and
 * PrepareConfigDial have their own calls and are checked separately.
 */
#include "core/config/config_dialog_fields.h"
#include "core/config/config_file.h"
#include "core/config/config_ranges.h"
#include "scripted_ports.h"
#include "state/app_state.h"

#include <gtest/gtest.h>

namespace {

struct FieldFixture : ::testing::Test {
    FieldFixture() { DefaultConfig(State.Common, State.Configuration); }
    // Enter in a field: the check with its reports.
    void Enter(int field, std::string_view text) {
        // Clearing first lets each Enter show only the code of its own check, since a success must
        // read back as 0.
        State.Common.ErrorCode = 0;
        CheckConfigTextField(State.Common, State.Configuration, Messages, Bell, field, text, true);
    }
    AppState State;
    ScriptedMessenger Messages;
    CountingBeeper Bell;
};

} // namespace

TEST_F(FieldFixture, TooFewMembersIsReportedAndNotStored) {
    Enter(FieldNLeden, "3");
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"Aantal Leden = 0 : "});
    EXPECT_EQ(Messages.Last().Kind, KindFout);
    // A refused value leaves the stored NLeden at its default of 24; the unary plus promotes the
    // field to int, so gtest prints a number.
    EXPECT_EQ(State.Common.ErrorCode, 2);
    EXPECT_EQ(+State.Configuration.Config.CfgRec.NLeden, 24);
    EXPECT_EQ(Bell.Beeps, 1);
    Messages.Clear();
    Enter(FieldNLeden, "-5");
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"Aantal Leden = 0 : "});
    Messages.Clear();
    // Surrounding blanks are trimmed, and 400 is the largest accepted, while 401 gets the
    // too-large report with code 12.
    Enter(FieldNLeden, " 400 ");
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_EQ(State.Common.ErrorCode, 0);
    EXPECT_EQ(+State.Configuration.Config.CfgRec.NLeden, 400);
    Enter(FieldNLeden, " 401");
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"Aantal te groot 401 bestaat niet\n\r"});
    EXPECT_EQ(State.Common.ErrorCode, 12);
}

TEST_F(FieldFixture, MixedRoundsAreLimitedByTheDoublesRoundsAlreadyStored) {
    State.Configuration.Config.CfgRec.NDubRonden = 4;
    // With 4 doubles rounds stored, 21 mixed rounds is refused with code 14 and 20 is accepted.
    Enter(FieldNMixRonden, "21");
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"Aantal te groot 21 bestaat niet\n\r"});
    EXPECT_EQ(State.Common.ErrorCode, 14);
    Messages.Clear();
    Enter(FieldNMixRonden, "20");
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_EQ(+State.Configuration.Config.CfgRec.NMixRonden, 20);
    // A negative count gets the not-a-valid-number report and a different code, 4, than the
    // too-large one.
    Enter(FieldNMixRonden, "-1");
    EXPECT_EQ(Messages.Texts(),
              std::vector<std::string>{
                  "Geen mixtolvex  is geen geldig getal\n\r corrigeer (zonodig) Configuratie"});
    EXPECT_EQ(State.Common.ErrorCode, 4);
}

TEST_F(FieldFixture, EveryRangeOfTheTableGivesItsCodeAndText) {
    struct Case {
        int Field;
        const char* Text;
        int Code;
        const char* Report;
    };
    const Case cases[] = {
        {FieldNDubRonden, "25", 13, "Aantal te groot 25 bestaat niet\n\r"},
        {FieldNDubRonden, "-2", 3,
         "Geen tolvex  is geen geldig getal\n\r corrigeer (zonodig) Configuratie"},
        {FieldNDubRonden, "24", 0, ""},
        {FieldNBanen, "0", 5,
         "Aantal banen  is geen geldig getal\n\r corrigeer (zonodig) Configuratie"},
        {FieldNBanen, "", 5,
         "Aantal banen  is geen geldig getal\n\r corrigeer (zonodig) Configuratie"},
        {FieldNBanen, "32", 0, ""},
        {FieldNBanen, "33", 15, "Aantal te groot 33 bestaat niet\n\r"},
        {FieldNMatches, "41", 16, "Aantal te groot 41 bestaat niet\n\r"},
        {FieldNMatches, "-1", 8,
         "Aantal matches  is geen geldig getal\n\r corrigeer (zonodig) Configuratie"},
        {FieldNMatches, "40", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " in field " + std::to_string(c.Field));
        Messages.Clear();
        // Reading the value before entering lets a refused case prove the stored number did not
        // change.
        const long before = ConfigNumber(State.Configuration.Config.CfgRec, c.Field);
        Enter(c.Field, c.Text);
        EXPECT_EQ(State.Common.ErrorCode, c.Code);
        const long stored = ConfigNumber(State.Configuration.Config.CfgRec, c.Field);
        if (c.Code == 0) {
            EXPECT_TRUE(Messages.Shown.empty());
            // Only the code-0 cases reach std::stol, so the empty-text case, which has code 5,
            // never makes it throw.
            EXPECT_EQ(stored, std::stol(c.Text));
        } else {
            EXPECT_EQ(Messages.Texts(), std::vector<std::string>{c.Report});
            EXPECT_EQ(stored, before); // a refused value never reaches the configuration
        }
    }
}

TEST_F(FieldFixture, UnconvertibleNumbersBeepAndBecomeZeroWithoutACheck) {
    // With the check off, unconvertible text still beeps but shows no message, and the field is
    // set to 0.
    CheckConfigTextField(State.Common, State.Configuration, Messages, Bell, FieldNBanen, "7x",
                         false);
    EXPECT_EQ(Bell.Beeps, 1);
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_EQ(+State.Configuration.Config.CfgRec.NBanen, 0);
    // Without the check, 1000 members is stored, although the checked path refuses anything above
    // 400.
    CheckConfigTextField(State.Common, State.Configuration, Messages, Bell, FieldNLeden, "1000",
                         false);
    EXPECT_EQ(+State.Configuration.Config.CfgRec.NLeden, 1000);
}

TEST_F(FieldFixture, NumbersBeyondSixteenBitsNeverWrapIntoRange) {
    // Conversion saturates at the int16_t limits instead of wrapping, takes surrounding blanks and
    // a plus sign, and gives nullopt for inner blanks or a lone sign.
    EXPECT_EQ(ConvertConfigNumber("65540"), int16_t{32767});
    EXPECT_EQ(ConvertConfigNumber("-99999999999999999999"), int16_t{-32768});
    EXPECT_EQ(ConvertConfigNumber("  +12 "), int16_t{12});
    EXPECT_EQ(ConvertConfigNumber("1 2"), std::nullopt);
    EXPECT_EQ(ConvertConfigNumber("-"), std::nullopt);
    Enter(FieldNLeden, "65540");
    // The report quotes the typed text, 65540, not the saturated 32767.
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"Aantal te groot 65540 bestaat niet\n\r"});
}

TEST_F(FieldFixture, GroupMarksAreTrimmedAndMustStartWithALetter) {
    Enter(FieldGroep1, "  m ");
    EXPECT_EQ(State.Configuration.Config.CfgRec.Grpn[0], "m");
    Enter(FieldGroep2, "Vrouw");
    // A mark is cut to its first three characters, so "Vrouw" is stored as "Vro".
    EXPECT_EQ(State.Configuration.Config.CfgRec.Grpn[1], "Vro");
    EXPECT_TRUE(Messages.Shown.empty());
    // A mark must start with a letter; the refused " 1h" leaves "m" in place and sets code 2.
    Enter(FieldGroep1, " 1h");
    EXPECT_EQ(Messages.Texts(),
              std::vector<std::string>{"Aanduiding foutief 1h heeft verkeerd formaat\n\r"});
    EXPECT_EQ(State.Configuration.Config.CfgRec.Grpn[0], "m");
    EXPECT_EQ(State.Common.ErrorCode, 2);
    Messages.Clear();
    // Without a check the mark is checked all the same, and an empty mark is refused.
    CheckConfigTextField(State.Common, State.Configuration, Messages, Bell, FieldGroep2, "   ",
                         false);
    EXPECT_EQ(Messages.Texts(),
              std::vector<std::string>{"Aanduiding foutief  heeft verkeerd formaat\n\r"});
    EXPECT_EQ(State.Configuration.Config.CfgRec.Grpn[1], "Vro");
}

TEST_F(FieldFixture, ClubNameIsTakenAsTypedAndCut) {
    Enter(FieldClubNaam, " TC Het Net en de Lijn, opgericht 1923");
    // The name is not trimmed: the leading blank stays and the text is cut to 32 characters.
    EXPECT_EQ(State.Configuration.Config.CfgRec.ClubNaam, " TC Het Net en de Lijn, opgerich");
}

TEST_F(FieldFixture, SwitchingGamesCountingOnIsNoticedOnlyFromZero) {
    bool changed = false;
    // changed is only set true here and never cleared, so the test resets it; turning counting on
    // when Telling is already 1 leaves it false.
    CheckGamesField(State.Configuration, true, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(+State.Configuration.Config.CfgRec.Telling, 1);
    changed = false;
    CheckGamesField(State.Configuration, true, changed);
    EXPECT_FALSE(changed);
    CheckGamesField(State.Configuration, false, changed);
    EXPECT_EQ(+State.Configuration.Config.CfgRec.Telling, 0);
}

TEST_F(FieldFixture, OptionBoxesSetTheirBitsAndLeaveTheOthers) {
    CheckOptionField(State.Configuration, FieldVeelWeinig, false);
    CheckOptionField(State.Configuration, FieldHelpmess, true);
    CheckOptionField(State.Configuration, FieldBaancode, true);
    // The expected flags are 16|2|4, that is 22, after one box is cleared and two are set on top
    // of the defaults.
    EXPECT_EQ(+State.Configuration.Config.CfgRec.Cfgflags, 16 | 2 | 4);
}

TEST(PrepareConfigDial, MenuWithoutAListRefusesAndNieuwStartsFresh) {
    AppState state;
    ScriptedMessenger messages;
    // With no member list loaded, opening from the menu is refused with a warning.
    EXPECT_FALSE(PrepareConfigDial(state.Common, state.Configuration, messages, false,
                                   state.Members.MemberListLoaded));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Geen Ledenbestand geladen"});
    EXPECT_EQ(messages.Last().Kind, KindWaarschuwing);
    // Only MemberListLoaded is passed in, so a loaded list without member data still lets the
    // dialog open.
    state.Members.MemberDataPresent = false; // what a cancelled "&Open" leaves of a loaded list
    state.Members.MemberListLoaded = true;
    EXPECT_TRUE(PrepareConfigDial(state.Common, state.Configuration, messages, false,
                                  state.Members.MemberListLoaded));
    state.Configuration.Config.ClubLengte = 5;
    // Opening it as new resets ClubLengte to 0 and sets NBanen to 9.
    EXPECT_TRUE(PrepareConfigDial(state.Common, state.Configuration, messages, true,
                                  state.Members.MemberListLoaded));
    EXPECT_EQ(+state.Configuration.Config.ClubLengte, 0);
    EXPECT_EQ(+state.Configuration.Config.CfgRec.NBanen, 9);
}
