#pragma once
// An evening handed to a command: an evening file (".tve"), or the output of an earlier
// "tolvex-cli schedule", which carries the evening under "evening".

#include "core/evening/evening.h"

#include <optional>
#include <string>

// The evening in the file; nothing when the file is neither of the two (a set-up, say). A file
// that is one of them but cannot be used raises BadInput with the reason in Dutch.
std::optional<Evening> ReadEveningArgument(const std::string& fileName);

// The date and time of now, as the evening file records when it was written.
std::string SavedNowText();
