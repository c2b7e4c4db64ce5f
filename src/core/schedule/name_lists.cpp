/*
 * Fills the schedule's player lists and group texts from the configuration and member register,
 * and proposes courts per round. FillNameList walks the member list and keeps the active members
 * whose trimmed, upper-cased group code equals the configured code of group g. It stores each
 * one's padded names and a status number from StatusNrOf in places 1 upward, and item 0 always
 * gets the placeholder names. SetGroupLabels and SetCounterCaptions both write GroupLabel 0 and 1,
 * so whichever runs last decides them. DefaultCourts derives the player and round totals from the
 * store's parameters and splits the courts by group size.
 */
#include "core/schedule/name_lists.h"

#include "core/common/typed_text.h"

#include <algorithm>
#include <cstdint>

namespace {

// Pads on the right with blanks up to width and never cuts a longer text: "Jan" at width 24
// becomes "Jan" plus 21 blanks.
std::string Padded(std::string_view text, std::size_t width) {
    std::string result(text);
    if (result.size() < width) result.append(width - result.size(), ' ');
    return result;
}

} // namespace

void NewNameLists(ScheduleStore& store) {
    for (GroupTables& tables : store.Groups) {
        tables.Names.fill(TNaamObj{});
        tables.ClubNo.fill(0);
        tables.JoinsAt.fill(0);
        tables.BalanceCredit.fill(0);
        // The same placeholder FillNameList writes into item 0, so item 0 reads alike whichever
        // function filled the list last.
        tables.Names[0].NaamRec.Voornaam = "G r o t e   ";
        tables.Names[0].NaamRec.AchterNaam = "O n b e k e n d e ? ";
    }
}

// An empty code reads as byte 0 and takes the letter branch, returning 0 without a beep.
uint8_t StatusNrOf(std::string_view statCode, Beeper& bell) {
    const unsigned char first = statCode.empty() ? 0 : static_cast<unsigned char>(statCode[0]);
    if (first >= '1' && first <= '9') {
        // The value of the leading digits; a code that is not a number throughout still
        // counts by them, and a value beyond a byte keeps its low byte.
        int value = 0;
        std::size_t i = 0;
        while (i < statCode.size() && statCode[i] >= '0' && statCode[i] <= '9')
            value = value * 10 + (statCode[i++] - '0');
        // Trailing non-digits or a value of 64 or more only beep; the number is still returned.
        // "12x" gives 12 with a beep, "300" gives 300 & 0xFF = 44 with a beep.
        if (i < statCode.size() || value >= 64) bell.Beep();
        return static_cast<uint8_t>(value & 0xFF);
    }
    // A lowercase ASCII letter counts as its uppercase form, and a second character '1' or '2'
    // adds 50 or 100. For example, "b1" gives 'B' (66) + 50 = 116 and "A2" gives 65 + 100 = 165;
    // only one of the two additions can apply.
    int value = (first >= 'a' && first <= 'z') ? first - 'a' + 'A' : first;
    if (statCode.size() >= 2 && statCode[1] == '1') value += 50;
    if (statCode.size() >= 2 && statCode[1] == '2') value += 100;
    return static_cast<uint8_t>(value & 0xFF);
}

int FillNameList(const ConfigState& config, const MemberState& members, Messenger& messenger,
                 Beeper& bell, NameList& list, int g,
                 std::array<int32_t, MaxGroupPlayers + 1>* clubNos) {
    const std::string mark = UpperAscii(TrimBlanks(config.Config.CfgRec.Grpn[g].View()));
    int k = 0;
    // Item 0 of the member list is the header record, never a member.
    const int lastMember =
        std::min<int>(members.MemberCount, static_cast<int>(members.MemberList.size()) - 1);
    for (int i = 1; i <= lastMember; ++i) {
        const TLidRec& member = members.MemberList[i].LidRecord;
        const std::string_view code = member.StatCode.View();
        // A member whose code is empty or starts with a byte up to '0' (such as "0" or a blank) is
        // not counted.
        if (code.empty() || static_cast<unsigned char>(code[0]) <= '0') continue;
        if (UpperAscii(TrimBlanks(member.Groep.View())) != mark) continue;
        ++k;
        // A missing surname only warns; the member is still counted and stored.
        if (TrimBlanks(member.AchterNaam.View()).empty())
            messenger.Show("Actief lid: " + std::to_string(member.ClubNo) +
                               " heeft geen achternaam!",
                           KindWaarschuwing, ButtonsOK);
        // Evaluated before the cap, so members past the list's last place still beep for a bad
        // code.
        const uint8_t statusNr = StatusNrOf(code, bell);
        // Members past MaxGroupPlayers still raise k, so the returned count is the whole group.
        if (k > MaxGroupPlayers) continue;
        TNaamRec& rec = list[k].NaamRec;
        // Only the low byte of the club number fits here, so club number 1234 is stored as 210;
        // the whole number goes to clubNos when it is given.
        rec.LidNo = static_cast<uint8_t>(member.ClubNo & 0xFF);
        rec.Voornaam = Padded(member.Voornaam.View(), 24);
        rec.AchterNaam = Padded(member.AchterNaam.View(), 40);
        rec.StatusNr = statusNr;
        if (clubNos) (*clubNos)[k] = member.ClubNo;
    }
    // Written even when no member matched, so item 0 is set whatever k is.
    list[0].NaamRec.Voornaam = "G r o t e   ";
    list[0].NaamRec.AchterNaam = "O n b e k e n d e ? ";
    return k;
}

