#pragma once
// The evening file written after a step of the evening (a hand edit, an undo or redo, the list
// saved under another name), noting the moment of writing from the clock.

#include "core/common/ports.h"
#include "state/app_state.h"

bool KeepEveningNow(AppState& state, Messenger& messenger, Clock& clock);
