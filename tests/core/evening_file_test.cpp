// The evening file: random evenings come back byte for byte, damaged files give their Dutch
// message, and a failing disk leaves the old file as it was.

#include "core/common/file_error.h"
#include "core/evening/evening_file.h"
#include "failing_file_system.h"
#include "file_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

using Json = nlohmann::ordered_json;

// Draws evenings from a seeded mt19937, so every run produces the same evenings. Each value stays
// within its table's range but is not made consistent with the others, so the writer has to keep
// every value exactly as stored.
struct RandomEvenings {
    std::mt19937 Rng;
    // Both bounds are inclusive.
    int Any(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng); }
    uint8_t Byte() { return static_cast<uint8_t>(Any(0, 255)); }

    // Full length and every byte value, the length byte included.
    template <std::size_t N> void Fill(ShortString<N>& s, int seed) {
        // One string in four gets a random length from 0 to N; the rest are full length. Character
        // i is (seed * 7 + i) mod 256.
        s.Length = static_cast<uint8_t>(Any(0, 3) == 0 ? Any(0, N) : N);
        for (std::size_t i = 0; i < s.Length; ++i)
            s.Chars[i] = static_cast<char>((seed * 7 + static_cast<int>(i)) % 256);
    }

    // Players are numbered from 1, and index 0 is left alone. Statuses and opponents are filled
    // only for rounds 1..rounds.
    void FillGroup(EveningGroup& g, int count, int rounds) {
        g.Count = count;
        for (int p = 1; p <= count; ++p) {
            TNaamRec& n = g.Names[p].NaamRec;
            n.LidNo = Byte(), n.Index = Byte(), n.StatusNr = Byte();
            Fill(n.Voornaam, p), Fill(n.AchterNaam, p + 100);
            g.ClubNo[p] = static_cast<int32_t>(Rng());
            g.PlayCount[p] = Byte();
            g.BalanceCredit[p] = static_cast<uint8_t>(Any(0, MaxRounds));
            g.JoinsAt[p] = static_cast<uint8_t>(Any(0, MaxRounds));
            for (int r = 1; r <= rounds; ++r) {
                g.PreparedStatus[r].Status[p] = Byte();
                g.OpponentTable[r][p] = {static_cast<uint8_t>(Any(0, MaxGroupPlayers)),
                                         static_cast<uint8_t>(Any(0, MaxGroupPlayers))};
            }
        }
        // AbsentCount is drawn from 0..count, independent of the statuses drawn above.
        for (int r = 1; r <= rounds; ++r) g.PreparedStatus[r].AbsentCount = Any(0, count);
    }

    void FillSchedule(EveningSchedule& s, int maxPlayers) {
        s.Kind = Any(1, 2);
        ScheduleParams& p = s.Params;
        p.NHeren = Any(0, MaxGroupPlayers), p.NDames = Any(0, MaxGroupPlayers);
        // NMixRonden is drawn only from what the doubles rounds leave of MaxRounds. The schedule's
        // own round and player counts further down are drawn separately and need not match these
        // parameters.
        p.NDubRonden = Any(0, MaxRounds), p.NMixRonden = Any(0, MaxRounds - p.NDubRonden);
        p.NBanen = Any(0, MaxCourts);
        // Adding 0.25, which is exact in binary, checks that a fraction of a day survives the text
        // form without rounding.
        p.SpeelDatum = Any(40000, 50000) + (Any(0, 1) ? 0.25 : 0.0);
        for (int i = 1; i <= 6; ++i)
            p.PageCourtsMen[i] = Byte(), p.PageCourtsWomen[i] = Byte(),
            p.PageCourtsMixed[i] = Byte();
        p.PairingOptions = static_cast<uint16_t>(Any(0, 65535));
        p.PauseOptions = static_cast<uint16_t>(Any(0, 65535));
        s.NumMen = Any(0, MaxGroupPlayers), s.NumWomen = Any(0, MaxGroupPlayers);
        s.NumDoublesRounds = Any(0, 12), s.NumMixedRounds = Any(0, 12);
        s.NumRounds = Any(0, MaxRounds), s.NumCourts = Any(0, MaxCourts);
        s.LadiesFirst = Any(0, 1), s.VaryPairs = Any(0, 1), s.PauseMode = Byte();
        for (int r = 1; r <= MaxRounds; ++r)
            s.CourtsMen[r] = static_cast<uint8_t>(Any(0, MaxCourts)),
            s.CourtsWomen[r] = static_cast<uint8_t>(Any(0, MaxCourts)),
            s.CourtsMixed[r] = static_cast<uint8_t>(Any(0, MaxCourts));
        for (auto& code : s.BaanCode) code = static_cast<int32_t>(Rng());
        for (int k = 0; k < 3; ++k) Fill(s.GroupLabel[k], k * 30);
        for (int k = 0; k < 2; ++k) Fill(s.GroupHeading[k], k * 50);
        // The two groups get their own sizes, and court slots take values only up to the smaller
        // size.
        const int count[2] = {Any(0, maxPlayers), Any(0, maxPlayers)};
        for (int g = 0; g < 2; ++g) FillGroup(s.Groups[g], count[g], s.NumRounds);
        const int either = std::min(count[0], count[1]);
        for (int r = 1; r <= s.NumRounds; ++r) {
            RoundRecord& rec = s.RoundTable[r];
            rec.FirstMen = Any(0, MaxCourts + 1), rec.LastMen = Any(0, MaxCourts);
            rec.FirstWomen = Any(0, MaxCourts + 1), rec.LastWomen = Any(0, MaxCourts);
            rec.FirstMixed = Any(0, MaxCourts + 1), rec.LastMixed = Any(0, MaxCourts);
            // Courts are visited from a random start in steps of 1 to 4, so some courts keep
            // all-zero slots and their handling is exercised too.
            for (int c = Any(1, MaxCourts); c <= MaxCourts; c += Any(1, 4))
                for (auto& slot : rec.Courts[c]) slot = static_cast<uint8_t>(Any(0, either));
            for (auto& list : s.PlayedResult[r]) {
                list.Count = Any(0, MaxResultPairs);
                for (int i = 1; i <= list.Count; ++i)
                    list.Pairs[i] = {static_cast<uint8_t>(Any(0, MaxGroupPlayers)),
                                     static_cast<uint8_t>(Any(0, MaxGroupPlayers))};
            }
        }
        for (int i = Any(0, 3); i > 0; --i) {
            std::string text;
            // Reason texts of up to 300 bytes of any value, zero included, have to come back
            // unchanged.
            for (int k = Any(0, 300); k > 0; --k) text += static_cast<char>(Byte());
            s.Reasons.push_back({Any(0, 2), Any(0, MaxRounds), text, Any(0, 1) == 1});
        }
        // Two 32-bit draws fill all 64 bits of Candidates.
        s.Candidates = (uint64_t{Rng()} << 32) | Rng();
        s.RunStopped = Any(0, 1);
    }

    // Makes between 0 and 3 versions. FromRound lies in 1..NumRounds, or is 1 when there are no
    // rounds. Each edit names a group, a round and two players of that group; draws for an empty
    // group are skipped, so a version may hold fewer edits than drawn.
    Evening Make(int maxPlayers) {
        Evening e;
        e.Versions.resize(static_cast<std::size_t>(Any(0, 3)));
        for (EveningVersion& v : e.Versions) {
            FillSchedule(v.Computed, maxPlayers);
            const EveningSchedule& s = v.Computed;
            v.FromRound = Any(1, std::max(1, s.NumRounds));
            for (int i = s.NumRounds > 0 ? Any(0, 12) : 0; i > 0; --i) {
                const int g = Any(0, 1);
                if (s.Groups[g].Count == 0) continue;
                v.Edits.push_back(
                    {g, Any(1, s.NumRounds), Any(1, s.Groups[g].Count), Any(1, s.Groups[g].Count)});
            }
        }
        // An empty evening keeps Current and Applied at their defaults. Otherwise Applied may be
        // anything from 0 to the current version's number of edits.
        if (!e.Empty()) {
            e.Current = Any(0, static_cast<int>(e.Versions.size()) - 1);
            e.Applied = Any(0, static_cast<int>(e.Versions[e.Current].Edits.size()));
        }
        return e;
    }
};

