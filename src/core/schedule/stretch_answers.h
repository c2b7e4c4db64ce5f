#pragma once
// Answers about stretches of a round's pair list, remembered for the round: neighbouring states
// of the round search mostly ask about the same stretch again. Stretches are compared whole (no
// hash stands in for one), so a remembered answer is the answer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// A pair of the list as the bounds see it: a man (A) and a woman (B), or two players of a group.
struct BoundEdge {
    uint16_t A = 0, B = 0;
};

class StretchAnswers {
public:
    // maxPairs: the most pairs of stretches kept, 4 bytes each.
    explicit StretchAnswers(std::size_t maxPairs)
        : MaxPairs(maxPairs) {}

    void Clear() {
        Known.clear();
        KeptPairs = 0;
    }
    // The answer given for this stretch, these required players and this count, if any.
    const int* Find(const std::vector<BoundEdge>& stretch, const std::vector<int>& required,
                    int count) const {
        const auto it = Known.find(Hash(stretch, required, count));
        if (it == Known.end()) return nullptr;
        auto same = [](BoundEdge x, BoundEdge y) { return x.A == y.A && x.B == y.B; };
        for (const Answer& a : it->second)
            if (a.Count == count && a.Required == required &&
                std::equal(a.Stretch.begin(), a.Stretch.end(), stretch.begin(), stretch.end(),
                           same))
                return &a.Value;
        return nullptr;
    }
    // Kept while the pairs kept stay within the limit.
    void Add(const std::vector<BoundEdge>& stretch, const std::vector<int>& required, int count,
             int value) {
        if (KeptPairs + stretch.size() > MaxPairs) return;
        KeptPairs += stretch.size();
        Known[Hash(stretch, required, count)].push_back({stretch, required, count, value});
    }

private:
    struct Answer {
        std::vector<BoundEdge> Stretch;
        std::vector<int> Required;
        int Count;
        int Value;
    };
    static uint64_t Hash(const std::vector<BoundEdge>& stretch, const std::vector<int>& required,
                         int count) {
        uint64_t hash = static_cast<uint64_t>(count) * 0x9E3779B97F4A7C15ull;
        for (const BoundEdge& e : stretch)
            hash = (hash ^ (e.A | e.B << 16)) * 0xBF58476D1CE4E5B9ull;
        for (int id : required) hash = (hash ^ static_cast<uint64_t>(id)) * 0x94D049BB133111EBull;
        return hash;
    }

    std::size_t MaxPairs;
    std::size_t KeptPairs = 0;
    std::unordered_map<uint64_t, std::vector<Answer>> Known;
};
