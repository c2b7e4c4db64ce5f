/*
 * Connects the main window's file commands to the core's member-file operations. It passes the
 * shared AppState, and itself as both the view and the config host, which those operations call
 * back. Each callback goes to a std::function hook that the main window may leave empty; every
 * hook is tested before it is called, so an empty one does nothing. Open and OpenNamed both finish
 * in AfterOpen, which numbers the list and shows the grid only when member data is present.
 */
#include "app/members/member_file_commands.h"

#include "app/config/config_dialog.h"
#include "core/common/windows1252.h"
#include "core/members/member_file.h"

#include <QFile>

MemberFileCommands::MemberFileCommands(AppState& state, Messenger& messenger, Chooser& chooser,
                                       TConfigDial& dialog)
    : State(state)
    , Msg(messenger)
    , Files(chooser)
    , Dialog(dialog) {
    // A cancelled configuration dialog turns "&Nieuw" on again.
    Dialog.OnCancel = [this] { SetNieuwEnabled(true); };
}

void MemberFileCommands::Nieuw() {
    NewLedenInput(State.Configuration, State.Members, Msg, *this, *this);
}

bool MemberFileCommands::Open() {
    const bool loaded =
        OpenMemberFile(State.Common, State.Configuration, State.Members, Msg, Files, *this, *this)
            .Loaded;
    AfterOpen();
    return loaded;
}

bool MemberFileCommands::OpenNamed(const QString& fileName) {
    const bool loaded = OpenNamedMemberFile(State.Common, State.Configuration, State.Members, Msg,
                                            *this, *this, QFile::encodeName(fileName).toStdString())
                            .Loaded;
    AfterOpen();
    return loaded;
}

void MemberFileCommands::AfterOpen() {
    // A failed or cancelled open leaves the grid and the menus as they were.
    if (!State.Members.MemberDataPresent) return;
    OpenLedenInput();
    if (DisableReportMenu) DisableReportMenu();
}

bool MemberFileCommands::Save(bool saveAs) {
    // All four save commands go through RunSaveCommand and differ only in the command passed;
    // saveAs picks BewarenAls over Bewaren.
    return RunSaveCommand(State.Common, State.Configuration, State.Members, Msg, Files, *this,
                          saveAs ? SaveCommand::BewarenAls : SaveCommand::Bewaren);
}

bool MemberFileCommands::SaveForGrid() {
    return RunSaveCommand(State.Common, State.Configuration, State.Members, Msg, Files, *this,
                          SaveCommand::Red);
}

bool MemberFileCommands::SaveWhileClosing() {
    return RunSaveCommand(State.Common, State.Configuration, State.Members, Msg, Files, *this,
                          SaveCommand::SluitBewaren);
}

void MemberFileCommands::ShowMemberFileName(const std::string& name) {
    // File names are the file system's bytes, not Windows-1252 text.
    if (ShowNamePanel) ShowNamePanel(QFile::decodeName(name.c_str()));
}

void MemberFileCommands::SetNieuwEnabled(bool enabled) {
    if (SetNieuw) SetNieuw(enabled);
}

void MemberFileCommands::EnableFileCommands() {
    if (EnableFileMenu) EnableFileMenu();
}

void MemberFileCommands::GridToList() {
    if (CopyGridToList) CopyGridToList();
}

void MemberFileCommands::OpenLedenInput() {
    // Until the member grid exists the list is only numbered as the grid would show it.
    for (std::size_t i = 1; i < State.Members.MemberList.size(); ++i)
        State.Members.MemberList[i].LidRecord.Indx = static_cast<uint16_t>(i);
    if (EnableFileMenu) EnableFileMenu();
    if (ShowMemberGrid) ShowMemberGrid();
}

// The printer name and size are ignored. The screen font is applied only for a positive size, and
// its Windows-1252 name is converted to UTF-8 for Qt.
void MemberFileCommands::ApplyFonts(const std::string& screenName, int screenSize,
                                    const std::string&, int) {
    // The printer canvas takes its font when printing starts (PrnCfg and PrnFontSet).
    if (ApplyScreenFont && screenSize > 0)
        ApplyScreenFont(QString::fromStdString(Windows1252ToUtf8(screenName)), screenSize);
}

void MemberFileCommands::OpenConfigDial(bool nieuw) {
    Dialog.OpenConfigDial(nieuw);
}

bool MemberFileCommands::PrinterPresent() {
    if (HasPrinters) return HasPrinters();
    // "PDF-bestand" follows the system's printers on every system, so a list is never empty.
    return true;
}

void MemberFileCommands::ShowMainWindowMaximised(bool maximised) {
    if (SetMaximised) SetMaximised(maximised);
}
