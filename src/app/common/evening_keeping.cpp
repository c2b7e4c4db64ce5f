/*
 * Hands the evenings to KeepEvening, stamped with the clock's current date and time as text.
 */
#include "app/common/evening_keeping.h"

#include "core/common/date_text.h"
#include "core/evening/evening_keeper.h"

bool KeepEveningNow(AppState& state, Messenger& messenger, Clock& clock) {
    return KeepEvening(state.Evenings, messenger, DateTimeText(clock.Today(), clock.Now()));
}
