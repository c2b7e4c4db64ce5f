#pragma once
// The evening subsystem's share of the program-wide state: the history of the evening on screen
// and the file it is kept in.

#include "core/evening/evening.h"

#include <string>

struct EveningState {
    Evening History;
    // The evening file beside the member file; empty while the list has no file of its own.
    std::string FileName;
    std::string MemberFileName;
    // The evening file could not be read (damaged, or of a later version): it is neither used
    // nor overwritten without asking.
    bool FileGuarded = false;
    // The organiser chose to leave the guarded file as it is: nothing is kept until the next
    // member file is opened.
    bool KeepingDeclined = false;
    // A failed write was told; the next failure is told again only after a write succeeded.
    bool WriteFailureTold = false;
};
