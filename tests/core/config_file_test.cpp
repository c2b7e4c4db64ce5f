/*
 * Tests the 268-byte club configuration record. ReadfromStream and SavetoStream map TConfigObj
 * onto fixed byte offsets, and DefaultConfig, SaveConfig and LoadConfig move it between AppState
 * and the .cfg file that sits beside the member list. LoadConfig checks how many bytes it read and
 * applies flags and preferences to the working state and the host window. It keeps a working
 * printer copy, PrnCfg, apart from the stored record, clamps out-of-range counts with one warning,
 * and offers the configuration dialog when the file is missing or too short. The scripted
 * messenger and the fake host record every message and dialog call, so each test can check them.
 */
#include "core/common/file_error.h"
#include "core/config/config_file.h"
#include "file_test_support.h"
#include "scripted_ports.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Each test gets fresh state in its own scratch folder. Cfg is Member with the .cfg extension, and
// the tests expect LoadConfig and SaveConfig to derive that name from the member file
// (ConfigFileName is checked against it).
struct ConfigFixture : ::testing::Test {
    AppState State;
    ScriptedMessenger Messages;
    FakeConfigHost Host{State, Messages};
    ScratchFolder Folder;
    std::string Member = Folder.Path("club.tvs");
    std::string Cfg = Folder.Path("club.cfg");
};

} // namespace

// ConfigBytes(37) builds an image with NLeden 37, and the reader consumes all 268 bytes. The
// offsets used in later tests come from this layout: NLeden at 37, NDubRonden at 41 and NMixRonden
// at 45 (4 bytes each); NBanen at 49, NMatches at 51, Telling at 61 and Cfgflags at 63 (2 bytes
// each); the printer record starts at 65, with LinespPage at 110, PrntInstel at 112, FontNamePR at
// 241 and Preferent at 266.
TEST(ConfigRecords, FieldsSitAtTheOffsetsOfTheFileLayout) {
    TConfigObj config{};
    std::string image = ConfigBytes(37);
    ByteReader in{image};
    EXPECT_EQ(ReadfromStream(config, in), 268u);
    // Unary plus promotes the small integer fields to int, so gtest prints them as numbers and not
    // as characters.
    EXPECT_EQ(+config.ClubLengte, 7);
    EXPECT_EQ(config.CfgRec.ClubNaam, "TC De Baan");
    EXPECT_EQ(+config.CfgRec.NLeden, 37);
    EXPECT_EQ(+config.CfgRec.NDubRonden, 5);
    EXPECT_EQ(+config.CfgRec.NMixRonden, 3);
    EXPECT_EQ(+config.CfgRec.NBanen, 6);
    EXPECT_EQ(+config.CfgRec.NMatches, 2);
    EXPECT_EQ(config.CfgRec.Grpn[0], "h");
    EXPECT_EQ(config.CfgRec.Grpn[1], "d");
    EXPECT_EQ(+config.CfgRec.Telling, 1);
    EXPECT_EQ(+config.CfgRec.Cfgflags, 19);
    const TPrnCFGRec& prn = config.PrnCFGRecord;
    EXPECT_EQ(prn.FontNameTv, "Arial");
    EXPECT_EQ(+prn.FontSizeTv, 11);
    EXPECT_EQ(+prn.FontSizePR, 9);
    EXPECT_EQ(+prn.LeftMarge, 100);
    EXPECT_EQ(+prn.TopMarge, 150);
    EXPECT_EQ(+prn.BottomMarge, 100);
    EXPECT_EQ(+prn.LineHeight, 45);
    EXPECT_EQ(+prn.LinespPage, 60);
    EXPECT_EQ(+prn.PrntInstel, 2);
    EXPECT_EQ(prn.Persoon[0], "J. Jansen");
    EXPECT_EQ(prn.FontNamePR, "Courier New");
    EXPECT_EQ(+prn.Preferent, 12);
}

// Offset 25 lies in the club name's storage, past the 10 characters of "TC De Baan" (length byte
// at 4). Offset 257 lies past the 11 characters of FontNamePR at 241. The save has to write these
// slack bytes back exactly as they were read, not blank them.
TEST(ConfigRecords, SaveAfterReadGivesBackEveryByteIncludingThoseBehindTheLengths) {
    std::string image = ConfigBytes(37);
    image[4 + 1 + 20] = 'q'; // behind the club name's length
    image[241 + 1 + 15] = 'z';
    TConfigObj config{};
    ByteReader in{image};
    ReadfromStream(config, in);
    std::string out;
    SavetoStream(config, out);
    EXPECT_EQ(out, image);
}

