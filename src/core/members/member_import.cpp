/*
 * Turns the rows of an imported sheet into members and applies them to the register. PlanImport
 * reads every non-blank row under the header through a RowReader. The reader finds cells by the
 * column mapping, converts them to Windows-1252 field text, and logs each replacement, cut or
 * skipped row as an ImportProblem. Rows whose club number repeats are then dropped, and rows
 * without a number get a free one. ApplyImport either merges the plan into the open list by club
 * number or builds a new list, and refuses the result when it would pass MaxRegisterMembers. The
 * Filled bits of each ImportedMember record which fields the sheet supplied, so a merge overwrites
 * only those.
 */
#include "core/members/member_import.h"

#include "core/common/typed_text.h"
#include "core/common/windows1252_fit.h"
#include "core/members/member_fields.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

using enum MemberColumn;

// Any control character or space counts as blank at both ends; blanks inside the text stay.
std::string_view TrimOutside(std::string_view text) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A text of at most 60 characters for a problem line.
std::string Shortened(std::string_view utf8) {
    // The cut at byte 57 moves back over UTF-8 continuation bytes (10xxxxxx) so that no character
    // is split; "..." then keeps the result within 60 bytes.
    if (utf8.size() <= 60) return std::string(utf8);
    std::size_t cut = 57;
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
    return std::string(utf8.substr(0, cut)) + "...";
}

// The Dutch singular for a capacity of 1, the plural otherwise.
const char* KindWord(std::size_t capacity) {
    return capacity == 1 ? " teken" : " tekens";
}

// Reads one sheet row through the mapping and appends its problems, tagged with the row number, to
// the list it refers to. It holds references, so the row, the mapping and the list must outlive
// it.
class RowReader {
public:
    RowReader(const SheetRow& row, const ColumnMapping& mapping, std::vector<ImportProblem>& out)
        : Row(row)
        , Mapping(mapping)
        , Problems(out) {}

    // The trimmed UTF-8 text of the column of that kind; empty when the sheet has none.
    std::string_view Cell(MemberColumn kind) const {
        // The first column mapped to the kind wins. A row shorter than the mapping simply has no
        // cell there.
        for (std::size_t i = 0; i < Mapping.size() && i < Row.Cells.size(); ++i)
            if (Mapping[i] == kind) return TrimOutside(Row.Cells[i]);
        return {};
    }

    // The text in the register's code page, cut to the field's capacity; both listed.
    std::string Fit(std::string_view field, std::string_view utf8, std::size_t capacity) {
        // Replacements are logged first, then the cut. The cut counts code-page bytes after the
        // conversion: with capacity 3, "abcd" becomes "abc" with the note ingekort tot 3 tekens:
        // "abcd".
        FittedText fitted = FitToWindows1252(utf8);
        if (!fitted.Replaced.empty()) {
            std::string list;
            for (const std::string& r : fitted.Replaced) list += (list.empty() ? "" : ", ") + r;
            Add(ImportProblemKind::Vervangen, field, "teken vervangen: " + list);
        }
        if (fitted.Bytes.size() > capacity) {
            fitted.Bytes.resize(capacity);
            Add(ImportProblemKind::Ingekort, field,
                "ingekort tot " + std::to_string(capacity) + KindWord(capacity) + ": \"" +
                    Shortened(utf8) + "\"");
        }
        return fitted.Bytes;
    }

    void Add(ImportProblemKind kind, std::string_view field, std::string text) {
        Problems.push_back({Row.Number, kind, std::string(field), std::move(text)});
    }

    int Number() const { return Row.Number; }

private:
    const SheetRow& Row;
    const ColumnMapping& Mapping;
    std::vector<ImportProblem>& Problems;
};

// An empty side gives the other side alone, so "van" with "Dijk" makes "van Dijk", and a lone
// "Dijk" gets no leading blank.
std::string JoinWords(std::string_view a, std::string_view b, std::string_view separator = " ") {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    return std::string(a) + std::string(separator) + std::string(b);
}

// Gender words, letters only and in lower case.
int GroupOfWord(std::string_view word) {
    static const std::set<std::string, std::less<>> men = {
        "m",   "man",    "mannen", "heer", "heren",     "h",       "male",  "mr",
        "dhr", "jongen", "men",    "boy",  "mannelijk", "jongens", "meneer"};
    static const std::set<std::string, std::less<>> women = {
        "v",     "vrouw", "vrouwen", "dame", "dames",  "d",    "f",          "female", "w",
        "woman", "women", "mevr",    "mw",   "meisje", "girl", "vrouwelijk", "meisjes"};
    std::string key = LowerAscii(word);
    std::erase_if(key, [](char c) { return c == '.' || c == ' '; });
    if (men.contains(key)) return 1;
    if (women.contains(key)) return 2;
    return 0;
}

