// The recovery copy of an unsaved list: its file reads back what was written and nothing that
// is not whole, the copy follows a plain model of "changed since the last settle", a disk that
// fails is reported once without losing the copy's next chance, and the start-up offer restores,
// removes or leaves copies as answered.

#include "core/members/member_file.h"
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

RecoveryCopy RandomCopy(std::mt19937& rng) {
    RecoveryCopy copy;
    copy.MemberFileName = "/club/" + RandomBytes(rng, 1 + rng() % 40);
    copy.ConfigImage = RandomBytes(rng, rng() % 269);
    copy.MemberImage = RandomBytes(rng, 232 * (1 + rng() % 5));
    return copy;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

constexpr std::string_view FailureStart =
    "De herstelkopie van de ledenlijst kan niet worden geschreven:\r";

} // namespace

TEST(MemberRecoveryFile, EveryCopyReadsBackAndNoShorterPartDoes) {
    std::mt19937 rng(25);
    for (int round = 0; round < 200; ++round) {
        RecoveryCopy copy = RandomCopy(rng);
        std::string bytes = RecoveryCopyBytes(copy);
        ASSERT_EQ(ParseRecoveryCopy(bytes), copy);
        std::size_t cut = rng() % bytes.size();
        EXPECT_FALSE(ParseRecoveryCopy(std::string_view(bytes).substr(0, cut))) << cut;
    }
}

TEST(MemberRecoveryFile, RefusesWhatIsNotAWholeCopy) {
    const std::string good = RecoveryCopyBytes({"club.tvs", "c", std::string(232, 'm')});
    struct Case {
        const char* What;
        std::string Bytes;
    };
    const Case cases[] = {
        {"another heading", "Tolvex herstelkopie 2\n" + good.substr(22)},
        {"a byte after the end", good + "x"},
        {"a length beyond the file", "Tolvex herstelkopie 1\nnaam 99999999999\nx\n"},
        {"a configuration too long",
         RecoveryCopyBytes({"club.tvs", std::string(269, 'c'), std::string(232, 'm')})},
        {"no header record", RecoveryCopyBytes({"club.tvs", "c", std::string(231, 'm')})},
        {"no name", RecoveryCopyBytes({"", "c", std::string(232, 'm')})},
        {"a block without its line end", good.substr(0, good.size() - 1) + "?"},
    };
    for (const Case& c : cases) EXPECT_FALSE(ParseRecoveryCopy(c.Bytes)) << c.What;
}

TEST(MemberRecoveryFile, NamesCarryTheProcessThatKeepsThem) {
    EXPECT_EQ(RecoveryCopyName("/home/a/data", 4711), "/home/a/data/herstel-4711.tvh");
    EXPECT_EQ(RecoveryCopyProcess("/home/a/data/herstel-4711.tvh"), 4711);
    for (const char* other : {"herstel-.tvh", "herstel-12x.tvh", "herstel-12.tvs", "club.tvh",
                              "herstel--3.tvh", "herstel-0.tvh"})
        EXPECT_FALSE(RecoveryCopyProcess(other)) << other;
}

TEST(MemberRecoveryFile, TheQuestionNamesTheFileOrANewList) {
    EXPECT_EQ(RecoveryQuestion("/home/a/club.tvs"),
              "Niet bewaarde wijzigingen van club.tvs herstellen?");
    EXPECT_EQ(RecoveryQuestion("N_N"), "Niet bewaarde wijzigingen van een nieuwe ledenlijst zonder "
                                       "bestandsnaam herstellen?");
}

