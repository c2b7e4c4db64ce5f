// The main window's part in the recovery copy of an unsaved list: it makes the keeper, offers
// the copies of earlier programs at start-up (and then the evening of the list that came back),
// and tells the keeper when a file command saved, replaced or let go of the list.

#include "app/members/member_file_commands.h"
#include "app/members/recovery_keeper.h"
#include "app/shell/main_window.h"

void TTolvex12::KeepRecoveryCopies(const QString& folder) {
    // Without a data folder of the user's own there is no place that is not someone else's.
    if (folder.isEmpty()) return;
    RecoveryPart = std::make_unique<RecoveryKeeper>(State, Ports.Msg, *LedenArea, folder);
}

bool TTolvex12::OfferRecoveryCopies() {
    if (!RecoveryPart) return false;
    MemberFileCommands& commands = FileCommands();
    const bool restored = RecoveryPart->OfferCopies(commands, commands);
    // The list came back under its file's name: so may the evening kept beside that file.
    if (restored) OfferEveningOfList();
    return restored;
}

RecoveryCopy TTolvex12::ListForRecovery() const {
    return RecoveryPart ? RecoveryPart->ListNow() : RecoveryCopy{};
}

void TTolvex12::SettleRecoveryIfReplaced(const RecoveryCopy& before) {
    if (RecoveryPart) RecoveryPart->SettleIfReplaced(before);
}

void TTolvex12::SettleRecovery() {
    if (RecoveryPart) RecoveryPart->Settle();
}