// NumberGiven means the sheet held a valid club number; a usable row without one is numbered later
// by GiveFreeNumbers.
struct RowResult {
    bool Usable = false;
    bool NumberGiven = false;
    ImportedMember Member;
};

// Without a status column the status is "-". A one-character status must pass CheckNewStat, two or
// three characters are taken as they are, and any other length is reported and becomes "-"; the
// text is upper-cased after fitting.
std::string StatusOf(RowReader& row, const ColumnMapping& mapping) {
    if (!MapsColumn(mapping, Status)) return "-";
    std::string status = UpperAscii(row.Fit("Actie", row.Cell(Status), 255));
    bool valid =
        (status.size() == 1 && CheckNewStat(status)) || (status.size() >= 2 && status.size() <= 3);
    if (status.empty() || valid) return status.empty() ? "-" : status;
    row.Add(ImportProblemKind::Opmerking, "Actie",
            "actiestatus \"" + Shortened(row.Cell(Status)) + "\" is onbekend; \"-\" gebruikt");
    return "-";
}

RowResult ReadRow(RowReader& row, const ColumnMapping& mapping, const TCfgRec& cfg) {
    RowResult result;
    ImportedMember& m = result.Member;
    m.Row = row.Number();
    TLidRec& rec = m.Record;

    // Roepnaam is preferred over Voornaam; the last name includes the tussenvoegsel.
    std::string_view first = row.Cell(Roepnaam);
    if (first.empty()) first = row.Cell(Voornaam);
    std::string last = JoinWords(row.Cell(Tussenvoegsel), row.Cell(Achternaam));
    // Rows with neither name are skipped but still counted in RowsRead.
    if (first.empty() && last.empty()) {
        row.Add(ImportProblemKind::Overgeslagen, "", "geen voornaam of achternaam; niet ingelezen");
        return result;
    }

    std::string status = StatusOf(row, mapping);
    std::string gender = row.Fit("Grp", row.Cell(Geslacht), 255);
    // The gender cell decides the group. A cell equal to one of the configured group marks (ASCII
    // case ignored) is kept as written; a known gender word maps to the first or second mark;
    // anything else skips the row. The one exception is an empty gender cell when a status column
    // exists and the status came out as "-".
    if (SameTextAscii(gender, cfg.Grpn[0].View()) || SameTextAscii(gender, cfg.Grpn[1].View())) {
        rec.Groep.Assign(gender); // one of the marks themselves, kept as written
    } else if (int group = GroupOfWord(gender)) {
        rec.Groep.Assign(cfg.Grpn[group - 1].View());
    } else if (!(gender.empty() && status == "-" && MapsColumn(mapping, Status))) {
        row.Add(ImportProblemKind::Overgeslagen, "Grp",
                gender.empty() ? "geen geslacht; niet ingelezen"
                               : "geslacht \"" + Shortened(row.Cell(Geslacht)) +
                                     "\" is onbekend; niet ingelezen");
        return result;
    }
    // Groep and StatCode count as filled when their column exists in the sheet, not cell by cell.
    if (MapsColumn(mapping, Geslacht)) m.Filled |= FieldGroep;
    StoreStatusCode(rec, status);
    if (MapsColumn(mapping, Status)) m.Filled |= FieldStatCode;

    std::string_view number = row.Cell(ClubNr);
    // Only whole numbers from 1 to 32767 fit the 16-bit ClubNo. Any other non-empty text is noted,
    // and the row goes on without a number.
    if (auto value = ParseWholeNumber(number, 1, 32767)) {
        rec.ClubNo = static_cast<int16_t>(*value);
        result.NumberGiven = true;
    } else if (!number.empty()) {
        row.Add(ImportProblemKind::Opmerking, "ClubNr",
                "clubnummer \"" + Shortened(number) + "\" is geen getal van 1 tot 32767");
    }

    // An empty cell leaves the field untouched and its Filled bit clear; the capacity comes from
    // the field's ShortString type.
    auto put = [&](auto& field, std::string_view caption, std::string_view text, uint16_t flag) {
        if (text.empty()) return;
        field.Assign(row.Fit(caption, text, std::remove_reference_t<decltype(field)>::Capacity));
        m.Filled |= flag;
    };
    put(rec.Voornaam, "Voornaam", first, FieldVoornaam);
    put(rec.AchterNaam, "Achternaam", last, FieldAchterNaam);
    std::string_view suffix = row.Cell(Toevoeging);
    // "12" and "a" make "12a"; a longer addition stays apart: "12 bis".
    bool letter = suffix.size() <= 2 && !suffix.empty() &&
                  std::isalpha(static_cast<unsigned char>(suffix[0]));
    std::string house = JoinWords(row.Cell(Huisnummer), suffix, letter ? "" : " ");
    put(rec.Adres, "Straat", JoinWords(row.Cell(Straat), house), FieldAdres);
    put(rec.PostCode, "Postcode", row.Cell(Postcode), FieldPostCode);
    put(rec.Plaats, "Plaats", row.Cell(Plaats), FieldPlaats);
    std::string_view phone = row.Cell(Telefoon);
    // Mobiel is used only when Telefoon is empty, and then fills the telephone field.
    put(rec.Telefoon, "Telefoon", phone.empty() ? row.Cell(Mobiel) : phone, FieldTelefoon);
    put(rec.EMail, "E-mail", row.Cell(EMail), FieldEMail);
    put(rec.Opmerking, "Opmerking", row.Cell(Opmerking), FieldOpmerking);
    result.Usable = true;
    return result;
}