// Compares the raw bytes of two objects of the same type, padding included.
template <typename T> bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every table of the schedule, byte for byte: whatever the writer leaves out shows here.
void ExpectSameSchedule(const EveningSchedule& a, const EveningSchedule& b) {
    EXPECT_TRUE(SameBytes(a.Params, b.Params));
    EXPECT_TRUE(SameBytes(a.Groups, b.Groups));
    EXPECT_TRUE(SameBytes(a.RoundTable, b.RoundTable));
    EXPECT_TRUE(SameBytes(a.PlayedResult, b.PlayedResult));
    EXPECT_TRUE(SameBytes(a.CourtsMen, b.CourtsMen) && SameBytes(a.CourtsWomen, b.CourtsWomen) &&
                SameBytes(a.CourtsMixed, b.CourtsMixed) && SameBytes(a.BaanCode, b.BaanCode));
    EXPECT_TRUE(SameBytes(a.GroupLabel, b.GroupLabel) && SameBytes(a.GroupHeading, b.GroupHeading));
    EXPECT_EQ(
        std::tie(a.Kind, a.NumMen, a.NumWomen, a.NumDoublesRounds, a.NumMixedRounds, a.NumCourts,
                 a.NumRounds, a.LadiesFirst, a.VaryPairs, a.PauseMode, a.Candidates, a.RunStopped),
        std::tie(b.Kind, b.NumMen, b.NumWomen, b.NumDoublesRounds, b.NumMixedRounds, b.NumCourts,
                 b.NumRounds, b.LadiesFirst, b.VaryPairs, b.PauseMode, b.Candidates, b.RunStopped));
    ASSERT_EQ(a.Reasons.size(), b.Reasons.size());
    for (std::size_t i = 0; i < a.Reasons.size(); ++i)
        EXPECT_EQ(std::tie(a.Reasons[i].Group, a.Reasons[i].Round, a.Reasons[i].Text,
                           a.Reasons[i].DependsOnEarlierRounds),
                  std::tie(b.Reasons[i].Group, b.Reasons[i].Round, b.Reasons[i].Text,
                           b.Reasons[i].DependsOnEarlierRounds));
}

