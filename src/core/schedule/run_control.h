#pragma once
// What steers a schedule run from outside its tables: the stop key the user sets, how often the
// searches let the user interface breathe, and a candidate limit for scripted runs.

#include <cstdint>

struct RunControl {
    // The program's stop key: 27 (Esc, "S&top") or 3 (Ctrl+C) ask the run to stop.
    uint16_t& StopKey;
    // When not 0: the searches act as if the stop key was pressed right after this many
    // candidates of the run.
    uint64_t CandidateLimit = 0;
    // Window events are processed after every PumpInterval-th candidate (1 = after every
    // candidate). The stop key is tested after every candidate either way.
    uint32_t PumpInterval = 1;
    // The candidate-by-candidate search, without the bounds that skip the parts of the search
    // where no acceptable selection lies. Both give the same rounds; only the number of
    // candidates examined differs.
    bool Literal = false;
    // A part selection of a mixed round whose search has looked at this many candidates is put
    // to the slower check that sees further (the round as a formula): a fraction of a
    // millisecond of search, so that the easy rounds never pay for the check.
    uint64_t DeepCheckAfter = 300;
    // The same when the check runs beside the search (see FormulaShare): there a question costs
    // no waiting, so part selections are asked sooner.
    uint64_t DeepCheckAfterBeside = 10;
    // That check may take this share of the time the round has searched so far (three times
    // as much once it has proved a part dead), so that it costs about as much as the search it
    // shortens. A conflict of its solver costs 30 microseconds on a list of 300 pairs and up to
    // a millisecond on one of 1 000 pairs, a candidate 2 to 12 microseconds: no count of either
    // prices the other. On a machine with two cores the check runs beside the search, on a
    // thread of its own, so that its time is not added to the round's. 0: each question gets
    // the solver's own limit, asked in turn.
    double FormulaShare = 1.0;

    bool StopAsked() const { return StopKey == 27 || StopKey == 3; }
};
