/*
 * A dialog shows a spreadsheet import before it is carried out: which file column feeds which
 * member field, the problems per row, a preview of the first members as they will be stored, and a
 * summary of the counts. Each change of a column's field, or of new list versus merge, runs
 * Replan. Replan plans the import again, applies it to a copy of the member state and refills the
 * preview, problems and summary; the summary decides whether Importeren is enabled. The dialog
 * never writes State itself; on accept it holds the plan in CurrentPlan and the choice from Mode.
 */
#include "app/members/member_import_window.h"

#include "app/common/qt_text.h"
#include "core/common/windows1252_fit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The help topic of the import.
constexpr int ImportHelpContext = 229;

// Same order and count as the cells of PreviewCells, one heading per cell.
const QStringList PreviewHeadings = {"ClubNr",   "Voornaam", "Achternaam", "Grp",
                                     "Actie",    "Straat",   "Postcode",   "Plaats",
                                     "Telefoon", "E-mail",   "Opmerking"};

QStringList PreviewCells(const TLidRec& m) {
    return {QString::number(m.ClubNo), ToQt(m.Voornaam.View()), ToQt(m.AchterNaam.View()),
            ToQt(m.Groep.View()),      ToQt(m.StatCode.View()), ToQt(m.Adres.View()),
            ToQt(m.PostCode.View()),   ToQt(m.Plaats.View()),   ToQt(m.Telefoon.View()),
            ToQt(m.EMail.View()),      ToQt(m.Opmerking.View())};
}

// Row 7 with field "Postcode" gives "Rij 7, Postcode: " followed by the text. A row of 0 or less
// marks a problem of the whole file, as "Bestand: ".
QString ProblemLine(const ImportProblem& p) {
    QString where = p.Row > 0 ? QString("Rij %1").arg(p.Row) : QString("Bestand");
    if (!p.Field.empty()) where += ", " + QString::fromStdString(p.Field);
    return where + ": " + QString::fromStdString(p.Text);
}

// The rows are filled later; the tables are read-only, with no selection and no row numbers.
QTableWidget* MakeTable(QWidget* parent, const char* name, const QStringList& headings) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    return table;
}

} // namespace

TImportForm::TImportForm(SheetImport sheet, const QString& fileName, const AppState& state,
                         Messenger& messenger, HelpRequests& help, QWidget* parent)
    : QDialog(parent)
    , Sheet(std::move(sheet))
    , State(state)
    , Msg(messenger)
    , Help(help) {
    setObjectName("ImportForm");
    setWindowTitle("Leden importeren");
    setProperty("helpContext", ImportHelpContext);
    // BuildControls must run first: FillColumns and Replan fill its tables, and Replan reads the
    // radio buttons and enables ImporteerBtn.
    BuildControls(fileName);
    FillColumns();
    Replan();
}

