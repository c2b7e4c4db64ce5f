#include "core/schedule/continuation.h"

#include "core/common/typed_text.h"
#include "core/schedule/name_lists.h"
#include "core/schedule/round_reasons.h"

#include <algorithm>
#include <optional>

namespace {

// The active members of one group now.
struct Tally {
    NameList Names{};
    std::array<int32_t, MaxGroupPlayers + 1> ClubNo{};
    int Count = 0;
};

// The name lists are read again only to compare: their warnings were shown when the tally was
// set up.
Tally TallyOf(const ConfigState& config, const MemberState& members, Group g) {
    Tally tally;
    SilentMessenger quiet;
    SilentBeeper bell;
    tally.Count = FillNameList(config, members, quiet, bell, tally.Names, g, &tally.ClubNo);
    return tally;
}

bool SameName(const TNaamRec& a, const TNaamRec& b) {
    return TrimBlanks(a.Voornaam.View()) == TrimBlanks(b.Voornaam.View()) &&
           TrimBlanks(a.AchterNaam.View()) == TrimBlanks(b.AchterNaam.View());
}

// Each player of the evening's group: his place in the tally now, or 0 when he is no longer
// there. A club number is enough while it names one player on each side; otherwise the names
// decide as well.
std::vector<int> MatchPlayers(const GroupTables& evening, int count, const Tally& now) {
    auto occurs = [](const auto& numbers, int n, int32_t clubNo) {
        return std::count(numbers.begin() + 1, numbers.begin() + n + 1, clubNo);
    };
    std::vector<int> match(count + 1, 0);
    std::vector<bool> taken(now.Count + 1, false);
    for (int p = 1; p <= count; ++p) {
        const int32_t clubNo = evening.ClubNo[p];
        const bool unique = occurs(evening.ClubNo, count, clubNo) == 1 &&
                            occurs(now.ClubNo, now.Count, clubNo) == 1;
        for (int j = 1; j <= std::min(now.Count, MaxGroupPlayers); ++j) {
            if (taken[j] || now.ClubNo[j] != clubNo) continue;
            if (!unique && !SameName(evening.Names[p].NaamRec, now.Names[j].NaamRec)) continue;
            match[p] = j;
            taken[j] = true;
            break;
        }
    }
    return match;
}

std::vector<int> Newcomers(const std::vector<int>& match, const Tally& now) {
    std::vector<bool> matched(now.Count + 1, false);
    for (int j : match)
        if (j > 0) matched[j] = true;
    std::vector<int> newcomers;
    for (int j = 1; j <= std::min(now.Count, MaxGroupPlayers); ++j)
        if (!matched[j]) newcomers.push_back(j);
    return newcomers;
}

bool InRegister(const MemberState& members, int32_t clubNo) {
    const int last =
        std::min<int>(members.MemberCount, static_cast<int>(members.MemberList.size()) - 1);
    for (int i = 1; i <= last; ++i)
        if (members.MemberList[i].LidRecord.ClubNo == clubNo) return true;
    return false;
}

// The pairs of a kept round as the round table shows them now (hand edits included), court by
// court; the odd last pair of a partial round, which stands on no court, as recorded.
RoundResultList PlayedFromRoundTable(const ScheduleStore& store, int r, int list) {
    const RoundRecord& record = store.RoundTable[r];
    const int first = list == 0   ? record.FirstMen
                      : list == 1 ? record.FirstWomen
                                  : record.FirstMixed;
    const int last = list == 0 ? record.LastMen : list == 1 ? record.LastWomen : record.LastMixed;
    const RoundResultList& recorded = store.PlayedResult[r][list];
    RoundResultList played;
    for (int c = std::max(first, 1); c <= std::min(last, MaxCourts); ++c) {
        if (played.Count + 2 > MaxResultPairs) break;
        const auto& slots = record.Courts[c];
        played.Pairs[++played.Count] = {slots[0], slots[1]};
        played.Pairs[++played.Count] = {slots[2], slots[3]};
    }
    if (recorded.Count % 2 == 1 && played.Count < MaxResultPairs)
        played.Pairs[++played.Count] = recorded.Pairs[recorded.Count];
    return played;
}

// Games of player p of group g in rounds 1 .. fromRound - 1, by the pairs of each round.
template <class PairsOfRound>
int GamesBefore(const ScheduleStore& store, Group g, int p, int fromRound, PairsOfRound pairs) {
    int games = 0;
    for (int r = 1; r < fromRound; ++r) {
        const bool mixed = r > store.NumDoublesRounds;
        const RoundResultList result = pairs(r, mixed ? 2 : static_cast<int>(g));
        for (int i = 1; i <= result.Count; ++i) {
            const PlayerPair q = result.Pairs[i];
            if (mixed ? (g == Men ? q.First : q.Second) == p : q.First == p || q.Second == p)
                ++games;
        }
    }
    return games;
}

// Games of player p of group g in the rounds kept as played.
int KeptGames(const ScheduleStore& store, Group g, int p) {
    return GamesBefore(store, g, p, store.ContinueFrom,
                       [&](int r, int list) { return store.PlayedResult[r][list]; });
}

// Whether player p of group g stands in a round before fromRound as the round table shows it.
bool PlaysInKeptRounds(const ScheduleStore& store, Group g, int p, int fromRound) {
    return GamesBefore(store, g, p, fromRound,
                       [&](int r, int list) { return PlayedFromRoundTable(store, r, list); }) > 0;
}

// Whether a player with this status code, with games played before round fromRound, still
// plays then and counts for the lowest number of games (players limited to two or three games
// count only for the highest).
bool SetsTheLowestCount(uint8_t statusNr, int fromRound, int games) {
    if (statusNr == 0) return false; // no longer there
    if (statusNr >= 64) {
        // A letter: present up to the round it stands for.
        const int last = statusNr >= 164   ? statusNr - 164
                         : statusNr >= 114 ? statusNr - 114
                                           : statusNr - 64;
        return last >= fromRound;
    }
    const int most = statusNr <= 9 ? statusNr : statusNr / 10;
    return most != 2 && most != 3 && games < most;
}

} // namespace

