/*
 * Keeps a recovery copy of the open member list in step with what a save would write now. The
 * constructor starts a repeating timer, and each step builds the list from the records or the
 * shown grid, turns it into a copy and an unsaved-state key, and passes both to the core's
 * MemberRecovery. Settle and SettleIfReplaced instead hand only the current key to that object.
 * OfferCopies lists the older copies in the folder for the core to offer, adopts one that was
 * restored and writes it at once. Busy is shared by the timer step and OfferCopies so that no step
 * runs while copies are being offered.
 */
#include "app/members/recovery_keeper.h"

#include "app/members/member_grid.h"
#include "app/members/member_grid_table.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// A few seconds after a change the copy follows; typing on is not slowed by a write per key.
constexpr int RecoveryInterval = 2000;

// The core takes paths as std::string, so Qt names go through the platform's local 8-bit file-name
// encoding, both here and for the absolute path in CopyOf.
std::string FileNameOf(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

} // namespace

RecoveryKeeper::RecoveryKeeper(AppState& state, Messenger& messenger, TLedenGrid& grid,
                               const QString& folder, QObject* parent)
    : QObject(parent)
    , RecoveryTimer(new QTimer(this))
    , State(state)
    , Msg(messenger)
    , Grid(grid)
    , Folder(folder)
    , Recovery(RecoveryCopyName(FileNameOf(folder), QCoreApplication::applicationPid())) {
    // Made before the first timer step, so the copy named from this folder has a place to go.
    QDir().mkpath(folder);
    RecoveryTimer->setObjectName("RecoveryTimer");
    RecoveryTimer->setInterval(RecoveryInterval);
    connect(RecoveryTimer, &QTimer::timeout, this, &RecoveryKeeper::RecoveryTimerTimeout);
    // The timer repeats every RecoveryInterval milliseconds from construction on; until a list is
    // loaded, each step returns without writing.
    RecoveryTimer->start();
}

MemberState RecoveryKeeper::MembersNow() const {
    // A heading row plus every grid row is committed quietly over State.Members, so cell edits the
    // grid has not committed yet are in the copy; a hidden grid adds nothing over the records.
    if (!Grid.Grid->isVisible()) return State.Members;
    std::vector<GridRow> rows{HeadingRow(Grid.View())};
    for (int r = 1; r <= Grid.Grid->rowCount(); ++r) rows.push_back(Grid.RowCells(r));
    return CommitRowsQuietly(State.Configuration, State.Members, std::move(rows), Grid.View());
}

RecoveryCopy RecoveryKeeper::CopyOf(MemberState members) const {
    RecoveryCopy copy = CopyOfList(State.Configuration, std::move(members));
    // A name given on the command line is relative to the folder the program started in; the
    // next start may be elsewhere.
    if (copy.MemberFileName != "N_N")
        copy.MemberFileName = FileNameOf(
            QFileInfo(QFile::decodeName(copy.MemberFileName.c_str())).absoluteFilePath());
    return copy;
}

RecoveryCopy RecoveryKeeper::ListNow() const {
    return CopyOf(MembersNow());
}

RecoveryKeeper::ListState RecoveryKeeper::StateNow() const {
    MemberState members = MembersNow();
    // The members are taken once: the copy gets them by value and then the key gets them moved, so
    // both describe the same snapshot.
    return {CopyOf(members), UnsavedKey(State.Configuration, std::move(members))};
}

void RecoveryKeeper::Settle() {
    Recovery.Settle(StateNow().Key);
}

void RecoveryKeeper::SettleIfReplaced(const RecoveryCopy& before) {
    ListState now = StateNow();
    // Only another file name or another image settles the copy; an "&Open" that brought the same
    // list back keeps it.
    if (now.Copy.MemberFileName != before.MemberFileName ||
        now.Copy.MemberImage != before.MemberImage)
        Recovery.Settle(now.Key);
}

void RecoveryKeeper::RecoveryTimerTimeout() {
    // Not in the middle of a dialog's work, and not again while a failure is being reported.
    if (Busy || QApplication::activeModalWidget() != nullptr) return;
    // With no list loaded there is nothing to copy.
    if (!State.Members.MemberListLoaded) return;
    Busy = true;
    ListState now = StateNow();
    Recovery.Keep(now.Copy, now.Key, Msg);
    Busy = false;
}

bool RecoveryKeeper::OfferCopies(ConfigHost& host, MemberFileView& view) {
    QDir folder(Folder);
    std::vector<std::string> names;
    // Newest first.
    for (const QString& name : folder.entryList({"herstel-*.tvh"}, QDir::Files, QDir::Time))
        names.push_back(FileNameOf(folder.filePath(name)));
    // Set around the offer so that a timer step firing during its dialogs does nothing.
    Busy = true;
    std::optional<std::string> restored = OfferRecoveryCopies(
        names, QCoreApplication::applicationPid(), State.Common, State.Configuration, State.Members,
        {Msg, host, view, ProcessRunning, SystemFiles()});
    Busy = false;
    if (!restored) return false;
    // The recovery object takes over the restored copy's name, and the step below writes the
    // restored list now instead of after the next interval.
    Recovery.Adopt(*restored);
    RecoveryTimerTimeout();
    return true;
}
