#pragma once
// Whether a stretch of a mixed round's pair list can hold a given number of pairs as whole
// courts, taken in list order: every player at most once, the two pairs of a court allowed to
// face each other, and every required player taken. The search is exhaustive within a limit;
// when it gives up the answer is "yes", so a "no" is always a proof.

#include "core/schedule/dead_ends.h"
#include "core/schedule/stretch_answers.h"
#include "core/schedule/taken_players.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Who may stand on the two pairs of one court. Two pairs may face each other when no player of
// the one is kept apart from a player of the other.
class CourtRule {
public:
    // Whether two players of one side may stand on the two pairs of one court.
    virtual bool SidesMayFace(int a, int b) const = 0;
    // Whether a man and a woman may stand on the two pairs of one court, across from each other.
    virtual bool MayStandAcross(int man, int woman) const = 0;
    // The players kept apart from `id` by the two relations above, as bits 0..64 * words - 1:
    // one question per court instead of one per pair the search looks at.
    virtual void KeptApart(int id, uint64_t* bits, int words) const = 0;

protected:
    ~CourtRule() = default;
};

// The players kept apart from each player, asked of the round's rule once per player.
class KeptApartRows {
public:
    void StartRound() { Ready.clear(); }
    // Room for players 1..ids; called before any row is handed out, as growing moves the rows.
    void Reach(int ids) {
        if (Ready.size() > static_cast<std::size_t>(ids)) return;
        Ready.resize(static_cast<std::size_t>(ids) + 1, 0);
        Rows.resize(static_cast<std::size_t>(ids) + 1);
    }
    // Valid until the next Reach; id in 1..ids.
    const uint64_t* Of(const CourtRule& rule, int id, int words) {
        const std::size_t at = static_cast<std::size_t>(id);
        if (Ready[at] == 0) {
            rule.KeptApart(id, Rows[at].data(), words);
            Ready[at] = 1;
        }
        return Rows[at].data();
    }
    // Whether a row (or an OR of rows) holds player id.
    static bool Holds(const uint64_t* row, int id) {
        return ((row[id >> 6] >> (id & 63)) & 1) != 0;
    }

private:
    std::vector<uint8_t> Ready;
    std::vector<std::array<uint64_t, DeadEnds::MaxWords>> Rows;
};

class CourtSegmentSearch {
public:
    // A new round: what the earlier rounds' segments gave no longer holds.
    void StartRound();
    // segment: the pairs in list order (players 1..ids); required: players the pairs must take;
    // sideOf: a player's side (0: men, 1: women); pairs: an even number.
    bool Fits(const std::vector<BoundEdge>& segment, const std::vector<int>& required, int pairs,
              const uint8_t* sideOf, int ids, const CourtRule& rule);

    // The states searched since ForgetStates.
    uint64_t SearchedStates() const { return Searched; }
    void ForgetStates() { Searched = 0; }

private:
    bool Search(int pairs);
    int SearchOneWay(int pairs, int limit);
    int From(int at, int left, int open);

    // A search of 20 000 states takes a few milliseconds.
    static constexpr int MaxStates = 20000;
    static constexpr uint64_t MaxWastedStates = 30000;
    // Pairs skipped on the way to the next one that may come next, per state they count as: a
    // state that ends in that scan is not remembered, and on long lists such scans cost many
    // times the states themselves.
    static constexpr int ScanPerState = 8;

    std::vector<BoundEdge> Pairs;
    std::vector<int> Required;
    const uint8_t* SideOf = nullptr;
    const CourtRule* Rule = nullptr;
    int Ids = 0;
    int Words = 0;
    int States = 0;
    int StateLimit = 0;
    uint64_t Searched = 0;
    uint64_t Wasted = 0;
    TakenPlayers Taken;
    std::vector<uint8_t> IsRequired;
    std::array<std::array<uint64_t, DeadEnds::MaxWords>, 2> SideMask{}; // the men, the women
    KeptApartRows Apart;
    DeadEnds Dead;
    StretchAnswers Known{std::size_t{1} << 22}; // 16 MB per round
};