ContinuationPlan PlanContinuation(const ConfigState& config, const MemberState& members,
                                  const ScheduleStore& store, int scheduleKind, int fromRound) {
    ContinuationPlan plan;
    plan.FromRound = fromRound;
    if (!store.HoldsRunOfCurrentSetUp() || store.NumRounds <= 0) {
        plan.Refusal = "Er is nog geen schema om verder te berekenen.";
        return plan;
    }
    if (scheduleKind != 1) {
        plan.Refusal = "Alleen een schema met namen kan verder berekend worden: bij een schema "
                       "met paren komen en gaan geen leden.";
        return plan;
    }
    if (store.RunStopped) {
        plan.Refusal = "Het schema is gestopt voordat het af was: bereken eerst het hele schema.";
        return plan;
    }
    if (fromRound < 2 || fromRound > store.NumRounds) {
        plan.Refusal = "Ronde " + std::to_string(fromRound) +
                       " kan niet: kies een ronde van 2 tot en met " +
                       std::to_string(store.NumRounds) + ".";
        return plan;
    }
    for (Group g : {Men, Women}) {
        const GroupTables& tables = store.Of(g);
        const int count = store.CountOf(g);
        const Tally now = TallyOf(config, members, g);
        const std::vector<int> match = MatchPlayers(tables, count, now);
        for (int p = 1; p <= count; ++p) {
            const TNaamRec& was = tables.Names[p].NaamRec;
            if (match[p] == 0) {
                if (PlaysInKeptRounds(store, g, p, fromRound) &&
                    !InRegister(members, tables.ClubNo[p])) {
                    plan.Refusal = PlayerName(was) + " (lid " + std::to_string(tables.ClubNo[p]) +
                                   ") speelt in de gespeelde ronden maar staat niet meer in "
                                   "de ledenlijst.";
                    return plan;
                }
                plan.Changes.push_back({g, p, PlayerChangeKind::Left, PlayerName(was)});
            } else if (now.Names[match[p]].NaamRec.StatusNr != was.StatusNr) {
                plan.Changes.push_back({g, p, PlayerChangeKind::StatusChanged, PlayerName(was)});
            }
        }
        const std::vector<int> newcomers = Newcomers(match, now);
        if (count + static_cast<int>(newcomers.size()) > MaxGroupPlayers ||
            store.NumMen + store.NumWomen + static_cast<int>(newcomers.size()) > MaxGroupPlayers) {
            plan.Refusal = "Met de nieuwe spelers zijn het er meer dan 200.";
            return plan;
        }
        int number = count;
        for (int j : newcomers)
            plan.Changes.push_back(
                {g, ++number, PlayerChangeKind::Came, PlayerName(now.Names[j].NaamRec)});
    }
    return plan;
}

