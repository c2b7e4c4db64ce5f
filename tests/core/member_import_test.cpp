// Members from sheets the tests make themselves: each sheet with the members it must give, and
// the rules that keep a list whole (skipped rows, cut text, unique club numbers, the limit).

#include "core/common/csv_reader.h"
#include "core/common/sheet_file.h"
#include "core/members/member_file.h"
#include "core/members/member_import_steps.h"
#include "file_test_support.h"
#include "scripted_ports.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// What one member record must hold after import; every text field is compared as Windows-1252
// bytes, so UTF-8 input must arrive converted.
struct Expected {
    int ClubNo;
    std::string Voornaam, AchterNaam, Groep, StatCode, Adres, Telefoon; // Windows-1252
};

// One sheet as bytes, the source line it must be recognised as, the members it must give in order,
// and the sheet rows it must report as skipped.
struct SheetCase {
    const char* Name;
    std::string Source; // format, separator, encoding as found
    std::string Bytes;
    std::vector<Expected> Members;
    std::vector<int> SkippedRows;
};

// Reads the bytes, finds the header row and plans the import with a fresh import configuration;
// when into is given, the plan is made against that list, as a merge needs.
ImportPlan Plan(std::string_view bytes, const MemberState* into = nullptr) {
    SheetTable table = ReadSheetImage(bytes);
    return PlanImport(table, FindHeader(table), NewImportConfigRecord(), into);
}

// The rows of every problem of one kind, in the order the plan lists them.
std::vector<int> RowsOf(const ImportPlan& plan, ImportProblemKind kind) {
    std::vector<int> rows;
    for (const ImportProblem& p : plan.Problems)
        if (p.Kind == kind) rows.push_back(p.Row);
    return rows;
}

// Writes a real xlsx workbook with libxlsxwriter into a scratch folder and returns its bytes,
// which are read before the folder goes out of scope.
std::string Workbook(const std::function<void(lxw_workbook*, lxw_worksheet*)>& fill) {
    ScratchFolder folder;
    std::string name = folder.Path("leden.xlsx");
    lxw_workbook* book = workbook_new(name.c_str());
    fill(book, workbook_add_worksheet(book, nullptr));
    EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
    return ReadBytes(name);
}

