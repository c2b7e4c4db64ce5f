#pragma once
// The recovery copy of an unsaved member list on the Qt side: a timer that, a few seconds after
// every change, has the core bring the copy in step with the list as "&Bewaren" would write it
// now (grid cells not yet committed included), and the start-up offer of copies that earlier
// programs left behind. What to write, when a copy is stale and how it is named is the core's
// (core/members/member_recovery.h); this class only looks at the grid and the clock.

#include "core/members/member_recovery.h"
#include "state/app_state.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

class QTimer;
class TLedenGrid;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // folder: where the copies are kept (made when missing).
    RecoveryKeeper(AppState& state, Messenger& messenger, TLedenGrid& grid, const QString& folder,
                   QObject* parent = nullptr);

    // The list as a save would write it now: the records, with the grid's cells over them
    // while the grid is shown.
    RecoveryCopy ListNow() const;
    // The list is saved, freshly loaded or let go: no copy.
    void Settle();
    // After "&Open": settles when another list (or the file's own content) came in.
    void SettleIfReplaced(const RecoveryCopy& before);
    // The timer's step; also what a test calls instead of waiting.
    void RecoveryTimerTimeout();
    // Asks about the copies of earlier programs, newest first. True when one was restored.
    bool OfferCopies(ConfigHost& host, MemberFileView& view);

private:
    // The list, and what its unsaved state is judged on.
    struct ListState {
        RecoveryCopy Copy;
        std::string Key;
    };
    ListState StateNow() const;
    MemberState MembersNow() const;
    RecoveryCopy CopyOf(MemberState members) const;

    QTimer* RecoveryTimer;

    AppState& State;
    Messenger& Msg;
    TLedenGrid& Grid;
    QString Folder;
    MemberRecovery Recovery;
    bool Busy = false;
};