// A 65-byte image holds only the club record. ReadfromStream reports 65 bytes read and fills
// CfgRec through Cfgflags. It leaves the printer record untouched, so the LineHeight of 77 set
// beforehand survives.
TEST(ConfigRecords, AShortImageLeavesTheRestAsItWas) {
    TConfigObj config{};
    config.PrnCFGRecord.LineHeight = 77;
    std::string image = ConfigBytes(37).substr(0, 65);
    ByteReader in{image};
    EXPECT_EQ(ReadfromStream(config, in), 65u);
    EXPECT_EQ(+config.CfgRec.Cfgflags, 19);
    EXPECT_EQ(+config.PrnCFGRecord.LineHeight, 77);
}

// DefaultConfig followed by SaveConfig writes a 268-byte file beside the member list with no
// message. The club part from offset 37 on is checked against the defaults: 24 members, 4 doubles
// rounds, 2 mixed rounds, 9 courts, 1 match, groups "h" and "d", Telling 0 and Cfgflags 17.
TEST_F(ConfigFixture, DefaultConfigurationOnDiskHasTheDocumentedBytes) {
    State.Members.MemberFileName = Member;
    State.Configuration.Config = TConfigObj{};
    DefaultConfig(State.Common, State.Configuration);
    SaveConfig(State.Common, State.Configuration, Messages, Member);
    std::string bytes = ReadBytes(Cfg);
    ASSERT_EQ(bytes.size(), 268u);
    std::string expectedStart = RecordBytes(65)
                                    .I32(37, 24)
                                    .I32(41, 4)
                                    .I32(45, 2)
                                    .U16(49, 9)
                                    .U16(51, 1)
                                    .Str(53, "h")
                                    .Str(57, "d")
                                    .U16(61, 0)
                                    .U16(63, 17)
                                    .Bytes;
    EXPECT_EQ(bytes.substr(0, 65), expectedStart);
    // Expected printer part: "MS Sans Serif" for both font names, font sizes 10 and 8, margins
    // 118, 177 and 118, line height 50, 61 lines per page, PrntInstel -1 and Preferent 4. Only
    // bytes from 65 on are compared.
    RecordBytes prn(268);
    prn.Str(65, "MS Sans Serif").U16(98, 10).U16(100, 8).U16(102, 118).U16(104, 177);
    prn.U16(106, 118).U16(108, 50).U16(110, 61).I32(112, -1).Str(241, "MS Sans Serif");
    prn.U16(266, 4);
    EXPECT_EQ(bytes.substr(65), prn.Bytes.substr(65));
    EXPECT_TRUE(Messages.Shown.empty());
}

// The list name "N_N" is treated as having no configuration file, so SaveConfig writes nothing,
// neither in the scratch folder nor in the working directory.
TEST_F(ConfigFixture, SavingAnUnnamedListWritesNothing) {
    DefaultConfig(State.Common, State.Configuration);
    SaveConfig(State.Common, State.Configuration, Messages, "N_N");
    EXPECT_FALSE(Exists(Folder.Path("N_N.cfg")));
    EXPECT_FALSE(Exists("N_N.cfg"));
}

// The configuration in State was never filled in. SaveConfig warns once, writes a full default
// record and marks the configuration OK.
TEST_F(ConfigFixture, SavingWithoutAnyConfigurationWarnsAndWritesTheDefaults) {
    SaveConfig(State.Common, State.Configuration, Messages, Member);
    EXPECT_EQ(Messages.Texts(),
              std::vector<std::string>{"Configuratie bestaat niet; wordt aangemaakt"});
    EXPECT_EQ(Messages.Last().Kind, KindWaarschuwing);
    EXPECT_EQ(ReadBytes(Cfg).size(), 268u);
    EXPECT_TRUE(State.Configuration.ConfigOK);
}

