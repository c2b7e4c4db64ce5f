// Reading an evening file as untrusted input. Before parsing, the size, the nesting and the
// number of values are bounded (the parsed document, and its destruction, grow with them); after
// parsing, every count and number is checked against the tables it indexes, so an evening that
// loads can be shown, edited and recomputed without a check of its own.

#include "core/common/windows1252.h"
#include "core/evening/evening_file.h"
#include "core/evening/evening_file_keys.h"
#include "core/evening/evening_json_reader.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Limits that keep the parsed document and the evening small: nesting depth and values before
// parsing, the reasons, their text and the info strings after it.
constexpr int MaxNesting = 32;
// A full evening of 50 versions holds some three million values.
constexpr std::size_t MaxValues = 8'000'000;
constexpr std::size_t MaxReasons = 1000;
constexpr std::size_t MaxReasonBytes = 4000;
constexpr std::size_t MaxInfoBytes = 1000;

// Brackets and commas outside strings bound the depth and the number of values.
void CheckShape(std::string_view text) {
    // A single pass over the raw text that skips string contents, so brackets and commas inside
    // names do not count.
    int depth = 0;
    std::size_t values = 0;
    bool inString = false, escaped = false;
    // Commas count as values too: a list of n items adds n - 1, and each opened container adds
    // one, which together approximate the number of values without parsing.
    for (char c : text) {
        if (inString) {
            // After a backslash the next character belongs to the string, so an escaped quote does
            // not end it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            // Each opened array or object deepens the nesting and counts as one value; a depth of
            // MaxNesting + 1 is refused.
            if (++depth > MaxNesting)
                RefuseEvening("de gegevens zijn dieper genest dan " + std::to_string(MaxNesting) +
                              " niveaus");
            ++values;
        } else if (c == ']' || c == '}')
            --depth;
        else if (c == ',' && ++values > MaxValues)
            RefuseEvening("te veel gegevens");
    }
}

// Reads an integer within lo..hi and casts it to T; with 0..255 for uint8_t or
// INT32_MIN..INT32_MAX for int32_t the cast keeps the number.
template <typename T> T Get(const JsonField& field, int64_t lo, int64_t hi) {
    return static_cast<T>(field.Int(lo, hi));
}