// The first name is only the first character of letter (empty when letter is empty), and the
// surname is the number plus ten blanks. Player 3 gets "3" followed by ten blanks.
void FillPairNames(NameList& list, int count, std::string_view letter) {
    for (int p = 1; p <= std::min(count, MaxGroupPlayers); ++p) {
        list[p].NaamRec.Voornaam = letter.substr(0, 1);
        list[p].NaamRec.AchterNaam = std::to_string(p) + std::string(10, ' ');
    }
}

void SetGroupLabels(const ConfigState& config, ScheduleStore& store) {
    const auto& grpn = config.Config.CfgRec.Grpn;
    struct Default {
        const char* Code;
        const char* Heading;
        const char* Label;
    };
    const Default defaults[2] = {{"H", "HEREN  ", " Heren "}, {"D", "DAMES  ", " Dames "}};
    for (int g = 0; g < 2; ++g) {
        // Group 0 uses the defaults only for code "H" and group 1 only for "D"; any other code is
        // appended untrimmed after " GROEP " or " Groep ".
        if (UpperAscii(TrimBlanks(grpn[g].View())) == defaults[g].Code) {
            store.GroupHeading[g] = defaults[g].Heading;
            store.GroupLabel[g] = defaults[g].Label;
        } else {
            store.GroupHeading[g] = " GROEP " + grpn[g].Str();
            store.GroupLabel[g] = " Groep " + grpn[g].Str();
        }
    }
    // The mixed label is fixed and does not come from the configuration.
    store.GroupLabel[2] = " Mixed ";
}

CounterCaptions SetCounterCaptions(const ConfigState& config, ScheduleStore& store) {
    // Overwrites labels 0 and 1 that SetGroupLabels may have set; labels 0 and 1 are not touched.
    CounterCaptions captions = MakeCounterCaptions(config.Config.CfgRec);
    store.GroupLabel[0] = captions.Group1;
    store.GroupLabel[1] = captions.Group2;
    return captions;
}

void DefaultCourts(ScheduleStore& store, Beeper& bell, ScheduleView& view) {
    ScheduleParams& params = store.Params;
    // In 64 bits and clamped back: the counts may be anything a field was given.
    auto clamped = [](long long value) {
        return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
    };
    store.NumPlayers = clamped(static_cast<long long>(params.NHeren) + params.NDames);
    store.NumRounds = clamped(static_cast<long long>(params.NDubRonden) + params.NMixRonden);
    // Mixed rounds need both groups, so they are dropped when either count is zero.
    if (params.NHeren == 0 || params.NDames == 0) params.NMixRonden = 0;
    // The shares are taken of the players there are: a negative count has none, so that the
    // share never divides by nothing.
    const long long menCount = std::max(params.NHeren, 0);
    const long long womenCount = std::max(params.NDames, 0);
    const long long players = menCount + womenCount;
    long long men = 0, women = 0;
    if (menCount > 0) {
        // Men get their rounded share of the courts. With 10 men, 6 women and 5 courts, men = (50
        // + 8) / 16 = 3 and women get 5 - 3 = 2.
        men = (menCount * params.NBanen + players / 2) / players;
        if (womenCount > 0) women = params.NBanen - men;
    } else if (womenCount > 0) {
        // With women only, PairingOptions keeps its bits 2 and 4 and sets bit 1.
        params.PairingOptions = static_cast<uint16_t>((params.PairingOptions & 6) + 1);
        women = (womenCount * params.NBanen + players / 2) / players;
    } else {
        // With no players at all both shares stay 0 and the caller hears a beep.
        bell.Beep();
    }
    // Rounds past MaxRounds get no entry. Each share is clamped into a byte, so a negative share
    // from a negative court count becomes 0.
    for (int r = 1; r <= std::min(params.NDubRonden, MaxRounds); ++r) {
        store.CourtsMen[r] = static_cast<uint8_t>(std::clamp<long long>(men, 0, 255));
        store.CourtsWomen[r] = static_cast<uint8_t>(std::clamp<long long>(women, 0, 255));
    }
    for (int m = 1; m <= std::min(params.NMixRonden, MaxRounds); ++m)
        store.CourtsMixed[m] = static_cast<uint8_t>(std::clamp(params.NBanen, 0, 255));
    params.PauseOptions = 5;
    view.HideWarning();
}
