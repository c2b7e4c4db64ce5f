// The recovery copy of an unsaved list: its file reads back whole or not at all, the copy
// follows a plain model of "changed since the last settle", a failing disk is told once, and
// the start-up offer passes over copies in use and damaged ones. (Ja and Nee: tests/app.)

#include "core/members/member_recovery.h"
#include "failing_file_system.h"
#include "file_test_support.h"
#include "scripted_ports.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace {

std::string RandomBytes(std::mt19937& rng, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
    return bytes;
}

} // namespace

TEST(MemberRecoveryFile, EveryCopyReadsBackAndNoPartOfOneDoes) {
    std::mt19937 rng(25);
    for (int round = 0; round < 200; ++round) {
        RecoveryCopy copy{"/club/" + RandomBytes(rng, 1 + rng() % 40),
                          RandomBytes(rng, rng() % 269), RandomBytes(rng, 232 * (1 + rng() % 5))};
        std::string bytes = RecoveryCopyBytes(copy);
        ASSERT_EQ(ParseRecoveryCopy(bytes), copy);
        EXPECT_FALSE(ParseRecoveryCopy(std::string_view(bytes).substr(0, rng() % bytes.size())));
        EXPECT_FALSE(ParseRecoveryCopy(bytes + "x"));
    }
    EXPECT_FALSE(ParseRecoveryCopy("Tolvex herstelkopie 1\nnaam 99999999999999\nx\n"));
}

TEST(MemberRecoveryFile, AListWithoutAFileIsAskedForInWords) {
    EXPECT_EQ(RecoveryQuestion("N_N"), "Niet bewaarde wijzigingen van een nieuwe ledenlijst zonder "
                                       "bestandsnaam herstellen?");
}

// Random changes, settles and timer steps: the copy exists exactly while the list differs from
// the last settled one, and then holds the list as it is.
TEST(MemberRecoveryKeeping, TheCopyFollowsAPlainModelOfUnsavedChanges) {
    ScratchFolder folder;
    ScriptedMessenger messenger;
    std::mt19937 rng(7);
    MemberRecovery recovery(folder.Path("herstel-1.tvh"));
    RecoveryCopy list{"club.tvs", "cfg", std::string(232, 'a')};
    std::string settled;
    for (int step = 0; step < 300; ++step) {
        switch (rng() % 4) {
        case 0: // a tally code typed
            list.MemberImage[rng() % 232] = static_cast<char>('a' + rng() % 3);
            break;
        case 1: // the configuration changed
            list.ConfigImage = std::to_string(rng() % 3);
            break;
        case 2: // saved, or let go
            recovery.Settle(settled = list.MemberImage);
            ASSERT_FALSE(Exists(recovery.CopyName()));
            break;
        default:
            recovery.Keep(list, list.MemberImage, messenger);
            bool unsaved = list.MemberImage != settled;
            ASSERT_EQ(Exists(recovery.CopyName()), unsaved) << step;
            if (unsaved) {
                ASSERT_EQ(ParseRecoveryCopy(ReadBytes(recovery.CopyName())), list);
            }
        }
    }
    EXPECT_TRUE(messenger.Shown.empty());
}

// Told once, nothing half-written left; once the disk works again the copy is written.
TEST(MemberRecoveryKeeping, AFailingDiskIsToldOnceAndTriedAgain) {
    using Break = void (*)(FailingFileSystem&);
    for (Break fail : {Break([](FailingFileSystem& f) { f.WriteLimit = 0; }),
                       Break([](FailingFileSystem& f) { f.ReadOnly = true; }),
                       Break([](FailingFileSystem& f) { f.FailRenameOfTemporary = true; })}) {
        ScratchFolder folder;
        FailingFileSystem files;
        ScriptedMessenger messenger;
        MemberRecovery recovery(folder.Path("herstel-1.tvh"), files);
        RecoveryCopy list{"club.tvs", "cfg", std::string(232, 'a')};
        recovery.Settle(list.MemberImage);
        fail(files);
        for (char code : {'X', 'Y'}) {
            list.MemberImage[5] = code;
            recovery.Keep(list, list.MemberImage, messenger);
        }
        ASSERT_EQ(messenger.Shown.size(), 1u);
        EXPECT_TRUE(messenger.Shown[0].Text.starts_with(
            "De herstelkopie van de ledenlijst kan niet worden geschreven:\r"));
        EXPECT_TRUE(std::filesystem::is_empty(folder.Root));
        files = FailingFileSystem{};
        recovery.Keep(list, list.MemberImage, messenger);
        EXPECT_EQ(ParseRecoveryCopy(ReadBytes(recovery.CopyName())), list);
    }
}

TEST(MemberRecoveryOffer, PassesOverCopiesInUseAndRemovesDamagedOnes) {
    ScratchFolder folder;
    AppState state;
    ScriptedMessenger messages;
    FakeConfigHost host(state, messages);
    RecordingFileView view;
    std::string inUse = RecoveryCopyName(folder.Root, 7);
    WriteBytes(inUse,
               RecoveryCopyBytes({"club.tvs", ConfigBytes(1),
                                  HeaderBytes(0, "1") + MemberBytes(1, 4, "K", "B", "h", "X")}));
    std::string damaged = RecoveryCopyName(folder.Root, 9);
    WriteBytes(damaged, "Tolvex herstelkopie 1\nnaam 3\n");
    auto running = [](long process) { return process == 7; };
    EXPECT_FALSE(OfferRecoveryCopies({inUse, damaged}, 1, state.Common, state.Configuration,
                                     state.Members,
                                     {messages, host, view, running, SystemFiles()}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"De herstelkopie " + damaged +
                                                         " is beschadigd en wordt verwijderd."});
    EXPECT_TRUE(Exists(inUse));
    EXPECT_FALSE(Exists(damaged));
}