void TImportForm::BuildControls(const QString& fileName) {
    auto* column = new QVBoxLayout(this);
    BestandLabel = new QLabel(this);
    BestandLabel->setObjectName("BestandLabel");
    // The header row found by the layout gives both the row number shown here and the column names
    // in FillColumns.
    const SheetRow& header = Sheet.Table.Rows[Sheet.Layout.HeaderIndex];
    const SheetSource& source = Sheet.Table.Source;
    // A workbook is named as such; a CSV file also shows its detected encoding and separator.
    QString kind = source.Format == "xlsx" ? QString("Excel-werkmap")
                                           : QString("CSV-bestand (%1, scheidingsteken %2)")
                                                 .arg(QString::fromStdString(source.Encoding),
                                                      QString::fromStdString(source.Separator));
    BestandLabel->setText(QString("Bestand: %1 \u2014 %2 \u2014 kolomnamen in rij %3")
                              .arg(fileName, kind)
                              .arg(header.Number));
    column->addWidget(BestandLabel);

    auto* top = new QHBoxLayout;
    auto* mapping = new QGroupBox("Kolommen", this);
    auto* mappingLayout = new QVBoxLayout(mapping);
    KolommenGrid = MakeTable(mapping, "KolommenGrid", {"Kolom in het bestand", "Veld"});
    KolommenGrid->setToolTip("Kies het veld van een kolom die het programma niet herkende");
    KolommenGrid->horizontalHeader()->setStretchLastSection(true);
    mappingLayout->addWidget(KolommenGrid);
    top->addWidget(mapping, 1);

    auto* problems = new QGroupBox("Meldingen per rij", this);
    auto* problemsLayout = new QVBoxLayout(problems);
    ProblemenList = new QListWidget(problems);
    ProblemenList->setObjectName("ProblemenList");
    problemsLayout->addWidget(ProblemenList);
    RegelLabel = new QLabel(QString::fromUtf8(ReplacementRuleText), problems);
    RegelLabel->setObjectName("RegelLabel");
    RegelLabel->setWordWrap(true);
    problemsLayout->addWidget(RegelLabel);
    top->addWidget(problems, 2);
    column->addLayout(top, 2);

    auto* preview = new QGroupBox(
        QString("Voorbeeld: de eerste %1 leden zoals ze worden bewaard").arg(PreviewRows), this);
    auto* previewLayout = new QVBoxLayout(preview);
    VoorbeeldGrid = MakeTable(preview, "VoorbeeldGrid", PreviewHeadings);
    previewLayout->addWidget(VoorbeeldGrid);
    column->addWidget(preview, 3);

    SamenvattingLabel = new QLabel(this);
    SamenvattingLabel->setObjectName("SamenvattingLabel");
    SamenvattingLabel->setWordWrap(true);
    column->addWidget(SamenvattingLabel);

    auto* choice = new QHBoxLayout;
    NieuweLijstRadio = new QRadioButton("Als &nieuwe ledenlijst", this);
    NieuweLijstRadio->setObjectName("NieuweLijstRadio");
    SamenvoegenRadio = new QRadioButton("&Samenvoegen met de open ledenlijst", this);
    SamenvoegenRadio->setObjectName("SamenvoegenRadio");
    SamenvoegenRadio->setToolTip("Leden met hetzelfde clubnummer worden bijgewerkt, de andere "
                                 "achteraan toegevoegd; er wordt niemand verwijderd");
    // Merging is offered only when a list is loaded, and is then the default; otherwise a new list
    // is chosen.
    bool listOpen = State.Members.MemberListLoaded;
    SamenvoegenRadio->setEnabled(listOpen);
    (listOpen ? SamenvoegenRadio : NieuweLijstRadio)->setChecked(true);
    choice->addWidget(NieuweLijstRadio);
    choice->addWidget(SamenvoegenRadio);
    choice->addStretch(1);
    column->addLayout(choice);

    auto* buttons = new QDialogButtonBox(this);
    ImporteerBtn = buttons->addButton("&Importeren", QDialogButtonBox::AcceptRole);
    ImporteerBtn->setObjectName("ImporteerBtn");
    SchrapBtn = buttons->addButton("S&chrap", QDialogButtonBox::RejectRole);
    SchrapBtn->setObjectName("SchrapBtn");
    HelpBtn = buttons->addButton("&Help", QDialogButtonBox::HelpRole);
    HelpBtn->setObjectName("HelpBtn");
    HelpBtn->setProperty("helpContext", ImportHelpContext);
    column->addWidget(buttons);

    // The two radios share a parent and exclude each other, so every switch toggles this one, and
    // a single connection replans once per switch.
    connect(NieuweLijstRadio, &QRadioButton::toggled, this, &TImportForm::SoortChanged);
    connect(ImporteerBtn, &QPushButton::clicked, this, &TImportForm::ImporteerBtnClick);
    connect(SchrapBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { Help.ShowContext(ImportHelpContext); });
    resize(960, 640);
}

void TImportForm::FillColumns() {
    const SheetRow& header = Sheet.Table.Rows[Sheet.Layout.HeaderIndex];
    ColumnMapping& mapping = Sheet.Layout.Mapping;
    // One row for each mapped column; a recognised column shows its field as plain text.
    KolommenGrid->setRowCount(static_cast<int>(mapping.size()));
    for (int i = 0; i < static_cast<int>(mapping.size()); ++i) {
        KolommenGrid->setItem(i, 0, new QTableWidgetItem(QString::fromStdString(header.Cells[i])));
        if (mapping[i] != MemberColumn::Geen) {
            KolommenGrid->setItem(
                i, 1, new QTableWidgetItem(QString::fromUtf8(MemberColumnCaption(mapping[i]))));
            continue;
        }
        // A column the program could not name: the organiser may give it a field that no other
        // column holds.
        auto* box = new QComboBox(KolommenGrid);
        box->setObjectName(QString("KolomBox%1").arg(i));
        // The item data holds the field's number. Kind 0 is always offered; each other field only
        // while no column maps it yet.
        for (std::size_t kind = 0; kind < MemberColumnCount; ++kind) {
            auto column = static_cast<MemberColumn>(kind);
            if (kind == 0 || !MapsColumn(mapping, column))
                box->addItem(QString::fromUtf8(MemberColumnCaption(column)), int(kind));
        }
        connect(box, &QComboBox::currentIndexChanged, this,
                [this, box, i] { KolomChanged(i, box->currentData().toInt()); });
        KolommenGrid->setCellWidget(i, 1, box);
    }
    KolommenGrid->resizeColumnToContents(0);
}