// A list of count numbers into values[first..first + count - 1].
template <typename Array>
void ReadNumbers(JsonField field, Array& values, int first, int count, int64_t lo, int64_t hi) {
    // The list must hold count entries, since the loop reads every one of them, and entry i lands
    // at first + i: PageCourtsMen fills 1..6, BaanCode 0..MaxCourts.
    field.List(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values[static_cast<std::size_t>(first + i)] = static_cast<typename Array::value_type>(
            field.At(static_cast<std::size_t>(i)).Int(lo, hi));
}

// At most N bytes are taken, the capacity of the short string.
template <std::size_t N> void ReadText(const JsonField& field, ShortString<N>& target) {
    target.Assign(field.Text(N));
}

void ReadParams(JsonField f, ScheduleParams& p) {
    f.Object();
    p.NHeren = Get<int32_t>(f["NHeren"], 0, MaxGroupPlayers);
    p.NDames = Get<int32_t>(f["NDames"], 0, MaxGroupPlayers);
    p.NDubRonden = Get<int32_t>(f["NDubRonden"], 0, MaxRounds);
    // The mixed rounds may use only what the doubles rounds leave, so the two never add up to more
    // than MaxRounds; 8 doubles rounds leave 0..MaxRounds - 8.
    p.NMixRonden = Get<int32_t>(f["NMixRonden"], 0, MaxRounds - p.NDubRonden);
    p.NBanen = Get<int32_t>(f["NBanen"], 0, MaxCourts);
    p.SpeelDatum = f["SpeelDatum"].Number(1e7);
    ReadNumbers(f["PageCourtsMen"], p.PageCourtsMen, 1, 6, 0, 255);
    ReadNumbers(f["PageCourtsWomen"], p.PageCourtsWomen, 1, 6, 0, 255);
    ReadNumbers(f["PageCourtsMixed"], p.PageCourtsMixed, 1, 6, 0, 255);
    p.PairingOptions = Get<uint16_t>(f["PairingOptions"], 0, 65535);
    p.PauseOptions = Get<uint16_t>(f["PauseOptions"], 0, 65535);
}

// Player p is 1-based; status and opponents each hold exactly one entry per round, entry r - 1 for
// round r, and each opponent pair has two numbers up to MaxGroupPlayers.
void ReadPlayer(JsonField f, EveningGroup& group, int p, int rounds) {
    f.Object();
    TNaamRec& name = group.Names[static_cast<std::size_t>(p)].NaamRec;
    name.LidNo = Get<uint8_t>(f["LidNo"], 0, 255);
    name.Index = Get<uint8_t>(f["Index"], 0, 255);
    ReadText(f["Voornaam"], name.Voornaam);
    ReadText(f["AchterNaam"], name.AchterNaam);
    name.StatusNr = Get<uint8_t>(f["StatusNr"], 0, 255);
    group.ClubNo[p] = Get<int32_t>(f["ClubNo"], INT32_MIN, INT32_MAX);
    group.PlayCount[p] = Get<uint8_t>(f["PlayCount"], 0, 255);
    // Credit and joining round are bounded by the round limit, not by this schedule's round count.
    group.BalanceCredit[p] = Get<uint8_t>(f["BalanceCredit"], 0, MaxRounds);
    group.JoinsAt[p] = Get<uint8_t>(f["JoinsAt"], 0, MaxRounds);
    JsonField status = f["status"];
    status.List(static_cast<std::size_t>(rounds));
    JsonField opponents = f["opponents"];
    opponents.List(static_cast<std::size_t>(rounds));
    for (int r = 1; r <= rounds; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        group.PreparedStatus[r].Status[p] = Get<uint8_t>(status.At(i), 0, 255);
        JsonField pair = opponents.At(i);
        pair.List(2);
        group.OpponentTable[r][p] = {Get<uint8_t>(pair.At(0), 0, MaxGroupPlayers),
                                     Get<uint8_t>(pair.At(1), 0, MaxGroupPlayers)};
    }
}

void ReadGroup(JsonField f, EveningGroup& group, int rounds) {
    f.Object();
    JsonField players = f["players"];
    // At most MaxGroupPlayers players; the group's count is the number listed, and index 0 of the
    // per-player tables is not written here.
    players.List(MaxGroupPlayers, true);
    group.Count = static_cast<int32_t>(players.Size());
    for (int p = 1; p <= group.Count; ++p)
        ReadPlayer(players.At(static_cast<std::size_t>(p - 1)), group, p, rounds);
    JsonField absent = f["absent"];
    // One absent count per round, each no more than MaxGroupPlayers.
    absent.List(static_cast<std::size_t>(rounds));
    for (int r = 1; r <= rounds; ++r)
        group.PreparedStatus[r].AbsentCount =
            Get<int32_t>(absent.At(static_cast<std::size_t>(r - 1)), 0, MaxGroupPlayers);
}

// Which group's players a slot of a court holds: the groups whose courts of the round include
// it. Outside every range a court keeps what an earlier run left; it still indexes no further
// than the name lists reach.
int SlotLimit(const RoundRecord& record, int c, int slot, const std::array<int, 2>& count) {
    // Each range that contains court c narrows the bound: a men's court to the men's count, a
    // women's court to the women's count, a mixed court to the men for even slots and the women
    // for odd ones. Example: 12 men, 9 women and court 2 only in the mixed range: slots 0 and 2
    // take 0..12, slots 1 and 3 take 0..9.
    int limit = MaxGroupPlayers;
    if (c >= record.FirstMen && c <= record.LastMen) limit = std::min(limit, count[0]);
    if (c >= record.FirstWomen && c <= record.LastWomen) limit = std::min(limit, count[1]);
    if (c >= record.FirstMixed && c <= record.LastMixed)
        limit = std::min(limit, count[slot % 2 == 0 ? 0 : 1]);
    return limit;
}

// The entry must name its own round r; the six range ends are read before the courts because
// SlotLimit bounds each slot by them.
void ReadRound(JsonField f, RoundRecord& record, int r, const std::array<int, 2>& count) {
    f.Object();
    f["round"].Int(r, r);
    int32_t* ranges[6] = {&record.FirstMen,  &record.LastMen,    &record.FirstWomen,
                          &record.LastWomen, &record.FirstMixed, &record.LastMixed};
    const char* names[6] = {"FirstMen",  "LastMen",    "FirstWomen",
                            "LastWomen", "FirstMixed", "LastMixed"};
    // First ends reach MaxCourts + 1 and last ends MaxCourts, so a range that starts past the last
    // court holds no court.
    for (int k = 0; k < 6; ++k)
        *ranges[k] = Get<int32_t>(f[names[k]], 0, k % 2 == 0 ? MaxCourts + 1 : MaxCourts);
    JsonField courts = f["courts"];
    // Up to MaxCourts courts in any order, each named once; a court not listed keeps the value the
    // record was constructed with.
    courts.List(MaxCourts, true);
    std::array<bool, MaxCourts + 1> seen{};
    for (std::size_t i = 0; i < courts.Size(); ++i) {
        JsonField court = courts.At(i);
        court.Object();
        const int c = Get<int>(court["court"], 1, MaxCourts);
        // seen is indexed 1..MaxCourts, matching the court bound just read.
        if (seen[c])
            RefuseEvening("\"" + court.Path() + "\" noemt baan " + std::to_string(c) +
                          " een tweede keer");
        seen[c] = true;
        JsonField slots = court["slots"];
        slots.List(4);
        for (int s = 0; s < 4; ++s)
            record.Courts[c][s] = Get<uint8_t>(slots.At(static_cast<std::size_t>(s)), 0,
                                               SlotLimit(record, c, s, count));
    }
}

void ReadResult(JsonField f, std::array<RoundResultList, 3>& lists) {
    f.Object();
    for (int k = 0; k < 3; ++k) {
        JsonField pairs = f[ResultKeys[k]];
        // The men, women and mixed lists each hold up to MaxResultPairs pairs, stored from index
        // 1, with Count set from the list's length.
        pairs.List(MaxResultPairs, true);
        lists[k].Count = static_cast<int32_t>(pairs.Size());
        for (std::size_t i = 0; i < pairs.Size(); ++i) {
            JsonField pair = pairs.At(i);
            pair.List(2);
            lists[k].Pairs[i + 1] = {Get<uint8_t>(pair.At(0), 0, MaxGroupPlayers),
                                     Get<uint8_t>(pair.At(1), 0, MaxGroupPlayers)};
        }
    }
}

void ReadReasons(JsonField f, std::vector<RoundReasonEntry>& reasons) {
    // Up to MaxReasons entries; group 0..2, round 0..MaxRounds and text up to MaxReasonBytes.
    f.List(MaxReasons, true);
    for (std::size_t i = 0; i < f.Size(); ++i) {
        JsonField entry = f.At(i);
        entry.Object();
        reasons.push_back({Get<int>(entry["group"], 0, 2), Get<int>(entry["round"], 0, MaxRounds),
                           entry["text"].Text(MaxReasonBytes),
                           entry["dependsOnEarlierRounds"].Bool()});
    }
}

void ReadSchedule(JsonField f, EveningSchedule& s) {
    f.Object();
    s.Kind = Get<int32_t>(f["kind"], 1, 2);
    ReadParams(f["params"], s.Params);
    s.NumMen = Get<int32_t>(f["NumMen"], 0, MaxGroupPlayers);
    s.NumWomen = Get<int32_t>(f["NumWomen"], 0, MaxGroupPlayers);
    s.NumDoublesRounds = Get<int32_t>(f["NumDoublesRounds"], 0, MaxRounds);
    // Bounded as in ReadParams, so the doubles and mixed rounds together fit in MaxRounds.
    s.NumMixedRounds = Get<int32_t>(f["NumMixedRounds"], 0, MaxRounds - s.NumDoublesRounds);
    s.NumCourts = Get<int32_t>(f["NumCourts"], 0, MaxCourts);
    s.NumRounds = Get<int32_t>(f["NumRounds"], 0, MaxRounds);
    s.LadiesFirst = f["LadiesFirst"].Bool();
    s.VaryPairs = f["VaryPairs"].Bool();
    s.PauseMode = Get<uint8_t>(f["PauseMode"], 0, 255);
    ReadNumbers(f["CourtsMen"], s.CourtsMen, 1, MaxRounds, 0, MaxCourts);
    ReadNumbers(f["CourtsWomen"], s.CourtsWomen, 1, MaxRounds, 0, MaxCourts);
    ReadNumbers(f["CourtsMixed"], s.CourtsMixed, 1, MaxRounds, 0, MaxCourts);
    ReadNumbers(f["BaanCode"], s.BaanCode, 0, MaxCourts + 1, INT32_MIN, INT32_MAX);
    JsonField labels = f["GroupLabel"];
    labels.List(3);
    for (std::size_t k = 0; k < 3; ++k) ReadText(labels.At(k), s.GroupLabel[k]);
    JsonField headings = f["GroupHeading"];
    headings.List(2);
    for (std::size_t k = 0; k < 2; ++k) ReadText(headings.At(k), s.GroupHeading[k]);

    // NumRounds, already held to 0..MaxRounds, sets the length of every per-round list below, so
    // no round index passes MaxRounds.
    const int rounds = s.NumRounds;
    JsonField groups = f["groups"];
    groups.Object();
    for (int g = 0; g < 2; ++g) ReadGroup(groups[GroupKeys[g]], s.Groups[g], rounds);
    // The slot bounds use the counts of the players listed, not NumMen and NumWomen; the groups
    // are read first because the court slots depend on them.
    const std::array<int, 2> count = {s.Groups[0].Count, s.Groups[1].Count};
    JsonField table = f["rounds"];
    table.List(static_cast<std::size_t>(rounds));
    JsonField results = f["results"];
    results.List(static_cast<std::size_t>(rounds));
    for (int r = 1; r <= rounds; ++r) {
        ReadRound(table.At(static_cast<std::size_t>(r - 1)), s.RoundTable[r], r, count);
        ReadResult(results.At(static_cast<std::size_t>(r - 1)), s.PlayedResult[r]);
    }
    ReadReasons(f["reasons"], s.Reasons);
    s.Candidates = f["candidates"].Unsigned();
    s.RunStopped = f["runStopped"].Bool();
}

HandEdit ReadEdit(JsonField f, const EveningSchedule& s) {
    f.Object();
    HandEdit edit;
    const std::string group = f["group"].Text(MaxInfoBytes);
    // Only the two GroupKeys words are accepted, read with the same byte limit as the info
    // strings.
    if (group != GroupKeys[0] && group != GroupKeys[1])
        RefuseEvening("\"" + f["group"].Path() + "\" is geen \"heren\" of \"dames\"");
    edit.Group = group == GroupKeys[0] ? 0 : 1;
    // The round and both players must lie within the schedule just read, so an edit indexes only
    // rounds and players that exist.
    edit.Round = Get<int>(f["round"], 1, s.NumRounds);
    const int count = s.Groups[edit.Group].Count;
    edit.PlayerA = Get<int>(f["a"], 1, count);
    edit.PlayerB = Get<int>(f["b"], 1, count);
    return edit;
}

void ReadVersion(JsonField f, EveningVersion& version) {
    f.Object();
    ReadSchedule(f["schedule"], version.Computed);
    // fromRound lies in 1..NumRounds, and is 1 also when the schedule has no rounds; the edits
    // come after the schedule because they are checked against it.
    version.FromRound = Get<int32_t>(f["fromRound"], 1, std::max(1, version.Computed.NumRounds));
    JsonField edits = f["edits"];
    edits.List(MaxEditsPerVersion, true);
    for (std::size_t i = 0; i < edits.Size(); ++i)
        version.Edits.push_back(ReadEdit(edits.At(i), version.Computed));
}

void ReadEvening(JsonField root, EveningLoad& load) {
    root.Object();
    // The format word is checked before anything else, so another JSON file gets one plain
    // refusal.
    if (!root["format"].IsText(EveningFormatName))
        RefuseEvening("het bestand is geen avondbestand");
    // Any integer is accepted so that every other version reaches the message below, not a range
    // refusal; UnknownVersion is set before the throw and stays set after it.
    const int64_t version = root["version"].Int(INT64_MIN, INT64_MAX);
    if (version != EveningFileVersion) {
        load.UnknownVersion = true;
        throw UnusableEvening{"Het avondbestand heeft versie " + std::to_string(version) +
                              "; dit programma kent alleen versie " +
                              std::to_string(EveningFileVersion)};
    }
    // The text read is taken as Windows-1252 and converted to UTF-8.
    load.Info.MemberFileName = Windows1252ToUtf8(root["memberFile"].Text(MaxInfoBytes));
    load.Info.Saved = Windows1252ToUtf8(root["saved"].Text(MaxInfoBytes));

    Evening evening;
    JsonField versions = root["versions"];
    versions.List(MaxEveningFileVersions, true);
    // The versions are sized first and each is read in place.
    evening.Versions.resize(versions.Size());
    for (std::size_t i = 0; i < versions.Size(); ++i)
        ReadVersion(versions.At(i), evening.Versions[i]);
    const int last = static_cast<int>(evening.Versions.size()) - 1;
    // Current is -1 only for an empty list, otherwise 0..last: 3 versions allow 0, 1 or 2.
    evening.Current = Get<int32_t>(root["current"], last < 0 ? -1 : 0, last);
    // Applied is bounded by the edit count of the current version, 0 when there are no versions.
    const int edits =
        last < 0 ? 0 : static_cast<int>(evening.Versions[evening.Current].Edits.size());
    evening.Applied = Get<int32_t>(root["applied"], 0, edits);
    // The evening is handed over only after every check passed.
    load.Loaded = std::move(evening);
}

} // namespace

EveningLoad LoadEveningText(std::string_view text) {
    EveningLoad load;
    try {
        // Size comes first: ReadEveningFile reads one byte beyond the limit, so a larger file
        // arrives here one byte too long and is refused.
        if (text.size() > MaxEveningFileSize) RefuseEvening("het bestand is groter dan 64 MiB");
        // The shape check runs before parsing, so deep or huge input is refused before the library
        // builds a document from it.
        CheckShape(text);
        Json document;
        try {
            document = Json::parse(text);
        } catch (const Json::parse_error& e) {
            // The parser's byte offset places the fault in the message.
            RefuseEvening("geen geldige JSON (fout bij teken " + std::to_string(e.byte) + ")");
        } catch (const Json::exception&) {
            // Any other exception of the library while parsing gets this message.
            RefuseEvening("geen geldige JSON (een getal is te groot)");
        }
        ReadEvening(JsonField(document, ""), load);
    } catch (const UnusableEvening& refused) {
        // A refusal at any step drops the evening; Info and UnknownVersion keep whatever was set
        // before it.
        load.Loaded.reset();
        load.Error = refused.Message;
    }
    return load;
}