bool PrepareContinuation(const ConfigState& config, const MemberState& members,
                         ScheduleStore& store, const ContinuationPlan& plan) {
    if (!plan.Possible()) return false;
    const int fromRound = plan.FromRound;
    // The kept rounds as they stand, before anything else changes.
    for (int r = 1; r < fromRound; ++r)
        for (int list = 0; list < 3; ++list)
            store.PlayedResult[r][list] = PlayedFromRoundTable(store, r, list);

    for (Group g : {Men, Women}) {
        GroupTables& tables = store.Of(g);
        const int count = store.CountOf(g);
        const Tally now = TallyOf(config, members, g);
        const std::vector<int> match = MatchPlayers(tables, count, now);
        for (int p = 1; p <= count; ++p) {
            if (match[p] == 0) {
                // No longer there: his name stays with the rounds he played.
                tables.Names[p].NaamRec.StatusNr = 0;
            } else {
                tables.Names[p] = now.Names[match[p]];
            }
        }
        int number = count;
        for (int j : Newcomers(match, now)) {
            ++number;
            tables.Names[number] = now.Names[j];
            tables.ClubNo[number] = now.ClubNo[j];
            tables.JoinsAt[number] = static_cast<uint8_t>(fromRound);
            // He sat out the kept rounds as a late arrival does, his pairs kept for later.
            for (int r = 1; r < fromRound; ++r)
                tables.PreparedStatus[r].Status[number] = PauseTwoTimes;
        }
        (g == Men ? store.Params.NHeren : store.Params.NDames) = number;
    }
    store.ContinueFrom = fromRound;

    // A newcomer counts for the balance as if he had played as little as the players who were
    // there and set the lowest count: otherwise nobody could play beside him once they all had
    // two games.
    for (Group g : {Men, Women}) {
        GroupTables& tables = store.Of(g);
        const int count = g == Men ? store.Params.NHeren : store.Params.NDames;
        int fewest = -1;
        for (int p = 1; p <= count; ++p) {
            const int games = KeptGames(store, g, p) + tables.BalanceCredit[p];
            if (tables.JoinsAt[p] >= fromRound ||
                !SetsTheLowestCount(tables.Names[p].NaamRec.StatusNr, fromRound, games))
                continue;
            if (fewest < 0 || games < fewest) fewest = games;
        }
        for (int p = 1; p <= count; ++p)
            if (tables.JoinsAt[p] == fromRound)
                tables.BalanceCredit[p] = static_cast<uint8_t>(std::max(fewest, 0));
    }
    return true;
}

void KeepPreparedAvailability(ScheduleStore& store) {
    for (Group g : {Men, Women}) {
        GroupTables& tables = store.Of(g);
        const int count = store.CountOf(g);
        for (int r = 1; r <= store.NumRounds; ++r) {
            StatusRecord& record = tables.StatusTable[r];
            if (store.TakesAsPlayed(r)) {
                record = tables.PreparedStatus[r];
                continue;
            }
            if (store.ContinueFrom <= 1) continue;
            // A player past his most games already plays no more: the round's own check only
            // stops him when his games equal it.
            for (int p = 1; p <= count; ++p) {
                const uint8_t s = record.Status[p];
                if (s >= 1 && s < NoMaximum && KeptGames(store, g, p) > s) {
                    record.Status[p] = 0;
                    ++record.AbsentCount;
                }
            }
        }
        tables.PreparedStatus = tables.StatusTable;
    }
}

std::vector<std::string> ContinuationSummary(const ScheduleStore& store,
                                             const ContinuationPlan& plan) {
    std::vector<std::string> lines;
    const std::pair<PlayerChangeKind, const char*> kinds[] = {
        {PlayerChangeKind::Came, "Gekomen: "},
        {PlayerChangeKind::Left, "Weg: "},
        {PlayerChangeKind::StatusChanged, "Andere status: "}};
    for (const auto& [kind, caption] : kinds) {
        std::string line;
        for (const PlayerChange& change : plan.Changes) {
            if (change.Kind != kind) continue;
            line += line.empty() ? caption : ", ";
            line += change.Name;
        }
        if (!line.empty()) lines.push_back(line);
    }
    if (lines.empty()) lines.emplace_back("Niemand is gekomen of weggegaan.");
    const int last = store.NumRounds;
    lines.push_back(plan.FromRound == last
                        ? "Ronde " + std::to_string(last) + " wordt opnieuw berekend."
                        : "Ronde " + std::to_string(plan.FromRound) + " tot en met " +
                              std::to_string(last) + " worden opnieuw berekend.");
    return lines;
}
