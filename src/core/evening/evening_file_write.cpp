// The evening as JSON. Names and other texts are Windows-1252 bytes in the records and UTF-8 in
// the file; only the rounds and players in use are written, and a court without players is
// left out.

#include "core/common/windows1252.h"
#include "core/evening/evening_file.h"
#include "core/evening/evening_file_keys.h"
#include "core/evening/evening_json_format.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Converts the fixed-size record text from Windows-1252 to UTF-8, so the JSON only ever holds
// UTF-8 strings.
template <std::size_t N> std::string Text(const ShortString<N>& s) {
    return Windows1252ToUtf8(s.View());
}

// Values of [first..last] of an array of numbers.
template <typename Array> Json Numbers(const Array& values, int first, int last) {
    // Both bounds are inclusive: Numbers(p.PageCourtsMen, 1, 6) writes the six elements 1 to 6 and
    // leaves out element 0. first > last gives an empty list.
    Json list = Json::array();
    for (int i = first; i <= last; ++i) list.push_back(values[static_cast<std::size_t>(i)]);
    return list;
}

Json ParamsJson(const ScheduleParams& p) {
    return {{"NHeren", p.NHeren},
            {"NDames", p.NDames},
            {"NDubRonden", p.NDubRonden},
            {"NMixRonden", p.NMixRonden},
            {"NBanen", p.NBanen},
            {"SpeelDatum", p.SpeelDatum},
            {"PageCourtsMen", Numbers(p.PageCourtsMen, 1, 6)},
            {"PageCourtsWomen", Numbers(p.PageCourtsWomen, 1, 6)},
            {"PageCourtsMixed", Numbers(p.PageCourtsMixed, 1, 6)},
            {"PairingOptions", p.PairingOptions},
            {"PauseOptions", p.PauseOptions}};
}

// p is the player's 1-based place in the group's tables. Each player gets a status and an opponent
// entry for every round 1 to rounds, so both lists have exactly NumRounds entries.
Json PlayerJson(const EveningGroup& group, int p, int rounds) {
    // The record is packed: its numbers are handed over as values.
    const TNaamRec& name = group.Names[static_cast<std::size_t>(p)].NaamRec;
    Json status = Json::array();
    Json opponents = Json::array();
    for (int r = 1; r <= rounds; ++r) {
        status.push_back(group.PreparedStatus[r].Status[p]);
        const OpponentEntry& o = group.OpponentTable[r][p];
        // Each opponent entry is written as a two-element list [X, Y].
        opponents.push_back(Json::array({o.X, o.Y}));
    }
    return {{"LidNo", +name.LidNo},
            {"Index", +name.Index},
            {"Voornaam", Text(name.Voornaam)},
            {"AchterNaam", Text(name.AchterNaam)},
            {"StatusNr", +name.StatusNr},
            {"ClubNo", group.ClubNo[p]},
            {"PlayCount", group.PlayCount[p]},
            {"BalanceCredit", group.BalanceCredit[p]},
            {"JoinsAt", group.JoinsAt[p]},
            {"status", status},
            {"opponents", opponents}};
}

// Only players 1 to Count are written, so unused slots of the group's tables are left out. absent
// holds one count per round.
Json GroupJson(const EveningGroup& group, int rounds) {
    Json players = Json::array();
    for (int p = 1; p <= group.Count; ++p) players.push_back(PlayerJson(group, p, rounds));
    Json absent = Json::array();
    for (int r = 1; r <= rounds; ++r) absent.push_back(group.PreparedStatus[r].AbsentCount);
    return {{"players", players}, {"absent", absent}};
}

// Courts are numbered 1 to MaxCourts; element 0 of record.Courts is never written.
Json RoundJson(const RoundRecord& record, int r) {
    Json courts = Json::array();
    for (int c = 1; c <= MaxCourts; ++c) {
        const auto& slots = record.Courts[c];
        // A court whose four slots are all zero holds no players and is skipped. Each court that
        // is written carries its number, so the gaps left by skipped courts can be placed when
        // read.
        if (slots == std::array<uint8_t, 4>{}) continue;
        courts.push_back({{"court", c}, {"slots", Numbers(slots, 0, 3)}});
    }
    return {{"round", r},
            {"FirstMen", record.FirstMen},
            {"LastMen", record.LastMen},
            {"FirstWomen", record.FirstWomen},
            {"LastWomen", record.LastWomen},
            {"FirstMixed", record.FirstMixed},
            {"LastMixed", record.LastMixed},
            {"courts", courts}};
}