// The member list is given with a full path, and the loaded info gives back only its file name.
const EveningFileInfo Info{"/clubs/De Baan.tvs", "13-12-2026 21:40"};

// Seed 25 gives the same 40 evenings on every run. When TOLVEX_EVENING_CORPUS names a folder, each
// file text is also written there as a fuzz seed and groups are held to 3 players. Every tenth
// trial uses the largest group size. Writing the loaded evening again must give the same text, and
// every table must match byte for byte.
TEST(EveningFile, RandomEveningsComeBackExactly) {
    RandomEvenings random{std::mt19937(25)};
    const char* corpus = std::getenv("TOLVEX_EVENING_CORPUS"); // seeds for the fuzz target
    for (int trial = 0; trial < 40; ++trial) {
        const Evening evening = random.Make(trial % 10 == 9 ? MaxGroupPlayers : corpus ? 3 : 12);
        const std::string text = EveningFileText(evening, Info);
        if (corpus) std::ofstream(std::string(corpus) + "/random-" + std::to_string(trial)) << text;
        EveningLoad load = LoadEveningText(text);
        ASSERT_TRUE(load.Loaded) << load.Error;
        EXPECT_EQ(EveningFileText(*load.Loaded, load.Info), text);
        EXPECT_EQ(load.Info.MemberFileName, "De Baan.tvs");
        EXPECT_EQ(std::tie(load.Loaded->Current, load.Loaded->Applied),
                  std::tie(evening.Current, evening.Applied));
        ASSERT_EQ(load.Loaded->Versions.size(), evening.Versions.size());
        for (std::size_t v = 0; v < evening.Versions.size(); ++v) {
            EXPECT_EQ(load.Loaded->Versions[v].FromRound, evening.Versions[v].FromRound);
            EXPECT_EQ(load.Loaded->Versions[v].Edits, evening.Versions[v].Edits);
            ExpectSameSchedule(load.Loaded->Versions[v].Computed, evening.Versions[v].Computed);
        }
    }
}

// A small evening with one hand edit, as JSON to damage.
Json SmallEvening() {
    // Seed 7, with 4 players in each group over 2 rounds. Round 1 is reset to a single men's
    // court. The one edit names group 0, round 1 and players 1 and 2, and it is applied.
    RandomEvenings random{std::mt19937(7)};
    Evening e;
    e.Versions.resize(1);
    EveningSchedule& s = e.Versions[0].Computed;
    random.FillSchedule(s, 6);
    s.NumRounds = 2;
    for (int g = 0; g < 2; ++g) random.FillGroup(s.Groups[g], 4, 2);
    s.RoundTable[1] = {};
    s.RoundTable[1].FirstMen = s.RoundTable[1].LastMen = 1;
    e.Versions[0].Edits = {{0, 1, 1, 2}};
    e.Current = 0, e.Applied = 1;
    return Json::parse(EveningFileText(e, Info));
}