// Numbers that repeat in the sheet: every row with such a number is left out.
void DropRepeatedNumbers(std::vector<RowResult>& rows, std::vector<ImportProblem>& problems) {
    std::map<int, std::vector<int>> rowsOf;
    for (const RowResult& r : rows)
        if (r.NumberGiven) rowsOf[r.Member.Record.ClubNo].push_back(r.Member.Row);
    for (RowResult& r : rows) {
        if (!r.NumberGiven) continue;
        const std::vector<int>& same = rowsOf[r.Member.Record.ClubNo];
        if (same.size() < 2) continue;
        std::string list;
        for (int n : same) list += (list.empty() ? "" : ", ") + std::to_string(n);
        problems.push_back({r.Member.Row, ImportProblemKind::Overgeslagen, "ClubNr",
                            "clubnummer " + std::to_string(r.Member.Record.ClubNo) +
                                " staat in meer dan een rij (rijen " + list + "); niet ingelezen"});
        r.Usable = false;
    }
}

// Members without a usable club number get the first number above every number in use, or the
// lowest free one when the top is taken.
void GiveFreeNumbers(std::vector<RowResult>& rows, const MemberState* mergeInto,
                     std::vector<ImportProblem>& problems) {
    // Numbers in use are those of the list being merged into and those of the usable numbered
    // rows. With {3, 7} in use, unnumbered rows get 8, 9 and so on. Past 32767 the search restarts
    // at 1 and takes the lowest free number.
    std::set<int> used;
    if (mergeInto)
        for (int i = 1; i <= mergeInto->MemberCount; ++i)
            used.insert(mergeInto->MemberList[i].LidRecord.ClubNo);
    for (const RowResult& r : rows)
        if (r.Usable && r.NumberGiven) used.insert(r.Member.Record.ClubNo);
    // The max keeps next at 1 or above when every number in use is zero or negative.
    int next = used.empty() ? 1 : std::max(1, *used.rbegin() + 1);
    for (RowResult& r : rows) {
        if (!r.Usable || r.NumberGiven) continue;
        while (next <= 32767 && used.contains(next)) ++next;
        if (next > 32767) next = 1;
        while (used.contains(next)) ++next;
        r.Member.Record.ClubNo = static_cast<int16_t>(next);
        used.insert(next);
        problems.push_back({r.Member.Row, ImportProblemKind::Opmerking, "ClubNr",
                            "geen clubnummer; het lid krijgt nummer " + std::to_string(next)});
    }
}

} // namespace

ImportPlan PlanImport(const SheetTable& table, const SheetLayout& layout, const TCfgRec& cfg,
                      const MemberState* mergeInto) {
    ImportPlan plan;
    // Sheet notices get row 0. The stable sort below therefore puts them first and keeps each
    // row's problems in the order they arose.
    for (const std::string& notice : table.Notices)
        plan.Problems.push_back({0, ImportProblemKind::Opmerking, "", notice});
    std::vector<RowResult> rows;
    // Only rows below the header can become members.
    for (std::size_t i = layout.HeaderIndex + 1; i < table.Rows.size(); ++i) {
        if (RowIsBlank(table.Rows[i])) continue;
        ++plan.RowsRead;
        RowReader reader(table.Rows[i], layout.Mapping, plan.Problems);
        rows.push_back(ReadRow(reader, layout.Mapping, cfg));
    }
    DropRepeatedNumbers(rows, plan.Problems);
    GiveFreeNumbers(rows, mergeInto, plan.Problems);
    // Rows left out here, for a repeated number or for being unusable, stay counted in RowsRead.
    for (RowResult& r : rows)
        if (r.Usable) plan.Members.push_back(r.Member);
    std::stable_sort(plan.Problems.begin(), plan.Problems.end(),
                     [](const ImportProblem& a, const ImportProblem& b) { return a.Row < b.Row; });
    return plan;
}

