#include "app/members/recovery_keeper.h"

#include "app/members/member_grid.h"
#include "app/members/member_grid_table.h"
#include "core/common/typed_text.h"
#include "core/members/member_list_ops.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

// A few seconds after a change the copy follows; typing on is not slowed by a write per key.
constexpr int RecoveryInterval = 2000;

// The grid's checks say nothing while a copy is taken: their messages belong to the save.
class SilentMessenger : public Messenger {
public:
    int Show(std::string_view, uint8_t, uint16_t, int) override { return ResultNo; }
};
class SilentBeeper : public Beeper {
public:
    void Beep() override {}
};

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
    QDir().mkpath(folder);
    RecoveryTimer->setObjectName("RecoveryTimer");
    RecoveryTimer->setInterval(RecoveryInterval);
    connect(RecoveryTimer, &QTimer::timeout, this, &RecoveryKeeper::RecoveryTimerTimeout);
    RecoveryTimer->start();
}

RecoveryCopy RecoveryKeeper::ListNow() const {
    if (!Grid.Grid->isVisible()) return CopyOfList(State.Configuration, State.Members);
    MemberState members = State.Members;
    std::vector<GridRow> rows{HeadingRow(Grid.View())};
    for (int r = 1; r <= Grid.Grid->rowCount(); ++r) rows.push_back(Grid.RowCells(r));
    SilentMessenger silent;
    SilentBeeper bell;
    int32_t errorCode = 0;
    try {
        GridToList({silent, errorCode}, State.Configuration, members, bell, rows, Grid.View());
    } catch (const CellConversionError&) {
        // The rows before the faulty cell are in; the save itself will point at the cell.
    }
    return CopyOfList(State.Configuration, std::move(members));
}

void RecoveryKeeper::Settle() {
    Recovery.Settle(ListNow());
}

void RecoveryKeeper::SettleIfReplaced(const RecoveryCopy& before) {
    RecoveryCopy now = ListNow();
    if (now.MemberFileName != before.MemberFileName || now.MemberImage != before.MemberImage)
        Recovery.Settle(now);
}

void RecoveryKeeper::RecoveryTimerTimeout() {
    // Not in the middle of a dialog's work, and not again while a failure is being reported.
    if (Busy || QApplication::activeModalWidget() != nullptr) return;
    if (!State.Members.MemberListLoaded) return;
    Busy = true;
    Recovery.Keep(ListNow(), Msg);
    Busy = false;
}

bool RecoveryKeeper::OfferCopies(ConfigHost& host, MemberFileView& view) {
    QDir folder(Folder);
    std::vector<std::string> names;
    // Newest first.
    for (const QString& name : folder.entryList({"herstel-*.tvh"}, QDir::Files, QDir::Time))
        names.push_back(FileNameOf(folder.filePath(name)));
    Busy = true;
    std::optional<std::string> restored = OfferRecoveryCopies(
        names, QCoreApplication::applicationPid(), State.Common, State.Configuration, State.Members,
        {Msg, host, view, ProcessRunning, SystemFiles()});
    Busy = false;
    if (!restored) return false;
    Recovery.Adopt(*restored);
    RecoveryTimerTimeout();
    return true;
}