// Each case either damages the valid small evening or gives bad text. Only the start of the error
// is compared, so more detail may follow the expected message. UnknownVersion is set only for the
// version message, which has no prefix.
TEST(EveningFile, DamagedFilesGiveTheirMessage) {
    const std::string prefix = "Avondbestand onbruikbaar: ";
    auto changed = [](auto change) {
        Json file = SmallEvening();
        change(file);
        return file.dump();
    };
    auto schedule = [](Json& f) -> Json& { return f["versions"][0]["schedule"]; };
    const std::string valid = SmallEvening().dump();
    struct Case {
        std::string Text;
        std::string Message;
    };
    const Case cases[] = {
        {"", prefix + "geen geldige JSON (fout bij teken 1)"},
        {"Leden 2026", prefix + "geen geldige JSON (fout bij teken 1)"},
        {valid.substr(0, valid.size() / 2), prefix + "geen geldige JSON"},
        {std::string(33, '[') + std::string(33, ']'),
         prefix + "de gegevens zijn dieper genest dan 32 niveaus"},
        {"[1, 1E999]", prefix + "geen geldige JSON (een getal is te groot)"},
        {"[1]", prefix + "\"\" ontbreekt of is geen object"},
        {changed([](Json& f) { f["format"] = "tolvex-leden"; }),
         prefix + "het bestand is geen avondbestand"},
        {changed([](Json& f) { f["version"] = 2; }),
         "Het avondbestand heeft versie 2; dit programma kent alleen versie 1"},
        {changed([&](Json& f) { schedule(f)["NumRounds"] = "2"; }),
         prefix + "\"versions[0].schedule.NumRounds\" ontbreekt of is geen geheel getal"},
        {changed([&](Json& f) { schedule(f)["NumRounds"] = 25; }),
         prefix + "\"versions[0].schedule.NumRounds\" is 25; toegestaan is 0..24"},
        {changed([&](Json& f) { schedule(f)["NumRounds"] = 3; }),
         prefix + "\"versions[0].schedule.groups.heren.players[0].status\" heeft 2 elementen; "
                  "verwacht 3"},
        {changed([&](Json& f) {
             // Twenty-five characters, one over the 24 allowed for a first name.
             schedule(f)["groups"]["dames"]["players"][3]["Voornaam"] = std::string(25, 'e');
         }),
         prefix +
             "\"versions[0].schedule.groups.dames.players[3].Voornaam\" is langer dan 24 tekens"},
        {changed([&](Json& f) { schedule(f)["groups"]["heren"]["players"][0]["status"][1] = 256; }),
         prefix + "\"versions[0].schedule.groups.heren.players[0].status[1]\" is 256; toegestaan "
                  "is 0..255"},
        {changed([&](Json& f) {
             // Slot value 5 is outside the 0..4 that the message allows.
             schedule(f)["rounds"][0]["courts"] = Json::parse(R"([{"court":1,"slots":[1,2,3,5]}])");
         }),
         prefix + "\"versions[0].schedule.rounds[0].courts[0].slots[3]\" is 5; toegestaan is 0..4"},
        {changed([&](Json& f) {
             // The same court number appears twice in one round.
             schedule(f)["rounds"][0]["courts"] =
                 Json::parse(R"([{"court":3,"slots":[0,0,0,0]},{"court":3,"slots":[0,0,0,0]}])");
         }),
         prefix + "\"versions[0].schedule.rounds[0].courts[1]\" noemt baan 3 een tweede keer"},
        {changed([&](Json& f) {
             schedule(f)["results"][1]["mixed"] = Json::array();
             // Assigning element 64 of an empty array fills 0..63 with null, which gives 65
             // elements.
             schedule(f)["results"][1]["mixed"][64] = Json::array({1, 2});
         }),
         prefix + "\"versions[0].schedule.results[1].mixed\" heeft 65 elementen; hoogstens 64"},
        {changed([](Json& f) { f["versions"][0]["edits"][0]["group"] = "mixed"; }),
         prefix + "\"versions[0].edits[0].group\" is geen \"heren\" of \"dames\""},
        {changed([](Json& f) { f["versions"][0]["edits"][0]["round"] = 3; }),
         prefix + "\"versions[0].edits[0].round\" is 3; toegestaan is 1..2"},
        {changed([](Json& f) { f["applied"] = 2; }),
         prefix + "\"applied\" is 2; toegestaan is 0..1"},
        {changed([](Json& f) { f["current"] = -1; }),
         prefix + "\"current\" is -1; toegestaan is 0..0"},
        {changed([](Json& f) {
             // Fifty-one versions. The expected message is about the count, although the elements
             // are only numbers.
             f["versions"] = Json::array();
             for (int i = 0; i < 51; ++i) f["versions"].push_back(0);
         }),
         prefix + "\"versions\" heeft 51 elementen; hoogstens 50"},
        {changed([&](Json& f) { schedule(f)["params"]["SpeelDatum"] = 1e300; }),
         prefix + "\"versions[0].schedule.params.SpeelDatum\" is geen bruikbaar getal"},
        {changed([&](Json& f) { schedule(f)["candidates"] = -1; }),
         prefix +
             "\"versions[0].schedule.candidates\" ontbreekt of is geen geheel getal van 0 of meer"},
        {changed([&](Json& f) { schedule(f).erase("runStopped"); }),
         prefix + "\"versions[0].schedule.runStopped\" ontbreekt of is geen true of false"},
        {std::string(MaxEveningFileSize + 1, ' '), prefix + "het bestand is groter dan 64 MiB"},
    };
    // Every case must fail to load.
    for (const Case& c : cases) {
        EveningLoad load = LoadEveningText(c.Text);
        EXPECT_FALSE(load.Loaded) << c.Message;
        EXPECT_EQ(load.Error.substr(0, c.Message.size()), c.Message);
        EXPECT_EQ(load.UnknownVersion, c.Message.starts_with("Het avondbestand heeft versie"));
    }
}

