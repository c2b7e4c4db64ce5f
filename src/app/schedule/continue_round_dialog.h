#pragma once
// "Rest van de avond herberekenen": the small dialog that asks from which round the rest of the
// evening is computed again.

#include <optional>

class QWidget;

// Rounds 2 .. rounds, proposed first; nothing when the organiser cancels.
std::optional<int> AskContinueRoundDialog(QWidget* parent, int rounds, int proposed);