// After a load, a save writes the printer settings from the working copy PrnCfg. Only LinespPage's
// low byte at 110 differs from the original image, so ClubLengte and every other byte come back
// unchanged.
TEST_F(ConfigFixture, SaveTakesTheWorkingPrintSettingsAndKeepsClubLengte) {
    WriteBytes(Cfg, ConfigBytes(37));
    LoadConfig(State.Common, State.Configuration, Messages, Host, Member);
    State.Configuration.PrnCfg.LinespPage = 55;
    SaveConfig(State.Common, State.Configuration, Messages, Member);
    std::string expected = ConfigBytes(37);
    expected[110] = 55;
    EXPECT_EQ(ReadBytes(Cfg), expected);
}

// A complete file loads with no message and no dialog. With Cfgflags 19 and Preferent 12, games
// counting and personal data are on and print heading is off. The host is told exactly once, and
// not to maximise.
TEST_F(ConfigFixture, AFullFileIsTakenAndItsFlagsApplied) {
    WriteBytes(Cfg, ConfigBytes(37));
    LoadConfig(State.Common, State.Configuration, Messages, Host, Member);
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_TRUE(Host.DialogCalls.empty());
    EXPECT_TRUE(State.Configuration.ConfigOK);
    EXPECT_EQ(State.Configuration.ConfigFileName, Cfg);
    EXPECT_EQ(+State.Configuration.PrnCfg.PrntInstel, 2);
    EXPECT_TRUE(State.Configuration.GamesCounting);
    EXPECT_TRUE(State.Configuration.PersDataOn);
    EXPECT_FALSE(State.Configuration.PrintHeadOn);
    EXPECT_EQ(Host.Maximised, std::vector<bool>{false});
}

// With Host.Printers false the host reports no printer. The load then sets PrntInstel to -1 in the
// working copy only, and the record read from the file keeps 2.
TEST_F(ConfigFixture, WithoutPrintersTheChosenPrinterIsForgottenInTheWorkingCopyOnly) {
    Host.Printers = false;
    WriteBytes(Cfg, ConfigBytes(37));
    LoadConfig(State.Common, State.Configuration, Messages, Host, Member);
    EXPECT_FALSE(State.Configuration.PrinterPresent);
    EXPECT_EQ(+State.Configuration.PrnCfg.PrntInstel, -1);
    EXPECT_EQ(+State.Configuration.Config.PrnCFGRecord.PrntInstel, 2);
}

// A missing file gives one message naming the .cfg path. After that the dialog is called once,
// with true, and by then the defaults (NLeden 24) are already in place.
TEST_F(ConfigFixture, AMissingFileIsReportedAndAFreshConfigurationOffered) {
    LoadConfig(State.Common, State.Configuration, Messages, Host, Member);
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"Bestand bestaat niet : " + Cfg});
    EXPECT_EQ(Host.DialogCalls, std::vector<bool>{true});
    EXPECT_EQ(+State.Configuration.Config.CfgRec.NLeden, 24);
    EXPECT_FALSE(State.Configuration.ConfigOK); // the dialog was cancelled
}

// Sizes 0, 20 and 37 all end before NLeden at offset 37. Each gives the same message and dialog
// and leaves the defaults, including the working LinespPage of 61. State carries over between
// iterations, so messages and dialog calls are cleared first.
TEST_F(ConfigFixture, FilesEndingBeforeNLedenAreUnusable) {
    for (std::size_t size : {0u, 20u, 37u}) {
        SCOPED_TRACE(size);
        Messages.Clear();
        Host.DialogCalls.clear();
        WriteBytes(Cfg, ConfigBytes(37).substr(0, size));
        LoadConfig(State.Common, State.Configuration, Messages, Host, Member);
        EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"Ledenbestand is niet correct" + Cfg});
        EXPECT_EQ(Host.DialogCalls, std::vector<bool>{true});
        EXPECT_EQ(+State.Configuration.Config.CfgRec.NLeden, 24);
        EXPECT_EQ(+State.Configuration.PrnCfg.LinespPage, 61);
    }
}

