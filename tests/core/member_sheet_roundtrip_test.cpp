// Export then import gives the same members, field for field: random lists with every byte
// value a record's text may hold (0x20..0xFF; outer blanks excepted, since imports trim them)
// and names at full capacity, through both file formats.

#include "core/members/member_export.h"
#include "core/members/member_import_steps.h"
#include "file_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Fills a fixed-capacity field with random bytes from 0x20 to 0xFF, at full capacity N when full
// is set and otherwise 0 to N long. A blank at either end is replaced because imports trim outer
// blanks, so it would not survive the round trip. For example, " ab " becomes "Aabz": the front
// blank turns into 'A', the back blank into 'z', and the length stays 4.
template <std::size_t N> void RandomText(ShortString<N>& field, std::mt19937& rng, bool full) {
    std::uniform_int_distribution<int> byte(0x20, 0xFF);
    std::size_t length = full ? N : std::uniform_int_distribution<std::size_t>(0, N)(rng);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(byte(rng));
    if (!text.empty()) text.front() = text.front() == ' ' ? 'A' : text.front();
    if (!text.empty()) text.back() = text.back() == ' ' ? 'z' : text.back();
    field.Assign(text);
}

// Builds 1 to 60 members, indexed from 1, which is why the vector gets count + 1 entries and slot
// 0 stays empty.
MemberState RandomList(std::mt19937& rng) {
    MemberState list;
    int count = std::uniform_int_distribution<int>(1, 60)(rng);
    // Shuffling 1..32767 and reading from index 1 on gives every member a different club number.
    std::vector<int> numbers(32767);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), rng);
    const char* groups[] = {"h", "H", "d", "D"};
    const char* statuses[] = {"-", "X", "1", "9", "A", "I", "12", "B2X"};
    list.MemberList.resize(count + 1);
    list.MemberCount = static_cast<int16_t>(count);
    for (int i = 1; i <= count; ++i) {
        TLidRec& m = list.MemberList[i].LidRecord;
        m.Indx = static_cast<uint16_t>(i);
        m.ClubNo = static_cast<int16_t>(numbers[i]);
        // First and last name are filled to capacity together for about half the members, so the
        // export has to carry names at their limit.
        bool full = rng() % 2 == 0;
        RandomText(m.Voornaam, rng, full);
        RandomText(m.AchterNaam, rng, full);
        // An empty last name is replaced by "N", so every generated member has a last name.
        if (m.AchterNaam.Empty()) m.AchterNaam.Assign("N");
        m.StatCode.Assign(statuses[rng() % 8]);
        // A member without a group does not take part: the records allow it only with "-".
        if (m.StatCode == "-" && rng() % 4 == 0)
            m.Groep.Assign("");
        else
            m.Groep.Assign(groups[rng() % 4]);
        // The remaining text fields get random lengths, including empty.
        RandomText(m.Adres, rng, false);
        RandomText(m.PostCode, rng, false);
        RandomText(m.Plaats, rng, false);
        RandomText(m.Telefoon, rng, false);
        RandomText(m.EMail, rng, false);
        RandomText(m.Opmerking, rng, false);
    }
    return list;
}

// Compares the count and then every text field plus the club number, member by member at equal
// positions. An import that reorders members fails here even if the same members arrive. Indx is
// not compared.
void ExpectSameMembers(const MemberState& a, const MemberState& b) {
    ASSERT_EQ(a.MemberCount, b.MemberCount);
    for (int i = 1; i <= a.MemberCount; ++i) {
        const TLidRec& x = a.MemberList[i].LidRecord;
        const TLidRec& y = b.MemberList[i].LidRecord;
        SCOPED_TRACE(i);
        EXPECT_EQ(x.ClubNo, y.ClubNo);
        EXPECT_EQ(x.Voornaam.View(), y.Voornaam.View());
        EXPECT_EQ(x.AchterNaam.View(), y.AchterNaam.View());
        EXPECT_EQ(x.Groep.View(), y.Groep.View());
        EXPECT_EQ(x.StatCode.View(), y.StatCode.View());
        EXPECT_EQ(x.Adres.View(), y.Adres.View());
        EXPECT_EQ(x.PostCode.View(), y.PostCode.View());
        EXPECT_EQ(x.Plaats.View(), y.Plaats.View());
        EXPECT_EQ(x.Telefoon.View(), y.Telefoon.View());
        EXPECT_EQ(x.EMail.View(), y.EMail.View());
        EXPECT_EQ(x.Opmerking.View(), y.Opmerking.View());
    }
}

// Uses 40 seeds. Each list is exported to CSV and then to xlsx in the same folder, reopened,
// planned with a fresh import configuration and applied as a new list into an empty state. Any
// planning problem counts as a failure, because an exported file has to import without one.
TEST(MemberSheetRoundTrip, ExportThenImportGivesTheSameMembers) {
    ScratchFolder folder;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        MemberState list = RandomList(rng);
        for (const char* name : {"leden.csv", "leden.xlsx"}) {
            SCOPED_TRACE(std::to_string(seed) + " " + name);
            ExportMembers(list, folder.Path(name));
            SheetImport sheet = OpenSheetForImport(folder.Path(name));
            ImportPlan plan = PlanImport(sheet.Table, sheet.Layout, NewImportConfigRecord());
            for (const ImportProblem& p : plan.Problems) ADD_FAILURE() << p.Row << " " << p.Text;
            MemberState again;
            ApplyImport(plan, again, ImportMode::NieuweLijst);
            ExpectSameMembers(list, again);
        }
    }
}

} // namespace