// In the first sheet a title row and an empty row come before the header. The call name wins over
// the given names, which fill in when it is empty. The prefix joins the last name, and street and
// number are joined. Tel wins over Mobiel, and without a status column the status is "-". In the
// second sheet, Bob's unknown gender makes row 4 skipped. In the third, quoted line breaks become
// spaces. In the fifth, club number 4 appears twice and both rows are left out.
std::vector<SheetCase> Cases() {
    return {
        {"SemicolonsUtf8WithBomTitleRowAndPrefix",
         "csv ; UTF-8 met BOM",
         "\xEF\xBB\xBFLedenlijst TC Kastanje\r\n;;\r\n"
         "Lidnr;Roepnaam;Voornamen;Tussenvoegsel;Achternaam;Geslacht;Straat;Huisnr;Tel;Mobiel\r\n"
         "7;Jan;Johannes;van der;Meer;M;Dorpsstraat;12;;06-1\r\n"
         "8;;Ren\xC3\xA9"
         "e;;Smit;V;Laan;3;030-1;06-2\r\n",
         {{7, "Jan", "van der Meer", "h", "-", "Dorpsstraat 12", "06-1"},
          {8,
           "Ren\xE9"
           "e",
           "Smit", "d", "-", "Laan 3", "030-1"}},
         {}},
        {"CommasWindows1252EnglishNames",
         "csv , Windows-1252",
         "First name,Last name,Gender,Member ID,Street,Phone\n"
         "Jos\xE9,Garc\xED"
         "a,male,5,Main street 1,\n"
         "Eve,Black,Female,6,,\n"
         "Bob,Grey,unknown,9,,\n",
         {{5, "Jos\xE9",
           "Garc\xED"
           "a",
           "h", "-", "Main street 1", ""},
          {6, "Eve", "Black", "d", "-", "", ""}},
         {4}},
        {"QuotedSeparatorsAndLineBreaks",
         "csv ; UTF-8",
         "ClubNr;Voornaam;Achternaam;Grp;Actie;Straat\n"
         "1;\"Ann\";\"de \"\"Wit\"\"\";d;a;\"Weg; hoek\nachter\"\n"
         "2;Piet;Jansen;H;-;\n",
         {{1, "Ann", "de \"Wit\"", "d", "A", "Weg; hoek achter", ""},
          {2, "Piet", "Jansen", "H", "-", "", ""}},
         {}},
        {"SeparatorNamedInAFirstLine",
         "csv , UTF-8",
         "sep=,\r\nAchternaam,Geslacht,Opmerking\r\nDe Boer,m,\"a;b;c\"\r\n",
         {{1, "", "De Boer", "h", "-", "", ""}},
         {}},
        {"RepeatedClubNumbersAreAllLeftOut",
         "csv , UTF-8",
         "Lidnummer,Achternaam,Geslacht\n4,Aa,m\n4,Bb,v\n5,Cc,dame\n,Dd,heer\n",
         {{5, "", "Cc", "d", "-", "", ""}, {6, "", "Dd", "h", "-", "", ""}},
         {2, 3}},
        {"WorkbookWithNumbersStoredAsNumbers",
         "xlsx  ",
         Workbook([](lxw_workbook*, lxw_worksheet* s) {
             // The headings go in the second row, under a title in the first, so the reader has to
             // find the header below the top row.
             const char* heads[] = {"Relatienummer", "Achternaam", "Geslacht",
                                    "Straat",        "Huisnummer", "Telefoon"};
             for (int c = 0; c < 6; ++c) worksheet_write_string(s, 1, c, heads[c], nullptr);
             worksheet_write_string(s, 0, 0, "Leden 2026", nullptr);
             // Cells are written as numbers: 1202.0 must give club number 1202, and 201234567 must
             // give the phone text without decimals. House number 7 is joined to the street.
             worksheet_write_number(s, 2, 0, 1201, nullptr);
             worksheet_write_string(s, 2, 1, "Bakker", nullptr);
             worksheet_write_string(s, 2, 2, "Man", nullptr);
             worksheet_write_string(s, 2, 3, "Kerkstraat", nullptr);
             worksheet_write_number(s, 2, 4, 7, nullptr);
             worksheet_write_number(s, 2, 5, 201234567, nullptr);
             worksheet_write_number(s, 3, 0, 1202.0, nullptr);
             // The UTF-8 name must come back as the Windows-1252 bytes given in the expectation
             // below.
             worksheet_write_string(s, 3, 1, "\xC3\x96zt\xC3\xBCrk", nullptr);
             worksheet_write_string(s, 3, 2, "Vrouw", nullptr);
         }),
         {{1201, "", "Bakker", "h", "-", "Kerkstraat 7", "201234567"},
          {1202, "", "\xD6zt\xFCrk", "d", "-", "", ""}},
         {}},
    };
}

TEST(MemberImport, EachSheetGivesItsMembers) {
    for (const SheetCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        const SheetSource& source = ReadSheetImage(c.Bytes).Source;
        // Format, separator and encoding are joined by single spaces, so a workbook with neither
        // separator nor encoding reads as "xlsx" followed by two spaces.
        EXPECT_EQ(source.Format + " " + source.Separator + " " + source.Encoding, c.Source);
        ImportPlan plan = Plan(c.Bytes);
        // An ASSERT here ends the test on a wrong count, so the index loop below never reads past
        // either list.
        ASSERT_EQ(plan.Members.size(), c.Members.size());
        for (std::size_t i = 0; i < c.Members.size(); ++i) {
            const TLidRec& m = plan.Members[i].Record;
            const Expected& e = c.Members[i];
            EXPECT_EQ(m.ClubNo, e.ClubNo);
            EXPECT_EQ(m.Voornaam.Str(), e.Voornaam);
            EXPECT_EQ(m.AchterNaam.Str(), e.AchterNaam);
            EXPECT_EQ(m.Groep.Str(), e.Groep);
            EXPECT_EQ(m.StatCode.Str(), e.StatCode);
            EXPECT_EQ(m.Adres.Str(), e.Adres);
            EXPECT_EQ(m.Telefoon.Str(), e.Telefoon);
        }
        // Skipped rows count the header as row 1, which is why Bob in the second sheet is row 4.
        EXPECT_EQ(RowsOf(plan, ImportProblemKind::Overgeslagen), c.SkippedRows);
    }
}

