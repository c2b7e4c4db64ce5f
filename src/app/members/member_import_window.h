#pragma once
// "Leden importeren": the preview of an import before anything changes. It shows the column
// mapping (the organiser names the columns the program could not), the first members as they
// will be stored, every problem row by row, and the choice between a new list and a merge into
// the open list. The window changes nothing itself: the caller applies Plan() in Mode() once it
// was accepted.

#include "app/common/help_requests.h"
#include "core/common/ports.h"
#include "core/members/member_import_steps.h"
#include "state/app_state.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TImportForm : public QDialog {
    Q_OBJECT

public:
    // How many planned members the preview shows.
    static constexpr int PreviewRows = 20;

    TImportForm(SheetImport sheet, const QString& fileName, const AppState& state,
                Messenger& messenger, HelpRequests& help, QWidget* parent = nullptr);

    const ImportPlan& Plan() const { return CurrentPlan; }
    ImportMode Mode() const;
    const ColumnMapping& Mapping() const { return Sheet.Layout.Mapping; }

    // Handlers.
    void KolomChanged(int column, int kind);
    void SoortChanged();
    void ImporteerBtnClick();

private:
    void BuildControls(const QString& fileName);
    void FillColumns();
    void Replan();
    void FillPreview(const MemberState& after);
    void FillProblems();
    // The text under the preview; false when the import cannot go on (no members, too many).
    bool FillSummary(const ImportCounts& counts);

    SheetImport Sheet;
    const AppState& State;
    Messenger& Msg;
    HelpRequests& Help;
    ImportPlan CurrentPlan;

    QLabel* BestandLabel = nullptr;
    QTableWidget* KolommenGrid = nullptr;
    QTableWidget* VoorbeeldGrid = nullptr;
    QListWidget* ProblemenList = nullptr;
    QLabel* RegelLabel = nullptr;
    QLabel* SamenvattingLabel = nullptr;
    QRadioButton* NieuweLijstRadio = nullptr;
    QRadioButton* SamenvoegenRadio = nullptr;
    QPushButton* ImporteerBtn = nullptr;
    QPushButton* SchrapBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
};
