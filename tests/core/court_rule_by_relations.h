#pragma once
// A court rule given by its two relations alone, for tests: the players kept apart follow from
// them. Men are players 1..Men, women Men + 1..Ids.

#include "core/schedule/court_segment_search.h"

#include <algorithm>
#include <cstdint>

class RuleByRelations : public CourtRule {
public:
    int Men = 0, Ids = 0;

    void KeptApart(int id, uint64_t* bits, int words) const final {
        std::fill(bits, bits + words, uint64_t{0});
        for (int other = 1; other <= Ids; ++other) {
            const bool man = id <= Men, otherMan = other <= Men;
            const bool apart = man == otherMan ? !SidesMayFace(id, other)
                               : man           ? !MayStandAcross(id, other)
                                               : !MayStandAcross(other, id);
            if (other != id && apart && other / 64 < words)
                bits[other / 64] |= uint64_t{1} << (other % 64);
        }
    }

protected:
    ~RuleByRelations() = default;
};