TEST(MemberImport, LongTextIsCutAndForeignLettersLoseTheirAccentBothListed) {
    // 50 characters, against a last name that is kept to 40.
    std::string longName(50, 'x');
    ImportPlan plan =
        Plan("Achternaam;Voornaam;Geslacht\n" + longName + ";\xC5\x81ukasz \xE2\x98\x83;m\n");
    ASSERT_EQ(plan.Members.size(), 1u);
    EXPECT_EQ(plan.Members[0].Record.AchterNaam.Str(), std::string(40, 'x'));
    EXPECT_EQ(plan.Members[0].Record.Voornaam.Str(), "Lukasz ?");
    // Both problems are listed on row 2, the data row under the header.
    EXPECT_EQ(RowsOf(plan, ImportProblemKind::Ingekort), std::vector<int>{2});
    EXPECT_EQ(RowsOf(plan, ImportProblemKind::Vervangen), std::vector<int>{2});
}

TEST(MemberImport, MergeUpdatesFilledFieldsAddsTheRestAndDeletesNothing) {
    MemberState list;
    ConfigState config;
    config.Config.CfgRec = NewImportConfigRecord();
    NewMemberList(config, list); // club numbers 1..24, status "-"
    // Entry 3 gets a status and a place, to see which of them the merge keeps.
    list.MemberList[3].LidRecord.StatCode.Assign("X");
    list.MemberList[3].LidRecord.Plaats.Assign("Breda");
    // Club 3 comes with an empty Plaats cell; club 99 is not in the list and must be added.
    ImportPlan plan =
        Plan("Lidnr;Achternaam;Geslacht;Plaats\n3;Visser;v;\n99;Nieuw;m;Ede\n", &list);
    ImportCounts counts = ApplyImport(plan, list, ImportMode::Samenvoegen);
    EXPECT_EQ(counts.Updated, 1);
    EXPECT_EQ(counts.Added, 1);
    // The 24 members plus the one that was added.
    ASSERT_EQ(list.MemberCount, 25);
    const TLidRec& three = list.MemberList[3].LidRecord;
    EXPECT_EQ(three.AchterNaam.Str(), "Visser");
    // "v" in the sheet becomes group "d".
    EXPECT_EQ(three.Groep.Str(), "d");
    EXPECT_EQ(three.StatCode.Str(), "X");   // the sheet has no status column
    EXPECT_EQ(three.Plaats.Str(), "Breda"); // an empty cell keeps what the list had
    // The list counts from 1, so the added member lands at entry 25 with index 25.
    EXPECT_EQ(list.MemberList[25].LidRecord.ClubNo, 99);
    EXPECT_EQ(list.MemberList[25].LidRecord.Indx, 25);
}

