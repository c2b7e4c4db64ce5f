/*
 * Decides whether the required players can take the stretch's places in order. Search builds
 * per-player next-place tables, then runs a depth-first probe (From) capped at ProbeStates states.
 * Only if the probe runs out does it fall back to the breadth-first Layers with the rest of the
 * budget. Both phases share Known, an open-addressing table keyed by the packed (Taken, Open)
 * pair. Known holds the earliest failing place during the probe and a state's index in the next
 * layer during Layers, so Layers clears it for each layer.
 */
#include "core/schedule/required_sequence_search.h"

#include <algorithm>
#include <bit>
#include <utility>

// Bumping Stamp frees every slot at once. When the stamp wraps to 0, all slots are reset so stale
// entries cannot match the new stamp. The size starts at 1024 and only doubles, keeping it a power
// of two as Slot's mask needs.
void RequiredSequenceSearch::StateTable::Clear() {
    Used = 0;
    if (Entries.empty()) Entries.assign(1024, {});
    if (++Stamp == 0) {
        for (Entry& e : Entries) e.Stamp = 0;
        Stamp = 1;
    }
}

RequiredSequenceSearch::StateTable::Entry& RequiredSequenceSearch::StateTable::Slot(uint32_t key) {
    // The high bits of a multiplicative hash: every bit of the key reaches them.
    const std::size_t mask = Entries.size() - 1;
    const int bits = std::countr_zero(Entries.size());
    // The top `bits` bits of the 64-bit product choose the first slot, and probing is linear. The
    // loop stops at the first slot that is stale (free) or holds the key, and the table is never
    // more than half full.
    for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> (64 - bits);; i = (i + 1) & mask)
        if (Entries[i].Stamp != Stamp || Entries[i].Key == key) return Entries[i];
}

int32_t* RequiredSequenceSearch::StateTable::Find(const State& s) {
    Entry& e = Slot(Key(s));
    return e.Stamp == Stamp ? &e.Value : nullptr;
}

int32_t& RequiredSequenceSearch::StateTable::Get(const State& s, int32_t value, bool& added) {
    // Grows before an insert would pass half the slots. With 1024 slots it grows when Used is 512,
    // to 2048. The live entries, found by their old stamp, are re-slotted under the new stamp 1.
    if (2 * (Used + 1) > Entries.size()) {
        std::vector<Entry> old(2 * Entries.size());
        old.swap(Entries);
        const uint32_t stamp = Stamp;
        Stamp = 1;
        for (const Entry& e : old)
            if (e.Stamp == stamp) Slot(e.Key) = {e.Key, Stamp, e.Value};
    }
    Entry& e = Slot(Key(s));
    added = e.Stamp != Stamp;
    if (added) {
        ++Used;
        e = {Key(s), Stamp, value};
    }
    return e.Value;
}

int RequiredSequenceSearch::Search(const std::vector<BoundEdge>& places,
                                   const std::vector<int>& required, bool closesFirst, int limit) {
    R = static_cast<int>(required.size());
    const int n = static_cast<int>(places.size());
    Row = static_cast<std::size_t>(n) + 1;
    Places = places.data();
    // One row of n + 1 entries per player; entry n stays -1 so the backward fill has an end.
    NextPlace.assign(static_cast<std::size_t>(R) * Row, -1);
    Ahead.assign(Row, 0);
    for (int x = 0; x < R; ++x) {
        int32_t* next = &NextPlace[static_cast<std::size_t>(x) * Row];
        for (int i = n - 1; i >= 0; --i) {
            const bool here =
                places[static_cast<std::size_t>(i)].A == required[static_cast<std::size_t>(x)];
            // next[i] is the first place from i on whose player is x. Ahead[i] gets bit x when
            // such a place exists.
            next[i] = here ? i : next[i + 1];
            if (next[i] >= 0) Ahead[static_cast<std::size_t>(i)] |= 1u << x;
        }
    }
    All = (1u << R) - 1;
    StateCount = 0;
    // Open = Anyone restricts nothing in MayComeNext, and Take turns it into None, so the first
    // player taken closes the court opened before the stretch.
    const State start{0, closesFirst ? Anyone : None, 0};
    // A required player with no place anywhere settles the answer as 0 before any search.
    if ((All & ~Ahead[0]) != 0) return 0;
    Known.Clear();
    Limit = std::min(limit, ProbeStates);
    // The probe's 0 or 1 is final, while -1 only means the probe ran out. States() then reports
    // the probe's states plus the layers' states.
    if (const int probe = From(start); probe >= 0) return probe;
    const int probed = StateCount;
    const int result = Layers(start, limit - probed);
    StateCount += probed;
    return result;
}

// Depth first, the players by their next place; a state that failed from some place fails from
// every later one.
int RequiredSequenceSearch::From(const State& s) {
    if (s.Taken == All) return 1;
    // Failing from place At means failing from any later place, whose choices are a subset; so a
    // stored earliest failure at or before s.At settles s.
    if (const int32_t* failed = Known.Find(s); failed != nullptr && *failed <= s.At) return 0;
    if (++StateCount > Limit) return -1;
    std::array<State, MaxRequired> next;
    int count = 0;
    for (uint32_t choices = MayComeNext(s); choices != 0; choices &= choices - 1) {
        const State t = Take(s, std::countr_zero(choices));
        if (t.At < 0) continue;
        // Insertion by At, so successors that end earliest in the list are tried first.
        int j = count++;
        for (; j > 0 && next[static_cast<std::size_t>(j) - 1].At > t.At; --j)
            next[static_cast<std::size_t>(j)] = next[static_cast<std::size_t>(j) - 1];
        next[static_cast<std::size_t>(j)] = t;
    }
    int result = 0;
    for (int c = 0; c < count; ++c) {
        const int r = From(next[static_cast<std::size_t>(c)]);
        if (r == 1) return 1;
        // A child that hit the limit leaves this state undecided, so it is not stored as failed.
        if (r < 0) result = -1;
    }
    if (result == 0) {
        bool added = false;
        // Any value already stored is later than s.At (an earlier one returned at the top), so
        // this lowers it.
        Known.Get(s, s.At, added) = s.At;
    }
    return result;
}

// Breadth first: each state of a layer once, at the earliest place any way reaches it.
int RequiredSequenceSearch::Layers(State start, int limit) {
    StateCount = 0;
    Layer.assign(1, start);
    for (int taken = 0; taken < R; ++taken) {
        Known.Clear();
        Next.clear();
        for (const State& s : Layer) {
            if (++StateCount > limit) return -1;
            for (uint32_t choices = MayComeNext(s); choices != 0; choices &= choices - 1) {
                const State t = Take(s, std::countr_zero(choices));
                if (t.At < 0) continue;
                bool added = false;
                // A state reached again in the same layer keeps one entry with the smaller At, so
                // each state is expanded once per layer.
                const int32_t at = Known.Get(t, static_cast<int32_t>(Next.size()), added);
                if (added)
                    Next.push_back(t);
                else
                    Next[static_cast<std::size_t>(at)].At =
                        std::min(Next[static_cast<std::size_t>(at)].At, t.At);
            }
        }
        if (Next.empty()) return 0;
        Layer.swap(Next);
    }
    // After R layers every surviving state has all required players taken.
    return 1;
}
