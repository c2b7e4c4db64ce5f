#pragma once
// The players a search along a stretch of the pair list has taken, as flags and as bits, with
// what the stretch says of each player: his last place, and per place the players with a place
// at it or after it. A player without a place from `at` on can no longer be taken, so whether he
// was taken no longer matters to the search from there: the keys of its table of dead ends hold
// only the taken players still ahead.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class TakenPlayers {
public:
    // None taken. places: the stretch's length; playersAt(i): the players of place i (0: none).
    template <class PlayersAt> void Start(int ids, int words, int places, PlayersAt playersAt) {
        Words = static_cast<std::size_t>(words);
        Flags.assign(static_cast<std::size_t>(ids) + 1, 0);
        Bits.assign(Words, 0);
        Last.assign(static_cast<std::size_t>(ids) + 1, -1);
        Ahead.assign((static_cast<std::size_t>(places) + 1) * Words, 0);
        for (int i = places - 1; i >= 0; --i) {
            uint64_t* ahead = &Ahead[static_cast<std::size_t>(i) * Words];
            std::copy_n(ahead + Words, Words, ahead);
            for (int id : playersAt(i)) {
                if (id == 0) continue;
                ahead[id >> 6] |= uint64_t{1} << (id & 63);
                if (Last[static_cast<std::size_t>(id)] < 0) Last[static_cast<std::size_t>(id)] = i;
            }
        }
    }

    bool Has(int id) const { return Flags[static_cast<std::size_t>(id)] != 0; }
    bool HasAll(const std::vector<int>& ids) const {
        return std::all_of(ids.begin(), ids.end(), [this](int id) { return Has(id); });
    }
    int LastPlace(int id) const { return Last[static_cast<std::size_t>(id)]; }
    void Flip(int id) {
        Flags[static_cast<std::size_t>(id)] ^= 1;
        Bits[static_cast<std::size_t>(id >> 6)] ^= uint64_t{1} << (id & 63);
    }
    // The taken players with a place from `at` on, as `words` words of a key.
    void WriteAhead(int at, uint64_t* key) const {
        const uint64_t* ahead = &Ahead[static_cast<std::size_t>(at) * Words];
        for (std::size_t w = 0; w < Words; ++w) key[w] = Bits[w] & ahead[w];
    }
    // The players not taken with a place from `at` on (of those in mask, when given).
    int FreeAhead(int at, const uint64_t* mask = nullptr) const {
        const uint64_t* ahead = &Ahead[static_cast<std::size_t>(at) * Words];
        int free = 0;
        for (std::size_t w = 0; w < Words; ++w)
            free += std::popcount(ahead[w] & ~Bits[w] & (mask != nullptr ? mask[w] : ~uint64_t{0}));
        return free;
    }
    // All taken players, as `words` words of a key.
    void WriteAll(uint64_t* key) const { std::copy_n(Bits.begin(), Words, key); }

private:
    std::size_t Words = 0;
    std::vector<uint8_t> Flags;
    std::vector<uint64_t> Bits, Ahead;
    std::vector<int> Last;
};
