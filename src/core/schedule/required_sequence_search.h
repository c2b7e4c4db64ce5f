#pragma once
// One side of a stretch of a mixed round's pair list when every place must take a required
// player of that side (as many required players as places): whether the required players can be
// taken in list order, two by two on a court, the two on one court allowed to face each other,
// each place from another run of the other side's player. A player is taken at his first place
// from where the search stands, which leaves every choice a later place would; so a state is the
// set of players taken and the one on a half-filled court, and of the ways to reach it only the
// one that ends earliest in the list matters.
//
// A short depth-first look finds most stretches that fit along their first places. The others
// are searched a set of taken players at a time (breadth first), which meets every state once, at
// its earliest place: a "no" then costs at most the states there are, not the ways to reach them.

#include "core/schedule/stretch_answers.h"

#include <array>
#include <cstdint>
#include <vector>

class RequiredSequenceSearch {
public:
    // The states are sets of required players, as bits.
    static constexpr int MaxRequired = 16;

    // probeStates: the states of the depth-first look before the breadth-first search.
    explicit RequiredSequenceSearch(int probeStates = 64)
        : ProbeStates(probeStates) {}

    // places[i]: the player of place i (A) and the last place of its run (B): after place i the
    // next place comes after B. mayFace(a, b): whether required players a and b may stand on one
    // court. closesFirst: the first place taken closes a court opened before the stretch.
    // 1: they fit, 0: they do not, -1: more than `limit` states.
    template <class MayFace>
    int Fits(const std::vector<BoundEdge>& places, const std::vector<int>& required,
             bool closesFirst, int limit, MayFace mayFace) {
        const int r = static_cast<int>(required.size());
        if (r > MaxRequired) return -1;
        Apart.assign(static_cast<std::size_t>(r), 0);
        for (int a = 0; a < r; ++a)
            for (int b = 0; b < r; ++b)
                if (a != b && !mayFace(required[static_cast<std::size_t>(a)],
                                       required[static_cast<std::size_t>(b)]))
                    Apart[static_cast<std::size_t>(a)] |= 1u << b;
        return Search(places, required, closesFirst, limit);
    }
    // The states the last search looked at.
    int States() const { return StateCount; }

private:
    struct State {
        uint32_t Taken;
        int32_t Open; // the player on a half-filled court, or None or Anyone
        int32_t At;   // the first place the next player may take
    };
    static constexpr int32_t None = MaxRequired, Anyone = MaxRequired + 1;

    // Per state, a number; emptied at once (a stamp per slot), grown as it fills.
    class StateTable {
    public:
        void Clear();
        // The number kept for the state, or nullptr.
        int32_t* Find(const State& s);
        // The number kept for the state; `value` when it had none (then `added`).
        int32_t& Get(const State& s, int32_t value, bool& added);

    private:
        struct Entry {
            uint32_t Key, Stamp;
            int32_t Value;
        };
        static uint32_t Key(const State& s) { return s.Taken << 5 | static_cast<uint32_t>(s.Open); }
        Entry& Slot(uint32_t key);
        std::vector<Entry> Entries;
        uint32_t Stamp = 0;
        std::size_t Used = 0;
    };

    int Search(const std::vector<BoundEdge>& places, const std::vector<int>& required,
               bool closesFirst, int limit);
    int From(const State& s);
    int Layers(State start, int limit);
    // Where taking player x leads from s (At < 0: nowhere that can still take the others).
    State Take(const State& s, int x) const {
        const int32_t place =
            NextPlace[static_cast<std::size_t>(x) * Row + static_cast<std::size_t>(s.At)];
        if (place < 0) return {0, 0, -1};
        const State t{s.Taken | 1u << x, s.Open == None ? x : None, Places[place].B + 1};
        // Every player not taken yet still needs a place.
        if ((~t.Taken & All & ~Ahead[static_cast<std::size_t>(t.At)]) != 0) return {0, 0, -1};
        return t;
    }
    uint32_t MayComeNext(const State& s) const {
        uint32_t choices = ~s.Taken & All;
        if (s.Open < None) choices &= ~Apart[static_cast<std::size_t>(s.Open)];
        return choices;
    }

    int ProbeStates;
    int R = 0, Limit = 0, StateCount = 0;
    uint32_t All = 0;
    std::size_t Row = 0;
    const BoundEdge* Places = nullptr;
    std::vector<uint32_t> Apart;    // per required player: the others he may not face
    std::vector<int32_t> NextPlace; // [player * Row + at]: his first place from at (-1: none)
    std::vector<uint32_t> Ahead;    // per place: the players with a place there or after it
    StateTable Known;               // the depth-first look: the earliest place a state failed
                                    // from; the layers: a state's index in the next layer
    std::vector<State> Layer, Next;
};
