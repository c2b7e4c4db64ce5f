#pragma once
// The ranges of the club's counts in the configuration: what the dialog accepts and what a loaded
// file is brought back into, so that no stored configuration leaves the program unusable.

#include "core/common/ports.h"
#include "core/config/config_state.h"

#include <string>

// The counts of the dialog's number fields (field numbers of the configuration dialog).
struct ConfigRange {
    int Lowest;
    int Highest;
};

// The range of a number field; the mixed rounds share 24 rounds with the doubles rounds stored.
ConfigRange ConfigFieldRange(const TCfgRec& cfg, int field);

// The label of a number field as the dialog shows it ("Aantal banen").
const char* ConfigFieldLabel(int field);

bool IsConfigNumberField(int field);

// The stored value of a number field.
long ConfigNumber(const TCfgRec& cfg, int field);
void StoreConfigNumber(TCfgRec& cfg, int field, long value);

// Brings every count of rounds, courts and matches that lies outside its range to the nearest end
// of it and says so in one warning naming the file and each changed count. False when nothing had
// to change. The register size (NLeden) is left as it is.
bool BringCountsIntoRange(ConfigState& config, Messenger& messenger);