TEST(MemberImport, MoreMembersThanTheRegisterHoldsIsRefusedWhole) {
    std::string sheet = "Lidnr;Achternaam;Geslacht\n";
    // 401 rows, one more than the limit of 400 that the message names.
    for (int i = 1; i <= 401; ++i) sheet += std::to_string(i) + ";Lid;m\n";
    MemberState list;
    ConfigState config;
    CommonState common;
    config.Config.CfgRec = NewImportConfigRecord();
    NewMemberList(config, list);
    ScriptedMessenger messenger;
    // CommitImport refuses the whole plan and returns false, and the list keeps its 24 members.
    EXPECT_FALSE(
        CommitImport(Plan(sheet), ImportMode::NieuweLijst, common, config, list, messenger));
    EXPECT_EQ(list.MemberCount, 24);
    // Exactly one message, naming the count the list would reach and the limit.
    ASSERT_EQ(messenger.Shown.size(), 1u);
    EXPECT_EQ(messenger.Last().Text, "Na het importeren zou de ledenlijst 401 leden hebben; het "
                                     "ledenbestand kan er hoogstens 400 bevatten. Er is niets "
                                     "veranderd.");
}

TEST(MemberImport, UnusableSheetsEndInAMessage) {
    std::string millionRows = "Achternaam;Geslacht\n";
    for (int i = 0; i < 1000000; ++i) millionRows += "a;m\n";
    // A single cell of 1 << 20 bytes is not an error: it is cut, and the cut is listed.
    std::string megabyteCell = "Achternaam;Geslacht\n" + std::string(1 << 20, 'y') + ";m\n";
    // The last case is the workbook; its first 700 bytes are a cut-off zip.
    std::string damagedZip = Cases().back().Bytes.substr(0, 700);
    // Empty bytes, eight bytes that begin no usable sheet, a sheet with the headings a and b, a
    // million rows and the cut workbook must each end in a SheetError.
    for (const std::string& bytes : {std::string(""), std::string("\xD0\xCF\x11\xE0rest", 8),
                                     std::string("a;b\n1;2\n"), millionRows, damagedZip}) {
        EXPECT_THROW(Plan(bytes), SheetError);
    }
    ImportPlan plan = Plan(megabyteCell);
    ASSERT_EQ(plan.Members.size(), 1u);
    // The cut is reported on row 2, and the member still comes through.
    EXPECT_EQ(RowsOf(plan, ImportProblemKind::Ingekort), std::vector<int>{2});
}

TEST(MemberImport, ACutCellKeepsWholeCharacters) {
    std::string euros;
    // 1000 three-byte characters, 3000 bytes in all, read once as an unquoted cell and once as a
    // quoted one.
    for (int i = 0; i < 1000; ++i) euros += "\xE2\x82\xAC";
    for (const std::string& sheet :
         {"Achternaam;Geslacht\n" + euros + ";m\n", "Achternaam;Geslacht\n\"" + euros + "\";m\n"}) {
        SheetTable table = ReadCsvSheet(sheet);
        const std::string& cell = table.Rows[1].Cells[0];
        // 1023 bytes are 341 whole characters, so the cut falls between characters and the cell
        // stays valid UTF-8.
        EXPECT_EQ(cell.size(), 1023u);
        EXPECT_TRUE(IsValidUtf8(cell));
    }
}

TEST(MemberImport, AFormulaGivesItsLastValueAndANotice) {
    ImportPlan plan = Plan(Workbook([](lxw_workbook*, lxw_worksheet* s) {
        worksheet_write_string(s, 0, 0, "Achternaam", nullptr);
        worksheet_write_string(s, 0, 1, "Geslacht", nullptr);
        worksheet_write_string(s, 0, 2, "Lidnr", nullptr);
        worksheet_write_string(s, 1, 0, "Kok", nullptr);
        worksheet_write_string(s, 1, 1, "m", nullptr);
        // The formula carries 42 as its stored result, and the plan takes that value as the club
        // number.
        worksheet_write_formula_num(s, 1, 2, "=40+2", nullptr, 42);
    }));
    ASSERT_EQ(plan.Members.size(), 1u);
    EXPECT_EQ(plan.Members[0].Record.ClubNo, 42);
    // The notice is listed with row 0, not with the row of the cell.
    EXPECT_EQ(RowsOf(plan, ImportProblemKind::Opmerking), std::vector<int>{0});
}

} // namespace
