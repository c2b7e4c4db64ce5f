#pragma once
// Answers about stretches of a round's pair list, remembered for the round: neighbouring states
// of the round search mostly ask about the same stretch again. Stretches are compared whole (no
// hash stands in for one), so a remembered answer is the answer.
//
// The stretches are kept end to end in one store and found through an open table of their
// hashes: asked thousands of times per round, an answer allocates nothing, and a new round
// reuses the memory of the last one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A pair of the list as the bounds see it: a man (A) and a woman (B), or two players of a group.
struct BoundEdge {
    uint16_t A = 0, B = 0;
};

class StretchAnswers {
public:
    // maxPairs: the most pairs of stretches kept, 4 bytes each.
    explicit StretchAnswers(std::size_t maxPairs)
        : MaxPairs(maxPairs)
        , Slots(FirstSlots, 0) {}

    void Clear() {
        Answers.clear();
        Pairs.clear();
        Players.clear();
        Slots.assign(FirstSlots, 0);
    }
    // The answer given for this stretch, these required players and this count, if any.
    const int* Find(const std::vector<BoundEdge>& stretch, const std::vector<int>& required,
                    int count) const {
        const uint64_t hash = Hash(stretch, required, count);
        const std::size_t mask = Slots.size() - 1;
        for (std::size_t s = hash & mask; Slots[s] != 0; s = (s + 1) & mask) {
            const Answer& a = Answers[Slots[s] - 1];
            if (a.Hash == hash && Same(a, stretch, required, count)) return &a.Value;
        }
        return nullptr;
    }
    // Kept while the pairs kept stay within the limit.
    void Add(const std::vector<BoundEdge>& stretch, const std::vector<int>& required, int count,
             int value) {
        if (Pairs.size() + stretch.size() > MaxPairs) return;
        const uint64_t hash = Hash(stretch, required, count);
        Answers.push_back(
            {hash, Pairs.size(), stretch.size(), Players.size(), required.size(), count, value});
        Pairs.insert(Pairs.end(), stretch.begin(), stretch.end());
        Players.insert(Players.end(), required.begin(), required.end());
        if (2 * Answers.size() > Slots.size()) {
            Slots.assign(2 * Slots.size(), 0);
            for (std::size_t i = 0; i < Answers.size(); ++i)
                Place(Answers[i].Hash, static_cast<uint32_t>(i + 1));
        } else {
            Place(hash, static_cast<uint32_t>(Answers.size()));
        }
    }

private:
    struct Answer {
        uint64_t Hash;
        std::size_t PairsAt, PairCount, PlayersAt, PlayerCount;
        int Count;
        int Value;
    };
    static constexpr std::size_t FirstSlots = 1024;

    bool Same(const Answer& a, const std::vector<BoundEdge>& stretch,
              const std::vector<int>& required, int count) const {
        if (a.Count != count || a.PairCount != stretch.size() || a.PlayerCount != required.size())
            return false;
        auto same = [](BoundEdge x, BoundEdge y) { return x.A == y.A && x.B == y.B; };
        return std::equal(stretch.begin(), stretch.end(), Pairs.begin() + a.PairsAt, same) &&
               std::equal(required.begin(), required.end(), Players.begin() + a.PlayersAt);
    }
    // entry: an index into Answers, plus one.
    void Place(uint64_t hash, uint32_t entry) {
        const std::size_t mask = Slots.size() - 1;
        std::size_t s = hash & mask;
        while (Slots[s] != 0) s = (s + 1) & mask;
        Slots[s] = entry;
    }
    static uint64_t Hash(const std::vector<BoundEdge>& stretch, const std::vector<int>& required,
                         int count) {
        uint64_t hash = static_cast<uint64_t>(count) * 0x9E3779B97F4A7C15ull;
        for (const BoundEdge& e : stretch)
            hash = (hash ^ (e.A | e.B << 16)) * 0xBF58476D1CE4E5B9ull;
        for (int id : required) hash = (hash ^ static_cast<uint64_t>(id)) * 0x94D049BB133111EBull;
        return hash ^ hash >> 29;
    }

    std::size_t MaxPairs;
    std::vector<Answer> Answers;
    std::vector<BoundEdge> Pairs; // the stretches, end to end
    std::vector<int> Players;     // their required players, end to end
    std::vector<uint32_t> Slots;  // entries by hash, open addressing; 0: empty
};