// Writes three lists, keyed by ResultKeys[0..2] in that order. Each holds pairs 1 to Count of its
// list as [First, Second].
Json ResultJson(const std::array<RoundResultList, 3>& lists) {
    Json result = Json::object();
    for (int k = 0; k < 3; ++k) {
        Json pairs = Json::array();
        for (int i = 1; i <= lists[k].Count; ++i)
            pairs.push_back(Json::array({lists[k].Pairs[i].First, lists[k].Pairs[i].Second}));
        result[ResultKeys[k]] = pairs;
    }
    return result;
}

// NumRounds limits the round table, the results and every player's per-round lists. The court
// counts per round are still written in full from 1 to MaxRounds, and BaanCode from 0 to
// MaxCourts.
Json ScheduleJson(const EveningSchedule& s) {
    const int rounds = s.NumRounds;
    Json labels = Json::array();
    for (const auto& label : s.GroupLabel) labels.push_back(Text(label));
    Json headings = Json::array();
    for (const auto& heading : s.GroupHeading) headings.push_back(Text(heading));
    Json groups = Json::object();
    // Two groups, keyed by GroupKeys[0] and GroupKeys[1].
    for (int g = 0; g < 2; ++g) groups[GroupKeys[g]] = GroupJson(s.Groups[g], rounds);
    Json table = Json::array();
    Json results = Json::array();
    for (int r = 1; r <= rounds; ++r) {
        table.push_back(RoundJson(s.RoundTable[r], r));
        results.push_back(ResultJson(s.PlayedResult[r]));
    }
    Json reasons = Json::array();
    for (const RoundReasonEntry& reason : s.Reasons)
        reasons.push_back({{"group", reason.Group},
                           {"round", reason.Round},
                           {"text", Windows1252ToUtf8(reason.Text)},
                           {"dependsOnEarlierRounds", reason.DependsOnEarlierRounds}});
    return {{"kind", s.Kind},
            {"params", ParamsJson(s.Params)},
            {"NumMen", s.NumMen},
            {"NumWomen", s.NumWomen},
            {"NumDoublesRounds", s.NumDoublesRounds},
            {"NumMixedRounds", s.NumMixedRounds},
            {"NumCourts", s.NumCourts},
            {"NumRounds", s.NumRounds},
            {"LadiesFirst", s.LadiesFirst},
            {"VaryPairs", s.VaryPairs},
            {"PauseMode", s.PauseMode},
            {"CourtsMen", Numbers(s.CourtsMen, 1, MaxRounds)},
            {"CourtsWomen", Numbers(s.CourtsWomen, 1, MaxRounds)},
            {"CourtsMixed", Numbers(s.CourtsMixed, 1, MaxRounds)},
            {"BaanCode", Numbers(s.BaanCode, 0, MaxCourts)},
            {"GroupLabel", labels},
            {"GroupHeading", headings},
            {"groups", groups},
            {"rounds", table},
            {"results", results},
            {"reasons", reasons},
            {"candidates", s.Candidates},
            {"runStopped", s.RunStopped}};
}

Json VersionJson(const EveningVersion& version) {
    Json edits = Json::array();
    // A Group of 1 is written under GroupKeys[1]; any other value is written under GroupKeys[0].
    for (const HandEdit& edit : version.Edits)
        edits.push_back({{"group", GroupKeys[edit.Group == 1 ? 1 : 0]},
                         {"round", edit.Round},
                         {"a", edit.PlayerA},
                         {"b", edit.PlayerB}});
    return {{"fromRound", version.FromRound},
            {"schedule", ScheduleJson(version.Computed)},
            {"edits", edits}};
}

// Keeps what follows the last '/': "a/b/club.tvs" gives "club.tvs", and a name without '/' is
// returned unchanged.
std::string BareName(const std::string& fileName) {
    auto slash = fileName.find_last_of('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

} // namespace

// Every version is written together with Current and Applied, so the whole undo and redo history,
// and not only the schedule on screen, can be rebuilt from the file.
std::string EveningFileText(const Evening& evening, const EveningFileInfo& info) {
    Json versions = Json::array();
    for (const EveningVersion& version : evening.Versions) versions.push_back(VersionJson(version));
    Json file = {{"format", EveningFormatName},
                 {"version", EveningFileVersion},
                 {"memberFile", BareName(info.MemberFileName)},
                 {"saved", info.Saved},
                 {"current", evening.Current},
                 {"applied", evening.Applied},
                 {"versions", versions}};
    return ReadableJsonText(file);
}
