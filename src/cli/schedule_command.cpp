// tolvex-cli schedule SETUP.json [--literal] [--max-candidates N] [--fit-courts]: one complete
// schedule computed as the set-up window's "&Start" computes it, printed as one JSON object.
// --fit-courts first searches courts per round with which every round succeeds, as "Passende
// banen" in the set-up window does, and computes the schedule with them (exit status 3 and the
// reasons when no plan works). With
// "memberFile" the rounds and courts come from that file's configuration unless the set-up
// gives them. The question " Wilt U stoppen" is answered "Nee"; --max-candidates N presses the
// stop button after N candidates of the chosen search; --literal examines every candidate as
// the plain search does instead of skipping where no selection can be found.

#include "cli_commands.h"

#include "core/common/date_edit.h"
#include "core/common/windows1252.h"
#include "core/config/config_dialog_fields.h"
#include "core/evening/evening_file.h"
#include "core/evening/evening_history.h"
#include "core/members/member_file.h"
#include "core/reports/play_date.h"
#include "core/schedule/continuation.h"
#include "core/schedule/court_plan_search.h"
#include "core/schedule/round_reasons.h"
#include "core/schedule/schedule_run.h"
#include "core/schedule/schedule_setup.h"
#include "evening_argument.h"
#include "headless/headless_ports.h"
#include "schedule_setup_json.h"
#include "state/app_state.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using nlohmann::json;

// Returns the fallback when the key is absent, so a caller can pass a field's current value to
// keep it. The number is read as long long before the range check, so values beyond int are
// rejected instead of wrapping. For example, "NBanen": 300 with range 0..255 throws, and "NBanen":
// 9 returns 9. The final cast is exact because the value already lies within [lo, hi].
int IntField(const json& setup, const char* key, int fallback, int lo, int hi) {
    auto it = setup.find(key);
    if (it == setup.end()) return fallback;
    if (!it->is_number_integer())
        throw BadInput(std::string("\"") + key + "\" moet een geheel getal zijn");
    const auto value = it->get<long long>();
    if (value < lo || value > hi)
        throw BadInput(std::string("\"") + key + "\" moet tussen " + std::to_string(lo) + " en " +
                       std::to_string(hi) + " liggen");
    return static_cast<int>(value);
}

// An absent key and a JSON null both give an empty string. Any other non-string throws. A string
// is converted from UTF-8 to Windows-1252, the encoding the records hold.
std::string TextField(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw BadInput(std::string("\"") + key + "\" moet tekst zijn");
    return Utf8ToWindows1252(it->get<std::string>());
}