// A 65-byte file is accepted. The club data are taken, and the stored printer record stays zero.
// The working copy still gets LineHeight 50 and LinespPage 61, so page layout never divides by
// zero. Other fields such as LeftMarge stay 0, and the printer's pixels per centimetre come out as
// 118.
TEST_F(ConfigFixture, ClubDataAloneAreAcceptedAndPrintingGetsNoZeroToDivideBy) {
    WriteBytes(Cfg, ConfigBytes(37).substr(0, 65));
    LoadConfig(State.Common, State.Configuration, Messages, Host, Member);
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_TRUE(State.Configuration.ConfigOK);
    EXPECT_EQ(+State.Configuration.Config.CfgRec.NLeden, 37);
    EXPECT_EQ(State.Configuration.Config.CfgRec.ClubNaam, "TC De Baan");
    EXPECT_EQ(+State.Configuration.Config.PrnCFGRecord.LineHeight, 0);
    EXPECT_EQ(+State.Configuration.PrnCfg.LineHeight, 50);
    EXPECT_EQ(+State.Configuration.PrnCfg.LinespPage, 61);
    EXPECT_EQ(+State.Configuration.PrnCfg.LeftMarge, 0);
    EXPECT_EQ(State.Common.Printer.PrnPixPerCm, 118);
}

// A directory at the .cfg path exists but cannot be read as a file. LoadConfig throws FileError
// and keeps the configuration already in State (NLeden 99).
TEST_F(ConfigFixture, AConfigurationThatCannotBeReadLeavesTheOldOne) {
    State.Configuration.Config.CfgRec.NLeden = 99;
    std::filesystem::create_directory(Cfg); // exists, but is no file
    EXPECT_THROW(LoadConfig(State.Common, State.Configuration, Messages, Host, Member), FileError);
    EXPECT_EQ(+State.Configuration.Config.CfgRec.NLeden, 99);
}

// Here Preferent is 51 instead of 12. The host is asked to maximise, print heading, landscape and
// title printing turn on, and personal data turns off.
TEST_F(ConfigFixture, MaximisedPreferenceReachesTheMainWindow) {
    std::string image = ConfigBytes(37);
    image[266] = static_cast<char>(2 | 1 | 16 | 32);
    WriteBytes(Cfg, image);
    LoadConfig(State.Common, State.Configuration, Messages, Host, Member);
    EXPECT_EQ(Host.Maximised, std::vector<bool>{true});
    EXPECT_TRUE(State.Configuration.PrintHeadOn);
    EXPECT_TRUE(State.Configuration.LandscapeOn);
    EXPECT_TRUE(State.Configuration.PrintTitelOn);
    EXPECT_FALSE(State.Configuration.PersDataOn);
}

// A file written with counts the dialog refuses loads with them brought into range, and says so.
TEST_F(ConfigFixture, CountsOutOfRangeAreBroughtIntoRangeWithOneMessage) {
    // Stored is the value written. For 2-byte counts it is cast to uint16_t, and since the
    // messages show -3 and -2, those counts are read back as signed.
    struct Case {
        int Offset, Size, Stored; // the count's place in the file, as written
        const char* Changed;
    };
    // The limits, traced from the messages: courts are held to 1..32. Mixed rounds are held to 24
    // minus the doubles rounds, so 5 doubles with 23 mixed becomes 5 with 19. Matches are held to
    // at least 0. Thirty doubles rounds become 24, which leaves no room for the image's 3 mixed
    // rounds; both changes share one message, joined by \r.
    const Case cases[] = {
        {49, 2, -3, "Aantal banen: -3 wordt 1"},
        {49, 2, 33, "Aantal banen: 33 wordt 32"},
        {45, 4, 23, "Aantal ronden Mix: 23 wordt 19"}, // beside 5 doubles rounds
        {51, 2, -2, "Aantal Matches: -2 wordt 0"},
        {41, 4, 30, "Aantal ronden Tolvex: 30 wordt 24\rAantal ronden Mix: 3 wordt 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Changed);
        Messages.Clear();
        RecordBytes file(0);
        file.Bytes = ConfigBytes(37);
        if (c.Size == 2) file.U16(c.Offset, static_cast<uint16_t>(c.Stored));
        if (c.Size == 4) file.I32(c.Offset, c.Stored);
        WriteBytes(Cfg, file.Bytes);
        LoadConfig(State.Common, State.Configuration, Messages, Host, Member);
        EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"Waarden buiten bereik in " + Cfg +
                                                             " aangepast:\r" + c.Changed});
        EXPECT_EQ(Messages.Last().Kind, KindWaarschuwing);
    }
    // State is not reset between cases, so these values come from the last case: doubles clamped
    // to 24 and mixed to 0.
    EXPECT_EQ(+State.Configuration.Config.CfgRec.NDubRonden, 24);
    EXPECT_EQ(+State.Configuration.Config.CfgRec.NMixRonden, 0);
}
