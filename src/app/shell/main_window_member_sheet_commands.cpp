// The main window's "Leden importeren..." and "Leden exporteren...": a spreadsheet chosen, its
// preview (TImportForm) confirmed, then the list changes as one step that the next "&Bewaren"
// writes; or the list written as a spreadsheet. The work is the core's (member_import_steps,
// member_export); this file hands it the main window's pieces.

#include "app/common/qt_text.h"
#include "app/members/member_grid.h"
#include "app/members/member_import_window.h"
#include "app/shell/main_window.h"
#include "core/common/file_error.h"
#include "core/common/file_names.h"
#include "core/members/member_export.h"

#include <QFileInfo>
#include <QTableWidget>

namespace {

std::string FileErrorText(const FileError& e, const char* action) {
    return "Bestand " + e.FileName + " kan niet worden " + action + ": " + e.Reason;
}

} // namespace

void TTolvex12::LedenImporterenClick() {
    // The grid's rows go into the records first: the merge works on what the organiser sees.
    if (LedenGrid->isVisible() && !LedenArea->GridToList()) return;
    std::optional<std::string> fileName = Ports.Choose.OpenFile(
        {"Leden importeren", "",
         "Ledenlijst (*.csv *.txt *.xlsx)\nCSV-bestand (*.csv *.txt)\nExcel-werkmap (*.xlsx)", "",
         true});
    if (!fileName) return;
    std::optional<SheetImport> sheet;
    try {
        sheet = OpenSheetForImport(*fileName);
    } catch (const SheetError& e) {
        Ports.Msg.Show(e.what(), KindFout, ButtonsOK);
        return;
    } catch (const FileError& e) {
        Ports.Msg.Show(FileErrorText(e, "gelezen"), KindFout, ButtonsOK);
        return;
    }
    TImportForm form(std::move(*sheet), QFileInfo(PathToQt(*fileName)).fileName(), State, Ports.Msg,
                     Ports.Help, this);
    if (form.exec() != QDialog::Accepted) return;
    ImportMode mode = form.Mode();
    if (!CommitImport(form.Plan(), mode, State.Common, State.Configuration, State.Members,
                      Ports.Msg))
        return;
    if (mode == ImportMode::NieuweLijst) {
        // A new list, like "&Nieuw": no name yet, the reports of another list are put away.
        SetStatusPanel(1, "N_N");
        CloseResultsForm();
        EnableUitVoerItems(false);
        EnableNieuw(false);
    }
    OpenLedenInput();
}

void TTolvex12::LedenExporterenClick() {
    if (!State.Members.MemberListLoaded) {
        Ports.Msg.Show("Er is geen ledenlijst om te exporteren.", KindInformatie, ButtonsOK);
        return;
    }
    if (LedenGrid->isVisible() && !LedenArea->GridToList()) return;
    std::optional<std::string> fileName =
        Ports.Choose.SaveFile({"Leden exporteren", "leden.csv",
                               "CSV-bestand (*.csv)\nExcel-werkmap (*.xlsx)", "csv", true});
    if (!fileName) return;
    try {
        ExportMembers(State.Members, *fileName);
    } catch (const FileError& e) {
        Ports.Msg.Show(FileErrorText(e, "geschreven"), KindFout, ButtonsOK);
        return;
    }
    Ports.Msg.Show("De ledenlijst (" + std::to_string(State.Members.MemberCount) +
                       " leden) is bewaard als " + *fileName,
                   KindInformatie, ButtonsOK);
}