namespace {

// A field the sheet left out, or one already equal, is left alone and does not count as a change.
template <std::size_t N>
bool Update(ShortString<N>& field, const ShortString<N>& value, uint16_t filled, uint16_t flag) {
    if (!(filled & flag) || field.View() == value.View()) return false;
    field.Assign(value.View());
    return true;
}

// ClubNo is the match key and is never changed here. The status goes through StoreStatusCode, as
// when a row is read, instead of a plain copy.
bool MergeInto(TLidRec& rec, const ImportedMember& m) {
    const TLidRec& v = m.Record;
    bool changed = Update(rec.Voornaam, v.Voornaam, m.Filled, FieldVoornaam);
    changed |= Update(rec.AchterNaam, v.AchterNaam, m.Filled, FieldAchterNaam);
    changed |= Update(rec.Groep, v.Groep, m.Filled, FieldGroep);
    if ((m.Filled & FieldStatCode) && rec.StatCode.View() != v.StatCode.View()) {
        StoreStatusCode(rec, v.StatCode.View());
        changed = true;
    }
    changed |= Update(rec.Adres, v.Adres, m.Filled, FieldAdres);
    changed |= Update(rec.PostCode, v.PostCode, m.Filled, FieldPostCode);
    changed |= Update(rec.Plaats, v.Plaats, m.Filled, FieldPlaats);
    changed |= Update(rec.Telefoon, v.Telefoon, m.Filled, FieldTelefoon);
    changed |= Update(rec.EMail, v.EMail, m.Filled, FieldEMail);
    changed |= Update(rec.Opmerking, v.Opmerking, m.Filled, FieldOpmerking);
    return changed;
}

} // namespace

// Samenvoegen copies the header and members 1..MemberCount, while NieuweLijst starts from a fresh
// header. All work is done on this copy, so a refused import leaves members unchanged.
ImportCounts ApplyImport(const ImportPlan& plan, MemberState& members, ImportMode mode) {
    ImportCounts counts;
    std::vector<TLedenObj> list;
    if (mode == ImportMode::Samenvoegen) {
        list.assign(members.MemberList.begin(),
                    members.MemberList.begin() + std::max<int>(0, members.MemberCount) + 1);
    } else {
        list.assign(1, TLedenObj{});
        list[0].LidRecord.Voornaam.Assign("N_N"); // a new list has no file name yet
    }
    std::map<int, std::size_t> indexOf;
    // Filled from the back, so when the list already holds a club number twice, the lowest index
    // wins.
    for (std::size_t i = list.size(); i-- > 1;) indexOf[list[i].LidRecord.ClubNo] = i;
    for (const ImportedMember& m : plan.Members) {
        auto found = indexOf.find(m.Record.ClubNo);
        if (found != indexOf.end()) {
            // A sheet member whose number is already in the list updates that member, and counts
            // as updated only when a field really changed.
            counts.Updated += MergeInto(list[found->second].LidRecord, m) ? 1 : 0;
            continue;
        }
        list.push_back(TLedenObj{m.Record});
        indexOf[m.Record.ClubNo] = list.size() - 1;
        ++counts.Added;
    }
    // Total leaves out the header at index 0.
    counts.Total = static_cast<int>(list.size()) - 1;
    // Like adding by hand: refused once the register is full; a file that already holds more
    // (it loads) may still be updated.
    if (counts.Total > MaxRegisterMembers && counts.Added > 0) {
        counts.Refused = true;
        return counts;
    }
    // Indx is renumbered to each member's position. For a new list, the header's ClubNo carries
    // the count, as in NewMemberList.
    for (std::size_t i = 1; i < list.size(); ++i) list[i].LidRecord.Indx = static_cast<uint16_t>(i);
    if (mode == ImportMode::NieuweLijst)
        list[0].LidRecord.ClubNo = static_cast<int16_t>(counts.Total);
    members.MemberList = std::move(list);
    members.MemberCount = static_cast<int16_t>(counts.Total);
    return counts;
}

// The message for a refused import, with the total it would have reached.
std::string TooManyMembersText(int total) {
    return "Na het importeren zou de ledenlijst " + std::to_string(total) +
           " leden hebben; het ledenbestand kan er hoogstens " +
           std::to_string(MaxRegisterMembers) + " bevatten. Er is niets veranderd.";
}