// Random changes, settles and timer steps: after every step the copy on disk exists exactly
// while the list differs from the last settled one, and then holds the list as it is.
TEST(MemberRecoveryKeeping, TheCopyFollowsAPlainModelOfUnsavedChanges) {
    ScratchFolder folder;
    ScriptedMessenger messenger;
    std::mt19937 rng(7);
    MemberRecovery recovery(folder.Path("herstel-1.tvh"));
    RecoveryCopy list{"club.tvs", "cfg", std::string(232, 'a')};
    recovery.Settle(list.MemberImage);
    std::string settled = list.MemberImage;
    for (int step = 0; step < 300; ++step) {
        switch (rng() % 4) {
        case 0: // a tally code typed
            list.MemberImage[rng() % list.MemberImage.size()] = static_cast<char>('a' + rng() % 3);
            break;
        case 1: // the configuration changed
            list.ConfigImage = std::to_string(rng() % 3);
            break;
        case 2: // saved, or let go
            recovery.Settle(list.MemberImage);
            settled = list.MemberImage;
            ASSERT_FALSE(Exists(recovery.CopyName())) << step;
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

// Full disk, read-only disk, a sync or a rename that fails: told once, nothing half-written
// left, the list untouched; once the disk works again the copy is written, and a new failure is
// told again.
TEST(MemberRecoveryKeeping, AFailingDiskIsToldOnceAndTriedAgain) {
    struct Case {
        const char* What;
        void (*Break)(FailingFileSystem&);
    };
    const Case cases[] = {
        {"full disk", [](FailingFileSystem& f) { f.WriteLimit = 0; }},
        {"read-only disk", [](FailingFileSystem& f) { f.ReadOnly = true; }},
        {"failed sync", [](FailingFileSystem& f) { f.FailSync = true; }},
        {"failed rename", [](FailingFileSystem& f) { f.FailRenameOfTemporary = true; }},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        FailingFileSystem files;
        ScriptedMessenger messenger;
        MemberRecovery recovery(folder.Path("herstel-1.tvh"), files);
        RecoveryCopy list{"club.tvs", "cfg", std::string(232, 'a')};
        recovery.Settle(list.MemberImage);
        c.Break(files);
        list.MemberImage[5] = 'X';
        recovery.Keep(list, list.MemberImage, messenger);
        list.MemberImage[6] = 'Y';
        recovery.Keep(list, list.MemberImage, messenger);
        ASSERT_EQ(messenger.Shown.size(), 1u) << c.What;
        EXPECT_TRUE(messenger.Shown[0].Text.starts_with(FailureStart)) << c.What;
        EXPECT_EQ(messenger.Shown[0].Kind, KindWaarschuwing);
        EXPECT_TRUE(FilesIn(folder.Root).empty()) << c.What;

        files = FailingFileSystem{};
        recovery.Keep(list, list.MemberImage, messenger);
        EXPECT_EQ(ParseRecoveryCopy(ReadBytes(recovery.CopyName())), list) << c.What;
        c.Break(files);
        list.MemberImage[7] = 'Z';
        recovery.Keep(list, list.MemberImage, messenger);
        EXPECT_EQ(messenger.Shown.size(), 2u) << c.What;
        // The copy on disk is the last one written whole.
        EXPECT_EQ(ParseRecoveryCopy(ReadBytes(recovery.CopyName()))->MemberImage[7], 'a');
    }
}

namespace {

struct OfferFixture {
    ScratchFolder Folder;
    AppState State;
    ScriptedMessenger Messages;
    FakeConfigHost Host{State, Messages};
    RecordingFileView View;
    std::vector<long> RunningProcesses;

    std::string CopyOf(long process, const std::string& memberFile) {
        std::string name = RecoveryCopyName(Folder.Root, process);
        WriteBytes(name, RecoveryCopyBytes({memberFile, ConfigBytes(2),
                                            HeaderBytes(0, "2") +
                                                MemberBytes(1, 4, "Kees", "Bos", "h", "X") +
                                                MemberBytes(2, 5, "Els", "Kok", "d", "A")}));
        return name;
    }
    std::optional<std::string> Offer(const std::vector<std::string>& names) {
        auto running = [this](long p) {
            return std::find(RunningProcesses.begin(), RunningProcesses.end(), p) !=
                   RunningProcesses.end();
        };
        return OfferRecoveryCopies(names, 1, State.Common, State.Configuration, State.Members,
                                   {Messages, Host, View, running, SystemFiles()});
    }
};

} // namespace

TEST(MemberRecoveryOffer, YesRestoresTheListUnsavedUnderItsOwnName) {
    OfferFixture f;
    std::string copy = f.CopyOf(42, "/club/najaar.tvs");
    f.Messages.Answer(ResultYes);
    EXPECT_EQ(f.Offer({copy}), copy);
    EXPECT_EQ(f.Messages.Texts(),
              std::vector<std::string>{"Niet bewaarde wijzigingen van najaar.tvs herstellen?"});
    EXPECT_EQ(f.State.Members.MemberFileName, "/club/najaar.tvs");
    EXPECT_EQ(f.State.Members.MemberCount, 2);
    EXPECT_EQ(f.State.Members.MemberList[2].LidRecord.StatCode.View(), "A");
    EXPECT_EQ(f.State.Configuration.ConfigFileName, "/club/najaar.cfg");
    EXPECT_TRUE(f.State.Members.BackupPending);
    EXPECT_EQ(f.View.GridOpened, 1);
    EXPECT_EQ(f.View.StatusNames.back(), "najaar.tvs");
    // The copy stays until the program's own copy of the restored list is written.
    EXPECT_TRUE(Exists(copy));
    MemberRecovery recovery(RecoveryCopyName(f.Folder.Root, 1));
    recovery.Adopt(copy);
    recovery.Keep(CopyOfList(f.State.Configuration, f.State.Members), "", f.Messages);
    EXPECT_FALSE(Exists(copy));
    EXPECT_TRUE(Exists(recovery.CopyName()));
}

TEST(MemberRecoveryOffer, NoRemovesRunningProgramsAreLeftAndDamageIsTold) {
    OfferFixture f;
    std::string running = f.CopyOf(7, "club.tvs");
    std::string refused = f.CopyOf(8, "N_N");
    std::string damaged = RecoveryCopyName(f.Folder.Root, 9);
    WriteBytes(damaged, "Tolvex herstelkopie 1\nnaam 3\n");
    f.RunningProcesses = {7};
    f.Messages.Answer(ResultNo);
    EXPECT_FALSE(f.Offer({running, refused, damaged}));
    EXPECT_EQ(f.Messages.Texts(),
              (std::vector<std::string>{"Niet bewaarde wijzigingen van een nieuwe ledenlijst "
                                        "zonder bestandsnaam herstellen?",
                                        "De herstelkopie " + damaged +
                                            " is beschadigd en wordt verwijderd."}));
    EXPECT_TRUE(Exists(running));
    EXPECT_FALSE(Exists(refused));
    EXPECT_FALSE(Exists(damaged));
    EXPECT_FALSE(f.State.Members.MemberListLoaded);
}