// EveningFileName replaces the last extension with .tve, or appends .tve when there is none. A dot
// in a folder name, or a leading dot, does not count as an extension.
TEST(EveningFile, NameSummaryAndMissingFile) {
    EXPECT_EQ(EveningFileName("/a/club.tvs"), "/a/club.tve");
    EXPECT_EQ(EveningFileName("/a.b/club"), "/a.b/club.tve");
    EXPECT_EQ(EveningFileName(".club"), ".club.tve");
    Evening e = *LoadEveningText(SmallEvening().dump()).Loaded;
    e.Versions[0].Computed.Params.SpeelDatum = 46369; // 13-12-2026
    // The summary gives the date, the number of rounds (singular or plural) and the number of hand
    // edits.
    EXPECT_EQ(EveningSummaryText(e),
              "het schema van 13-12-2026 (2 ronden, 1 wijziging met de hand)");
    // Version 1 is a copy that keeps its one edit. Making it current with nothing applied and one
    // round changes the text to 1 ronde but still reports 1 edit. Clearing only version 0's edits
    // then reports none, so the edit count here follows version 0's list.
    e.Versions.push_back(e.Versions[0]);
    e.Current = 1, e.Applied = 0;
    e.Versions[1].Computed.NumRounds = 1;
    EXPECT_EQ(EveningSummaryText(e),
              "het schema van 13-12-2026 (1 ronde, 1 wijziging met de hand)");
    e.Versions[0].Edits.clear();
    EXPECT_EQ(EveningSummaryText(e),
              "het schema van 13-12-2026 (1 ronde, geen wijzigingen met de hand)");
    // A missing file is no error: NoFile is set and Error stays empty. Giving a folder as the file
    // name does produce an error.
    ScratchFolder folder;
    EveningLoad none = ReadEveningFile(folder.Path("club.tve"));
    EXPECT_TRUE(none.NoFile && !none.Loaded && none.Error.empty());
    EXPECT_FALSE(ReadEveningFile(folder.Root).Error.empty()); // a folder
}

// The old small evening is written first. Three failing file systems follow: writes that fail
// after 100 bytes, a temporary file that cannot be renamed, and a read-only disk. Each makes the
// write throw FileError, while the old file keeps its bytes and stays the folder's only entry, so
// no temporary file is left behind.
TEST(EveningFile, AFailingDiskKeepsTheOldFile) {
    ScratchFolder folder;
    const std::string name = folder.Path("club.tve");
    const Evening old = *LoadEveningText(SmallEvening().dump()).Loaded;
    WriteEveningFile(name, old, Info);
    const std::string before = ReadBytes(name);
    Evening newer = old;
    newer.Applied = 0;
    for (int failure = 0; failure < 3; ++failure) {
        FailingFileSystem files;
        if (failure == 0) files.WriteLimit = 100;
        if (failure == 1) files.FailRenameOfTemporary = true;
        if (failure == 2) files.ReadOnly = true;
        EXPECT_THROW(WriteEveningFile(name, newer, Info, files), FileError);
        EXPECT_EQ(ReadBytes(name), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root), {}), 1);
    }
    // A read cut off after 10 bytes gives no evening and the read-failure message. A normal write
    // afterwards replaces the file, and the new Applied of 0 comes back.
    FailingFileSystem unreadable;
    unreadable.ReadLimit = 10;
    EveningLoad load = ReadEveningFile(name, unreadable);
    EXPECT_TRUE(!load.Loaded && load.Error.find("Inlezen NIET gelukt") != std::string::npos);
    WriteEveningFile(name, newer, Info);
    EXPECT_EQ(ReadEveningFile(name).Loaded->Applied, 0);
}

} // namespace