namespace {

// Printed to standard output by --help, and appended to the error when no set-up file is given.
const char* const Usage =
    "gebruik: tolvex-cli schedule OPZET.json [--literal] [--max-candidates N] [--fit-courts]\n"
    "                             [--played EERDER --from-round K] [--save-evening AVOND.tve]\n"
    "  Berekent een schema zoals \"&Start\" in het opzetvenster en schrijft het als JSON.\n"
    "  --literal           onderzoekt elke kandidaat (de letterlijke zoekmethode); zonder\n"
    "                      deze optie slaat de zoektocht over waar geen selectie kan liggen\n"
    "                      (zelfde schema, minder kandidaten)\n"
    "  --max-candidates N  stopt de gekozen zoekmethode na N kandidaten (als \"S&top\")\n"
    "  --fit-courts        zoekt eerst banen per ronde waarmee elke ronde lukt (als \"Passende\n"
    "                      banen\"): de meeste wedstrijden, dan zo dicht mogelijk bij de\n"
    "                      opgegeven of voorgestelde banen; \"fitCourts\" in de uitvoer zegt\n"
    "                      wat er gevonden is, of waarom geen indeling past\n"
    "  --played EERDER     rekent de rest van de avond opnieuw: EERDER is de uitvoer van een\n"
    "                      eerder \"schedule\" (met \"evening\") of een avondbestand; de ronden\n"
    "                      voor K blijven zoals ze daar staan (met wijzigingen met de hand), de\n"
    "                      ronden vanaf K worden berekend met de leden van OPZET.json (wie\n"
    "                      kwam, wie ging, andere status) en hun banen zoals OPZET.json ze geeft\n"
    "  --from-round K      de eerste ronde die opnieuw berekend wordt (2 .. laatste ronde)\n"
    "  --save-evening AVOND.tve  schrijft ook het avondbestand (het schema en zijn geschiedenis)\n"
    "  --help              deze tekst\n"
    "  De uitvoer heeft onder \"evening\" de avond zoals het avondbestand hem bewaart.\n"
    "  Afloop: 0 een schema (met --fit-courts: een schema zonder mislukte ronde), 1 foute\n"
    "  invoer, 2 gestopt na --max-candidates, 3 met --fit-courts: geen indeling van de banen\n"
    "  waarmee elke ronde lukt.\n";

// One object per recorded message, in recording order, with its kind and its text converted back
// to UTF-8.
json MessagesJson(const RecordingMessenger& messenger) {
    json shown = json::array();
    for (const RecordedMessage& m : messenger.Shown)
        shown.push_back({{"kind", m.Kind}, {"text", Windows1252ToUtf8(m.Text)}});
    return shown;
}

// The members of a ".tvs" file, loaded as "&Open" loads them (its configuration first). What
// the load said goes to the error text when it failed.
void LoadMemberFile(AppState& state, const std::string& fileName) {
    // A recorder of its own, so the load's messages appear only in the error text when the load
    // fails, and never in the command's "messages" output.
    RecordingMessenger loadMessages;
    HeadlessConfigHost host(state, loadMessages);
    HeadlessFileView view;
    OpenOutcome outcome = OpenNamedMemberFile(state.Common, state.Configuration, state.Members,
                                              loadMessages, host, view, fileName);
    // Either a failed open or an open that left no member data counts as failure. The thrown text
    // then lists every message the load showed.
    if (!outcome.Loaded || !state.Members.MemberDataPresent) {
        std::string text = "ledenbestand " + fileName + " niet gelezen";
        for (const RecordedMessage& m : loadMessages.Shown)
            text += "\n  " + Windows1252ToUtf8(m.Text);
        throw BadInput(text);
    }
}

// A courts-per-round array: entry i is round i + 1; rounds not given get 0 courts. Left out,
// the group gets the proposal.
std::optional<CourtsPerRound> CourtsField(const json& setup, const char* key) {
    // Returns nullopt for an absent key, which lets the caller tell "not given" apart from an
    // explicit all-zero array.
    auto it = setup.find(key);
    if (it == setup.end()) return std::nullopt;
    // An array longer than MaxRounds is refused before any element is written.
    if (!it->is_array() || it->size() > MaxRounds)
        throw BadInput(std::string("\"") + key + "\" moet een rij van hoogstens 24 getallen zijn");
    // Zero-initialised, so rounds past the end of a short array get 0 courts.
    CourtsPerRound courts{};
    // Entries are stored from index 1, and index 0 is never written. For example, [3, 2] gives
    // courts[1] = 3 and courts[2] = 2, with every later round left at 0.
    int r = 1;
    for (const json& value : *it) {
        // Each value is range-checked to 0..255 before it is narrowed to uint8_t, so 256 throws
        // instead of becoming 0.
        if (!value.is_number_integer() || value.get<long long>() < 0 ||
            value.get<long long>() > 255)
            throw BadInput(std::string("\"") + key + "\" bevat een ongeldig aantal banen");
        courts[r++] = static_cast<uint8_t>(value.get<int>());
    }
    return courts;
}

// Builds the member list from inline JSON objects. Missing text fields become empty and a missing
// ClubNo becomes 0.
void LoadMembers(AppState& state, const json& members) {
    if (!members.is_array()) throw BadInput("\"members\" moet een rij van leden zijn");
    // Replaces any earlier list with a single placeholder at index 0, so real members are 1-based
    // and MemberCount below excludes the placeholder.
    state.Members.MemberList.assign(1, TLedenObj{});
    for (const json& m : members) {
        if (!m.is_object()) throw BadInput("elk lid in \"members\" moet een object zijn");
        TLedenObj member;
        TLidRec& rec = member.LidRecord;
        // ClubNo is limited to the int16_t range because the record field is int16_t.
        const int clubNo = IntField(m, "ClubNo", 0, std::numeric_limits<int16_t>::min(),
                                    std::numeric_limits<int16_t>::max());
        rec.ClubNo = static_cast<int16_t>(clubNo);
        rec.Voornaam = TextField(m, "Voornaam");
        rec.AchterNaam = TextField(m, "AchterNaam");
        rec.Groep = TextField(m, "Groep");
        rec.StatCode = TextField(m, "StatCode");
        state.Members.MemberList.push_back(member);
    }
    // The count minus the placeholder must fit in int16_t before the cast on the next statement.
    // For example, 32768 members throw "te veel leden".
    if (state.Members.MemberList.size() - 1 >
        static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
        throw BadInput("te veel leden");
    state.Members.MemberCount = static_cast<int16_t>(state.Members.MemberList.size() - 1);
    // Also set for an empty array, which gives MemberCount 0 with data marked present.
    state.Members.MemberDataPresent = true;
}

// Lists players 1..count of the name list, skipping slot 0. Callers clamp count to the table size.
json PlayersOf(const NameList& list, int count) {
    json players = json::array();
    for (int p = 1; p <= count; ++p) {
        const TNaamRec& rec = list[p].NaamRec;
        players.push_back({{"LidNo", rec.LidNo},
                           {"Voornaam", Windows1252ToUtf8(rec.Voornaam.View())},
                           {"AchterNaam", Windows1252ToUtf8(rec.AchterNaam.View())},
                           {"StatusNr", rec.StatusNr}});
    }
    return players;
}

// Always MaxRounds entries, one per round 1..MaxRounds, leaving out the unused slot 0.
json CourtsArray(const std::array<uint8_t, MaxRounds + 1>& courts) {
    json values = json::array();
    for (int r = 1; r <= MaxRounds; ++r) values.push_back(courts[r]);
    return values;
}

// Turns the store after a run into the command's JSON: messages, warnings, names, counts, court
// arrays, the per-round table, play counts, opponents, failure reasons and the search statistics.
json Output(const AppState& state, const RecordingMessenger& messages,
            const WarningRecorder& view) {
    const ScheduleStore& store = state.Store();
    json out;
    out["messages"] = MessagesJson(messages);
    json warnings = json::array();
    for (const std::string& text : view.Warnings) warnings.push_back(Windows1252ToUtf8(text));
    out["warnings"] = warnings;
    // Clamped to 0..MaxGroupPlayers so a negative or oversized count cannot index past the name
    // list. For example, NHeren -3 lists no men.
    const int listedMen = std::min(std::max(store.Params.NHeren, 0), MaxGroupPlayers);
    const int listedWomen = std::min(std::max(store.Params.NDames, 0), MaxGroupPlayers);
    out["NameLists"] = {{"men", PlayersOf(store.Of(Men).Names, listedMen)},
                        {"women", PlayersOf(store.Of(Women).Names, listedWomen)}};
    out["NumMen"] = store.NumMen;
    out["NumWomen"] = store.NumWomen;
    out["NumDoublesRounds"] = store.NumDoublesRounds;
    out["NumMixedRounds"] = store.NumMixedRounds;
    out["NumCourts"] = store.NumCourts;
    out["NumRounds"] = store.NumRounds;
    out["LadiesFirst"] = store.LadiesFirst;
    out["VaryPairs"] = store.VaryPairs;
    out["PauseMode"] = store.PauseMode;
    out["PairingOptions"] = store.Params.PairingOptions;
    out["CourtsMen"] = CourtsArray(store.CourtsMen);
    out["CourtsWomen"] = CourtsArray(store.CourtsWomen);
    out["CourtsMixed"] = CourtsArray(store.CourtsMixed);

    // The round count is clamped to 0..MaxRounds for the same reason, and both the round table and
    // the opponent table below use it.
    const int rounds = std::min(std::max(store.NumRounds, 0), MaxRounds);
    json table = json::array();
    for (int r = 1; r <= rounds; ++r) {
        const RoundRecord& record = store.RoundTable[r];
        json courts = json::array();
        // Every court slot 1..MaxCourts is listed for each round, each as its four player entries,
        // whether or not the court is used.
        for (int c = 1; c <= MaxCourts; ++c) {
            const auto& s = record.Courts[c];
            courts.push_back({s[0], s[1], s[2], s[3]});
        }
        // Each group's range is written as a [first, last] pair.
        table.push_back({{"men", {record.FirstMen, record.LastMen}},
                         {"women", {record.FirstWomen, record.LastWomen}},
                         {"mixed", {record.FirstMixed, record.LastMixed}},
                         {"courts", courts}});
    }
    out["RoundTable"] = table;

    json playCount, opponents;
    for (Group g : {Men, Women}) {
        const char* name = g == Men ? "men" : "women";
        const GroupTables& tables = store.Of(g);
        // The group's own count, clamped like the name lists, bounds both the play counts and each
        // round's opponent entries.
        const int players = std::min(std::max(store.CountOf(g), 0), MaxGroupPlayers);
        json counts = json::array();
        for (int p = 1; p <= players; ++p) counts.push_back(tables.PlayCount[p]);
        playCount[name] = counts;
        json byRound = json::array();
        for (int r = 1; r <= rounds; ++r) {
            json entries = json::array();
            for (int p = 1; p <= players; ++p)
                entries.push_back({tables.OpponentTable[r][p].X, tables.OpponentTable[r][p].Y});
            byRound.push_back(entries);
        }
        opponents[name] = byRound;
    }
    out["PlayCount"] = playCount;
    out["OpponentTable"] = opponents;
    json reasons = json::array();
    for (const RoundReasonEntry& reason : store.Reasons) {
        // The reason's Group indexes this array: 0 gives "men", 1 gives "women" and 2 gives
        // "mixed".
        static const char* groups[] = {"men", "women", "mixed"};
        reasons.push_back({{"group", groups[reason.Group]},
                           {"round", reason.Round},
                           {"text", Windows1252ToUtf8(reason.Text)}});
    }
    out["reasons"] = reasons;
    // The same reasons as the set-up window lists them, one line per failed round.
    json lines = json::array();
    for (const std::string& line : RoundReasonLines(store))
        lines.push_back(Windows1252ToUtf8(line));
    out["reasonLines"] = lines;
    // The number of candidates the search examined, and whether the stop ended it.
    out["candidates"] = store.Candidates;
    out["stopped"] = store.RunStopped;
    return out;
}

// The evening as the output carries it for a later --played: the same in both search modes and
// on every run of the same set-up, so without candidates and without the time of writing.
json OutputEvening(Evening evening) {
    // The evening is taken by value, so zeroing the candidate counts here leaves the caller's
    // evening, and the file already written from it, unchanged.
    for (EveningVersion& version : evening.Versions) version.Computed.Candidates = 0;
    // A default-constructed EveningFileInfo is passed, not the one holding SavedNowText, and the
    // text is parsed back so "evening" holds what the file format holds, without the time of
    // writing.
    return json::parse(EveningFileText(evening, {}));
}

// One JSON object on one line of standard output.
void PrintJson(const json& object) {
    // dump() without an indent keeps the whole object on a single line.
    const std::string text = object.dump();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

// The store set up to recompute the evening in playedFile from round fromRound with the tally
// of the set-up; the courts of the rounds from fromRound on are those the set-up gives (or
// proposes). Returns the evening's history, to which the recompute is added.
Evening ContinueEvening(AppState& state, const json& setup, const std::string& playedFile,
                        int fromRound) {
    // Accepts an evening file or earlier "schedule" output. Anything else yields nullopt and is
    // refused.
    std::optional<Evening> earlier = ReadEveningArgument(playedFile);
    if (!earlier)
        throw BadInput(playedFile + " is geen avondbestand en geen uitvoer van \"schedule\"");
    if (earlier->Empty()) throw BadInput(playedFile + " bevat geen schema");
    ScheduleStore& store = state.Store();
    // A copy taken before ShowCurrent replaces the store, so that the recomputed rounds can get
    // back the courts that PrepareSchedule derived from the set-up.
    const ScheduleStore fresh = store; // the set-up as a whole run would take it
    ShowCurrent(*earlier, store, state.Common);
    // What the kept rounds were computed with cannot change halfway through the evening.
    auto same = [&](const char* key, int kept, int mask) {
        // A key is compared only when the set-up gives it. For "PauseOptions" only the bits of
        // mask 13 (values 1, 4 and 8) must match. For example, with kept 5, a set-up value of 7
        // passes (7 & 13 = 5) but 4 throws (4 & 13 = 4).
        if (setup.contains(key) &&
            (IntField(setup, key, 0, INT32_MIN, INT32_MAX) & mask) != (kept & mask))
            throw BadInput(std::string("\"") + key + "\" verschilt van het eerdere schema (" +
                           std::to_string(kept & mask) + ")");
    };
    same("NDubRonden", store.Params.NDubRonden, ~0);
    same("NMixRonden", store.Params.NMixRonden, ~0);
    same("PairingOptions", store.Params.PairingOptions, ~0);
    same("PauseOptions", store.Params.PauseOptions, 13);
    // The plan checks whether the members of the set-up can continue the kept evening from
    // fromRound. When it cannot, its refusal text becomes the error.
    const ContinuationPlan plan = PlanContinuation(state.Configuration, state.Members, store,
                                                   state.Common.ScheduleKind, fromRound);
    if (!plan.Possible()) throw BadInput(Windows1252ToUtf8(plan.Refusal));
    // This runs after the checks above and before the courts are restored, so the restored courts
    // are not overwritten.
    PrepareContinuation(state.Configuration, state.Members, store, plan);
    const int doubles = store.NumDoublesRounds;
    // Doubles rounds come first and share numbering with the round number, while mixed rounds are
    // indexed from 1 after them. With 4 doubles rounds and fromRound 3, rounds 3 and 4 and every
    // mixed round get fresh courts. With fromRound 6, no doubles round does and mixed rounds start
    // at m = 2.
    for (int r = fromRound; r <= doubles; ++r) {
        store.CourtsMen[r] = fresh.CourtsMen[r];
        store.CourtsWomen[r] = fresh.CourtsWomen[r];
    }
    for (int m = std::max(fromRound - doubles, 1); m <= store.NumMixedRounds; ++m)
        store.CourtsMixed[m] = fresh.CourtsMixed[m];
    return std::move(*earlier);
}

int Run(int argc, char** argv) {
    std::string setupFile;
    uint64_t maxCandidates = 0;
    bool literal = false;
    bool fitCourts = false;
    std::string playedFile, eveningFile;
    int fromRound = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // --help anywhere in the arguments prints the usage and exits with 0, ignoring everything
        // else given.
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (arg == "--literal") {
            literal = true;
        } else if (arg == "--fit-courts") {
            fitCourts = true;
        } else if (arg == "--played" || arg == "--save-evening") {
            if (i + 1 >= argc) throw BadInput(arg + " verwacht een bestandsnaam");
            (arg == "--played" ? playedFile : eveningFile) = argv[++i];
        } else if (arg == "--from-round") {
            // A missing value becomes empty and is refused by the check below.
            const std::string value = i + 1 < argc ? argv[++i] : "";
            // Only one or two digits pass. A value of 0 passes here, but 0 means "not given" in
            // the pairing check after the loop.
            if (value.empty() || value.size() > 2 ||
                value.find_first_not_of("0123456789") != std::string::npos)
                throw BadInput("--from-round verwacht een rondenummer");
            fromRound = std::stoi(value);
        } else if (arg == "--max-candidates") {
            if (i + 1 >= argc) throw BadInput("--max-candidates verwacht een aantal");
            std::string value = argv[++i];
            std::size_t used = 0;
            unsigned long long n = 0;
            try {
                // stoull throws on text without a number. The catch turns that into used = 0 so
                // the single check below reports it.
                n = std::stoull(value, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // stoull accepts a leading minus sign by wrapping it, hence the explicit '-' test.
            // Trailing characters leave used short of the length. The value 0 is refused because a
            // limit of 0 means no limit.
            if (used == 0 || used != value.size() || value[0] == '-' || n == 0)
                throw BadInput("--max-candidates verwacht een geheel getal van minstens 1");
            maxCandidates = n;
        } else if (setupFile.empty()) {
            setupFile = arg;
        } else {
            throw BadInput("onbekend argument: " + arg);
        }
    }
    if (setupFile.empty()) throw BadInput(std::string("geen opzet gegeven\n") + Usage);
    // --played and --from-round must come together: a played file with round 0, or a round without
    // a file, throws.
    if (playedFile.empty() != (fromRound == 0))
        throw BadInput("--played en --from-round horen bij elkaar");

    auto state = std::make_unique<AppState>();
    // Fills the state's configuration and members as well as returning the parsed JSON and the
    // input.
    ScheduleSetupFile setup = ReadScheduleSetupFile(setupFile, *state);
    const ScheduleSetupInput& input = setup.Input;

    RecordingMessenger messages;
    QuietPump pump;
    QuietBeeper bell;
    WarningRecorder view;
    // No window events to process: the searches run at full speed, and the candidate limit
    // stops them exactly.
    RunControl control{state->Common.StopKey, maxCandidates, 1u << 20, literal};
    RunPorts ports{messages, pump, bell, view, control};
    // Must run before ContinueEvening, which copies this prepared store as the source of the
    // set-up's courts.
    PrepareSchedule(state->Common, state->Configuration, state->Members, state->Store(), input,
                    messages, bell, view);

    ScheduleStore& store = state->Store();
    Evening evening;
    // With --played the store holds the kept evening prepared for recomputing, and evening holds
    // its history. Otherwise evening starts empty.
    if (!playedFile.empty()) evening = ContinueEvening(*state, setup.Setup, playedFile, fromRound);
    json fit;
    if (fitCourts) {
        // The candidate limit of the command stops each trial run of the search.
        CourtPlanLimits limits;
        // The command's limit replaces the default limit of each trial only when one was given.
        if (maxCandidates != 0) limits.TrialCandidates = maxCandidates;
        const CourtPlanOutcome plan =
            FitCourts(state->Common, state->Configuration, store, ports, limits);
        json why = json::array();
        for (const std::string& line : plan.Why) why.push_back(Windows1252ToUtf8(line));
        fit = {{"found", plan.Found},       {"games", plan.Games},
               {"distance", plan.Distance}, {"mostGamesProved", plan.MostGamesProved},
               {"trials", plan.Trials},     {"why", why}};
        // Without a plan, only the "fitCourts" object is printed and the schedule is never run,
        // giving exit 3.
        if (!plan.Found) {
            PrintJson(json{{"fitCourts", fit}});
            return 3;
        }
        // The found plan's courts replace the store's before the run.
        ApplyCourtPlan(store, plan.Plan);
        // The plan's own run has its limit lifted: the search has run it already.
        control.CandidateLimit = 0;
    }
    StartRun(state->Common, state->Configuration, store, ports);

    // The computation is added to the history. A whole run records from round 1, and a
    // continuation records from its first recomputed round.
    RecordComputation(evening, store, state->Common, std::max(fromRound, 1));
    // The evening file gets the member file name and the current time. The JSON output does not
    // (see OutputEvening).
    const EveningFileInfo info{state->Members.MemberFileName, SavedNowText()};
    // Written before the JSON is printed, so the file exists even when the run was stopped.
    if (!eveningFile.empty()) WriteEveningFile(eveningFile, evening, info);
    json out = Output(*state, messages, view);
    if (fitCourts) out["fitCourts"] = fit;
    out["evening"] = OutputEvening(evening);
    PrintJson(out);
    // Exit 2 whenever the candidate limit stopped the run. The JSON has been printed either way.
    return store.RunStopped ? 2 : 0;
}

} // namespace

// Leaves the codes unchanged when "Grpn" is absent. When present it must be exactly two strings,
// converted to Windows-1252.
void ReadGroupCodes(const json& object, TCfgRec& cfg) {
    auto it = object.find("Grpn");
    if (it == object.end()) return;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_string() || !(*it)[1].is_string())
        throw BadInput("\"Grpn\" moet een rij van twee groepscodes zijn");
    cfg.Grpn[0] = Utf8ToWindows1252((*it)[0].get<std::string>());
    cfg.Grpn[1] = Utf8ToWindows1252((*it)[1].get<std::string>());
}

namespace {

// The date is the system clock floored to whole days, which is the UTC date, not the local one.
CalendarDate SystemToday() {
    const auto today = std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    return {static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
            static_cast<int>(static_cast<unsigned>(today.day()))};
}

// "SpeelDatum" ("d-m-yyyy"), today when left out.
double PlayDateField(const json& setup) {
    // Today's date is also passed to the parser when a date is given.
    const CalendarDate today = SystemToday();
    if (!setup.contains("SpeelDatum")) return PlayDateSerial(today);
    const std::string text = TextField(setup, "SpeelDatum");
    const auto date = ParseDateText(text, today);
    if (!date) throw BadInput("\"SpeelDatum\" is geen geldige datum (d-m-jjjj): " + text);
    return PlayDateSerial(*date);
}

} // namespace

ScheduleSetupFile ReadScheduleSetupFile(const std::string& setupFile, AppState& state) {
    // The whole file is read in binary mode into one string before parsing.
    std::ifstream in(setupFile, std::ios::binary);
    if (!in) throw BadInput("kan " + setupFile + " niet lezen");
    std::stringstream buffer;
    buffer << in.rdbuf();
    json setup;
    try {
        // A parse failure is rethrown as BadInput, so the command reports it as bad input with
        // exit 1.
        setup = json::parse(buffer.str());
    } catch (const json::parse_error& e) {
        throw BadInput(std::string("geen geldige JSON: ") + e.what());
    }
    // Only a JSON object is accepted at the top level. An array or a scalar throws.
    if (!setup.is_object()) throw BadInput("de opzet moet een JSON-object zijn");

    ScheduleSetupInput input;
    // "kind" is 1 (named members) or 2 (counts only), with 1 when left out.
    input.Kind = IntField(setup, "kind", 1, 1, 2);
    TCfgRec& cfg = state.Configuration.Config.CfgRec;
    // The defaults "h" and "d" are set first so that "Grpn" in the set-up overrides them.
    cfg.Grpn[0] = "h";
    cfg.Grpn[1] = "d";
    ReadGroupCodes(setup, cfg);
    cfg.Cfgflags = static_cast<uint16_t>(IntField(setup, "Cfgflags", 17, 0, 65535));
    // Up to MaxCourts integer codes, stored from BaanCode[1]. Courts beyond the array keep their
    // value.
    if (auto it = setup.find("BaanCode"); it != setup.end()) {
        if (!it->is_array() || it->size() > MaxCourts)
            throw BadInput("\"BaanCode\" moet een rij van hoogstens 32 codes zijn");
        int c = 1;
        for (const json& code : *it) {
            if (!code.is_number_integer()) throw BadInput("\"BaanCode\" bevat een ongeldige code");
            state.Common.BaanCode[c++] = code.get<int32_t>();
        }
    }

    // Defaults are 4 doubles rounds, 2 mixed rounds and 9 courts.
    input.NDubRonden = IntField(setup, "NDubRonden", 4, 0, MaxRounds);
    input.NMixRonden = IntField(setup, "NMixRonden", 2, 0, MaxRounds);
    // Each count is within 0..MaxRounds on its own, but the two together must also fit. For
    // example, 20 + 10 throws.
    if (input.NDubRonden + input.NMixRonden > MaxRounds)
        throw BadInput("\"NDubRonden\" + \"NMixRonden\" is meer dan 24 ronden");
    input.NBanen = IntField(setup, "NBanen", 9, 0, 255);

    // With kind 1, "members" wins when both it and "memberFile" are given.
    if (input.Kind == 1) {
        if (auto it = setup.find("members"); it != setup.end()) {
            LoadMembers(state, *it);
        } else if (auto file = setup.find("memberFile"); file != setup.end()) {
            if (!file->is_string()) throw BadInput("\"memberFile\" moet een bestandsnaam zijn");
            // The file brings its own configuration; the set-up's group codes and option
            // bits (or their defaults) still decide the schedule.
            const TCfgRec chosen = cfg;
            // The load replaces cfg, including the group codes and option bits saved just above.
            LoadMemberFile(state, file->get<std::string>());
            // As "Schema met &Namen" does: the rounds and courts of the file's configuration,
            // unless the set-up gives them.
            if (!setup.contains("NDubRonden")) input.NDubRonden = cfg.NDubRonden;
            if (!setup.contains("NMixRonden")) input.NMixRonden = cfg.NMixRonden;
            if (!setup.contains("NBanen")) input.NBanen = cfg.NBanen;
            // The file's values are checked here because they bypassed IntField's range checks.
            if (input.NDubRonden < 0 || input.NMixRonden < 0 || input.NBanen < 0 ||
                input.NDubRonden + input.NMixRonden > MaxRounds)
                throw BadInput("de configuratie van het ledenbestand geeft ongeldige aantallen "
                               "ronden of banen");
            // The set-up's group codes and option bits, or their defaults, are restored over the
            // file's.
            cfg.Grpn[0] = chosen.Grpn[0];
            cfg.Grpn[1] = chosen.Grpn[1];
            cfg.Cfgflags = chosen.Cfgflags;
        } else {
            throw BadInput("een schema met namen heeft \"members\" of \"memberFile\" nodig");
        }
    } else {
        // Kind 2 takes only player counts, each 0..1000, with 0 when left out.
        input.NHeren = IntField(setup, "NHeren", 0, 0, 1000);
        input.NDames = IntField(setup, "NDames", 0, 0, 1000);
    }
    // Each court array stays nullopt when absent.
    input.CourtsMen = CourtsField(setup, "CourtsMen");
    input.CourtsWomen = CourtsField(setup, "CourtsWomen");
    input.CourtsMixed = CourtsField(setup, "CourtsMixed");
    input.SpeelDatum = PlayDateField(setup);
    // PairingOptions is 0..7 with default 2, and PauseOptions is 0..15 with default 5.
    input.PairingOptions = static_cast<uint16_t>(IntField(setup, "PairingOptions", 2, 0, 7));
    input.PauseOptions = static_cast<uint16_t>(IntField(setup, "PauseOptions", 5, 0, 15));

    // The parsed JSON is returned with the input so later steps (ContinueEvening, the report's
    // "config") can still read its keys.
    return {setup, input};
}

// Both handlers print the message with the command's prefix and return 1. Only exceptions derived
// from std::exception are caught.
int RunScheduleCommand(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const BadInput& e) {
        std::fprintf(stderr, "tolvex-cli schedule: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolvex-cli schedule: %s\n", e.what());
        return 1;
    }
}