ImportMode TImportForm::Mode() const {
    return SamenvoegenRadio->isChecked() ? ImportMode::Samenvoegen : ImportMode::NieuweLijst;
}

void TImportForm::KolomChanged(int column, int kind) {
    // Stores the chosen field in the mapping the next plan reads; at() throws on a column outside
    // the mapping.
    Sheet.Layout.Mapping.at(column) = static_cast<MemberColumn>(kind);
    Replan();
}

void TImportForm::SoortChanged() {
    Replan();
}

void TImportForm::Replan() {
    bool merge = Mode() == ImportMode::Samenvoegen;
    // A merge keeps the open list's configuration and plans against its members. A new list starts
    // from a fresh configuration record, with no members to match.
    TCfgRec cfg = merge ? State.Configuration.Config.CfgRec : NewImportConfigRecord();
    CurrentPlan = PlanImport(Sheet.Table, Sheet.Layout, cfg, merge ? &State.Members : nullptr);
    // The import tried on a copy: the preview shows merged members as the merge leaves them.
    MemberState after = State.Members;
    ImportCounts counts = ApplyImport(CurrentPlan, after, Mode());
    // A refused import changes nothing, so the preview then matches against the current members.
    FillPreview(counts.Refused ? State.Members : after);
    FillProblems();
    ImporteerBtn->setEnabled(FillSummary(counts));
}

void TImportForm::FillPreview(const MemberState& after) {
    // At most PreviewRows rows, fewer when the plan has fewer members.
    int rows = std::min<int>(PreviewRows, static_cast<int>(CurrentPlan.Members.size()));
    VoorbeeldGrid->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const TLidRec* shown = &CurrentPlan.Members[r].Record;
        // A planned member with the same club number in the result is shown as the result holds
        // it, so a merged member shows its merged fields. Entries run from 1 to MemberCount.
        for (int i = 1; i <= after.MemberCount; ++i)
            if (after.MemberList[i].LidRecord.ClubNo == shown->ClubNo) {
                shown = &after.MemberList[i].LidRecord;
                break;
            }
        QStringList cells = PreviewCells(*shown);
        for (int c = 0; c < cells.size(); ++c)
            VoorbeeldGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    VoorbeeldGrid->resizeColumnsToContents();
}

void TImportForm::FillProblems() {
    ProblemenList->clear();
    for (const ImportProblem& p : CurrentPlan.Problems) ProblemenList->addItem(ProblemLine(p));
    if (CurrentPlan.Problems.empty()) ProblemenList->addItem("Geen meldingen: elke rij past.");
}

bool TImportForm::FillSummary(const ImportCounts& counts) {
    // Example: 120 rows read and 115 members planned gives 5 skipped.
    int skipped = CurrentPlan.RowsRead - static_cast<int>(CurrentPlan.Members.size());
    QString text;
    // Importing is possible only with at least one member and no refusal; otherwise the summary
    // turns red and Importeren stays disabled.
    bool usable = !CurrentPlan.Members.empty() && !counts.Refused;
    if (CurrentPlan.Members.empty())
        text = ToQt(NoMembersText);
    else if (counts.Refused)
        text = ToQt(TooManyMembersText(counts.Total));
    else
        text = QString("%1 rijen gelezen, %2 overgeslagen. Na het importeren heeft de ledenlijst "
                       "%3 leden: %4 toegevoegd, %5 bijgewerkt.")
                   .arg(CurrentPlan.RowsRead)
                   .arg(skipped)
                   .arg(counts.Total)
                   .arg(counts.Added)
                   .arg(counts.Updated);
    SamenvattingLabel->setText(text);
    SamenvattingLabel->setStyleSheet(usable ? QString() : QString("color: red"));
    return usable;
}

void TImportForm::ImporteerBtnClick() {
    // A new list takes the place of the open one: edits not yet saved would be gone.
    if (Mode() == ImportMode::NieuweLijst && State.Members.MemberListLoaded &&
        Msg.Show("De open ledenlijst wordt vervangen door de ingelezen leden; wat daarvan nog niet "
                 "bewaard is, gaat verloren. Doorgaan?",
                 KindBevestig, ButtonsJaNee) != ResultYes)
        return;
    accept();
}
