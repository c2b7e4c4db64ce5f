/*
 * Shows one report of the computed schedule, either as a multi-column tree list or as the
 * court-change editor's grid. OpenResultaten asks the core for the report and copies its data into
 * the public fields. SetupReportColumns then lays out the list or the grid from LayoutReport, and
 * ShowReportLines fills it and restarts the CourtEditor on the new rows. The editor touches the
 * grid only through GridAdapter, and each exchange it makes comes back through OnExchange into the
 * history. An event filter sends mouse moves over the list to column hints, right clicks to the
 * popup menu, and Enter or Space on the grid to the editor; PlaceBottomPanel lays the buttons out
 * again after every resize and every new layout.
 */
#include "app/reports/results_form.h"

#include "app/common/form_scaling_adapter.h"
#include "app/common/qt_text.h"
#include "core/reports/report_build.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The button strip takes this height along the bottom edge; PlaceBottomPanel puts it there after
// every resize.
constexpr int BottomPanelHeight = 41;

// One text serves as both the tooltip and the status-bar tip.
void SetHint(QWidget* widget, const char* hint) {
    widget->setToolTip(ToQt(hint));
    widget->setStatusTip(ToQt(hint));
}

// The size is set in pixels, not points, so it does not scale with the screen's point-to-pixel
// ratio.
QFont PixelFont(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

// The editor works on the grid through this adapter.
class TResultsForm::GridAdapter : public EditorGrid {
public:
    explicit GridAdapter(TResultsForm& form)
        : Form(form) {}
    // A cell that has no item yet reads as empty text rather than failing.
    std::string CellText(int col, int row) const override {
        const QTableWidgetItem* item = Form.BewerkGrid->item(row, col);
        return item ? FromQt(item->text()) : std::string();
    }
    void SetCellText(int col, int row, const std::string& text) override {
        QTableWidgetItem* item = Form.BewerkGrid->item(row, col);
        // A cell without an item gets one, which setItem hands to the grid to own.
        if (!item) {
            item = new QTableWidgetItem;
            Form.BewerkGrid->setItem(row, col, item);
        }
        item->setText(ToQt(text));
    }
    int CurrentColumn() const override { return Form.BewerkGrid->currentColumn(); }
    int CurrentRow() const override { return Form.BewerkGrid->currentRow(); }
    void ShowPrompt(std::string_view text) override {
        Form.BewerkTextLab->setText(ToQt(text));
        Form.BewerkTextLab->adjustSize();
        Form.BewerkTextLab->show();
    }
    void HidePrompt() override { Form.BewerkTextLab->hide(); }

private:
    TResultsForm& Form;
};

// EditorPart keeps a reference to *Grid, so Grid must exist first; its declaration before
// EditorPart in the class makes this initialisation order hold.
TResultsForm::TResultsForm(AppState& state, const WindowPorts& ports, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , State(state)
    , Ports(ports)
    , Grid(std::make_unique<GridAdapter>(*this))
    , EditorPart(std::make_unique<CourtEditor>(state.Common, state.Store(), ports.Msg, *Grid)) {
    setObjectName("ResultsForm");
    setWindowTitle("Schema Resultaten");
    setProperty("helpContext", 250);
    CreateControls();
    CreateHistoryControls();
    // Every court exchange the editor makes is passed on to RecordExchange, which puts it in the
    // evening's history.
    EditorPart->OnExchange = [this](const CourtExchange& exchange) { RecordExchange(exchange); };
    resize(720, 504);
}

TResultsForm::~TResultsForm() = default;

void TResultsForm::CreateControls() {
    Resulthead = new QLabel(this);
    Resulthead->setObjectName("Resulthead");
    Resulthead->setAlignment(Qt::AlignCenter);
    Resulthead->setAutoFillBackground(true);
    Resulthead->setStyleSheet("QLabel { color: yellow; background-color: olive; }");
    Resulthead->setFont(PixelFont(16));

    GroepKopLab1 = new QLabel(this);
    GroepKopLab1->setObjectName("GroepKopLab1");
    GroepKopLab1->hide();

    BewerkTextLab = new QLabel(" Baanverandering actief; stop met Enter", this);
    BewerkTextLab->setObjectName("BewerkTextLab");
    BewerkTextLab->hide();

    ListView = new QTreeWidget(this);
    ListView->setObjectName("ListView");
    ListView->setRootIsDecorated(false);
    ListView->setUniformRowHeights(true);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setAllColumnsShowFocus(true);
    ListView->header()->setSectionsClickable(false);
    ListView->header()->setStretchLastSection(false);
    ListView->setFont(PixelFont(13));
    ListView->setMouseTracking(true);
    ListView->viewport()->setMouseTracking(true);
    // Mouse events of a tree widget arrive at its viewport, so the filter and mouse tracking are
    // set there.
    ListView->viewport()->installEventFilter(this);

    // The 20 by 7 size is only a start: SetupReportColumns and ShowReportLines set the counts for
    // each report.
    BewerkGrid = new QTableWidget(20, 7, this);
    BewerkGrid->setObjectName("BewerkGrid");
    BewerkGrid->horizontalHeader()->hide();
    BewerkGrid->verticalHeader()->hide();
    BewerkGrid->horizontalHeader()->setDefaultSectionSize(40);
    BewerkGrid->verticalHeader()->setDefaultSectionSize(18);
    BewerkGrid->verticalHeader()->setMinimumSectionSize(18);
    // Cells are never typed into; their text changes only through the editor's SetCellText.
    BewerkGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BewerkGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    BewerkGrid->setTabKeyNavigation(true);
    BewerkGrid->setShowGrid(true);
    BewerkGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A filter on the grid itself sees Enter and Space before the table's own key handling does.
    BewerkGrid->installEventFilter(this);
    BewerkGrid->hide();
    connect(BewerkGrid, &QTableWidget::cellClicked, this, [this] { BewerkGridClick(); });
    connect(BewerkGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupResultMenu->popup(BewerkGrid->mapToGlobal(pos)); });

    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName("BottomPanel");
    // The lambda stores the new button in the member pointer passed by reference; a helpContext of
    // 0 sets no property.
    auto button = [this](QPushButton*& field, const char* name, const char* caption,
                         const char* hint, int helpContext) {
        field = new QPushButton(ToQt(caption), BottomPanel);
        field->setObjectName(name);
        SetHint(field, hint);
        if (helpContext) field->setProperty("helpContext", helpContext);
        field->resize(80, 27);
    };
    button(StopBtn, "StopBtn", "&Sluit", "Afsluiten overzichten", 302);
    button(RedBtn, "RedBtn", "&Export", "Exporteren van data als 'commaseparated data'", 0);
    button(PrintBtn, "PrintBtn", "&Print", "Afdrukken van Uitvoer data", 307);
    button(PreviewBtn, "PreviewBtn", "&Voorbeeld", "Afdrukvoorbeeld van het overzicht", 307);
    button(HelpResBtn, "HelpResBtn", "&Help",
           "Opent Help venster voor de verschillende overzichten", 250);
    button(OngedaanBtn, "OngedaanBtn", "&Ongedaan maken",
           "Laatste wijziging van het schema ongedaan maken (Ctrl+Z)", 257);
    button(OpnieuwBtn, "OpnieuwBtn", "Op&nieuw",
           "Ongedaan gemaakte wijziging opnieuw uitvoeren (Ctrl+Y)", 258);
    connect(StopBtn, &QPushButton::clicked, this, &TResultsForm::StopBtnClick);
    connect(RedBtn, &QPushButton::clicked, this, &TResultsForm::RedBtnClick);
    connect(PrintBtn, &QPushButton::clicked, this, &TResultsForm::PrintBtnClick);
    connect(PreviewBtn, &QPushButton::clicked, this, &TResultsForm::PreviewBtnClick);
    connect(HelpResBtn, &QPushButton::clicked, this, &TResultsForm::HelpResBtnClick);
    // Whether output commands exist is decided once, here; report changes only show or hide these
    // buttons.
    RedBtn->setEnabled(OutputCommandsBuilt());
    PrintBtn->setEnabled(OutputCommandsBuilt());

    PopupResultMenu = new QMenu(this);
    PopupResultMenu->setObjectName("PopupResultMenu");
    // Tags 1 to 5 are the report numbers that OpenResultaten takes, so ReportItems[0] stays null.
    for (int tag = 1; tag <= 5; ++tag) {
        QAction* item = PopupResultMenu->addAction(ToQt(PopupMenuCaption(tag)));
        item->setObjectName(QString("PopupReport%1").arg(tag));
        item->setProperty("tag", tag);
        connect(item, &QAction::triggered, this, [this, tag] { Paarschema2Click(tag); });
        ReportItems[tag] = item;
    }
    PopupResultMenu->addSeparator();
    VoeginRij = PopupResultMenu->addAction("Voegin regel");
    VoeginRij->setObjectName("VoeginRij");
    connect(VoeginRij, &QAction::triggered, this, &TResultsForm::VoeginRijClick);
    VerwijderRij = PopupResultMenu->addAction("Verwijder regel");
    VerwijderRij->setObjectName("VerwijderRij");
    connect(VerwijderRij, &QAction::triggered, this, &TResultsForm::VerwijderRijClick);
}

void TResultsForm::PlaceBottomPanel() {
    // Buttons go right to left from 8 px inside the right edge, with 8 px gaps, and hidden ones
    // take no room; at width 720 with four 80 px buttons they land at 632, 544, 456 and 368, and x
    // ends at 360.
    BottomPanel->setGeometry(0, height() - BottomPanelHeight, width(), BottomPanelHeight);
    int x = width() - 8;
    for (QPushButton* b : {PreviewBtn, PrintBtn, RedBtn, StopBtn}) {
        if (b->isHidden()) continue;
        x -= b->width();
        b->move(x, 7);
        x -= 8;
    }
    // The help button stands below the list, as far right as leaves room for the undo and redo
    // buttons beside it.
    const int room = x - HelpResBtn->width() - OngedaanBtn->width() - OpnieuwBtn->width() - 18;
    // The 18 is the two 9 px gaps of the row; with x 360 and three buttons 80 px wide, room is
    // 102, so a ListLeft of 200 puts help at 102 and a ListLeft of 8 keeps it at 8.
    HelpResBtn->move(std::clamp(Layout.ListLeft, 8, std::max(room, 8)), 7);
    OngedaanBtn->move(HelpResBtn->geometry().right() + 9, 7);
    OpnieuwBtn->move(OngedaanBtn->geometry().right() + 9, 7);
}

void TResultsForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceBottomPanel();
    // The title is centred again on every resize, using the 225 px width OpenResultaten gives it.
    Resulthead->move((width() - Resulthead->width()) / 2, 8);
}

void TResultsForm::AddReportLine(const std::string& text) {
    ::AddReportLine(UitLijst, text);
}

void TResultsForm::OpenResultaten(uint16_t opt) {
    // Before any schedule exists the window is neither changed nor shown.
    if (State.Common.ScheduleKind == ScheduleNone) return;
    // Inserting and deleting rows act only on the tree list, so the editor gets them disabled.
    VoeginRij->setEnabled(opt != ReportEditor);
    VerwijderRij->setEnabled(opt != ReportEditor);
    // Runs before the report is prepared, and so also when the report is then refused.
    AdoptComputedSchedule();
    ReportOpening opening =
        PrepareReport(State.Common, State.Configuration, State.Store(), Ports.Msg, opt);
    // A refused report leaves an open window as it was, title included.
    if (!opening.Report) return;
    Resulthead->setText(ToQt(ReportTitle(opt)));
    Resulthead->resize(225, 22);
    OpenedReport& report = *opening.Report;
    // Lines and editor rows are moved out of the opening, which is not used again.
    Opt = report.Opt;
    Variant = report.Variant;
    Counts = report.Counts;
    BewerkGridKop = report.EditorHeading;
    EditorRows = std::move(report.EditorRows);
    Edition = report.Edition;
    UitLijst = std::move(report.Lines);
    GroepKopLab1->hide();
    // One repaint for the whole report instead of one per column and row.
    setUpdatesEnabled(false);
    SetupReportColumns(opt);
    ShowReportLines(opt);
    setUpdatesEnabled(true);
    // AdoptComputedSchedule may just have added a version, so undo and redo are checked again.
    UpdateHistoryCommands();
    // Only the minimised bit is cleared; a maximised window stays maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TResultsForm::SetupReportColumns(int opt) {
    // Both the items and the columns go, so no column of the last report is left behind.
    ListView->clear();
    ListView->setColumnCount(0);
    Layout = LayoutReport(opt, State.Common.ScheduleKind, Counts);
    if (!Layout.Editor) {
        const int columns = static_cast<int>(Layout.Columns.size());
        ListView->setColumnCount(columns);
        QTreeWidgetItem* header = ListView->headerItem();
        for (int i = 0; i < columns; ++i) {
            const ReportColumn& column = Layout.Columns[i];
            header->setText(i, ToQt(column.Caption));
            header->setTextAlignment(i, column.Centred ? Qt::AlignCenter : Qt::AlignLeft);
            ListView->setColumnWidth(i, column.Width);
        }
        ListView->setGeometry(Layout.ListLeft, Layout.ListTop, Layout.ListWidth, Layout.ListHeight);
        if (Layout.OpponentsLabel) {
            GroepKopLab1->setText(ToQt(OpponentsLabelText));
            // The size is kept at 1 or more, because QFont does not accept a point size of zero or
            // less.
            GroepKopLab1->setFont(
                QFont(ToQt(State.Common.ScreenFontName), std::max(State.Common.ScreenFontSize, 1)));
            GroepKopLab1->adjustSize();
            GroepKopLab1->move(Layout.OpponentsLabelLeft, Layout.OpponentsLabelTop);
            GroepKopLab1->show();
        }
        BewerkGrid->hide();
        ListView->show();
        RedBtn->show();
        PrintBtn->show();
        PreviewBtn->show();
    } else {
        const int columns = static_cast<int>(Layout.Columns.size());
        BewerkGrid->setColumnCount(columns);
        for (int i = 0; i < columns; ++i) BewerkGrid->setColumnWidth(i, Layout.Columns[i].Width);
        BewerkGrid->setGeometry(Layout.ListLeft, Layout.ListTop, Layout.ListWidth,
                                Layout.ListHeight);
        ListView->hide();
        BewerkGrid->show();
        RedBtn->hide();
        PrintBtn->hide();
        PreviewBtn->hide();
    }
    // The window takes the size the layout asks for, which also resizes and re-places the strip of
    // buttons.
    resize(Layout.WindowWidth, Layout.WindowHeight);
    Resulthead->show();
    // The editor's prompt stands 4 px below the grid and stays hidden until the editor shows it.
    BewerkTextLab->move(210, Layout.ListTop + Layout.ListHeight + 4);
    BewerkTextLab->hide();
    // Placed again here because resizing to an unchanged size sends no resize event, while the
    // buttons shown or hidden above still need placing.
    PlaceBottomPanel();
}

void TResultsForm::ShowReportLines(int opt) {
    const QFont screenFont(ToQt(State.Common.ScreenFontName),
                           std::max(State.Common.ScreenFontSize, 1));
    if (opt != ReportEditor) {
        ListView->setFont(screenFont);
        QList<QTreeWidgetItem*> items;
        // Each report line is split into fields; a field beyond the layout's columns still gets
        // its text but is not centred.
        for (const TResultObj& line : UitLijst) {
            auto* item = new QTreeWidgetItem;
            const std::vector<std::string> fields = ReportListFields(line.Regel);
            for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
                item->setText(i, ToQt(fields[i]));
                if (i < static_cast<int>(Layout.Columns.size()) && Layout.Columns[i].Centred)
                    item->setTextAlignment(i, Qt::AlignCenter);
            }
            items.append(item);
        }
        // All items are added in one call, and the tree takes ownership of them.
        ListView->addTopLevelItems(items);
    } else {
        BewerkGrid->setFont(screenFont);
        // clearContents deletes the old items but keeps the row and column counts.
        BewerkGrid->clearContents();
        const auto rows = EditorGridRows(BewerkGridKop, UitLijst);
        BewerkGrid->setRowCount(static_cast<int>(rows.size()));
        const QColor fixed = palette().color(QPalette::Button);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; c < BewerkGrid->columnCount(); ++c) {
                auto* item = new QTableWidgetItem(
                    c < static_cast<int>(rows[r].size()) ? ToQt(rows[r][c]) : QString());
                // Row 0 of the rows EditorGridRows returns is the heading built from
                // BewerkGridKop.
                if (r == 0 || c == 0) {
                    // The heading row and the position column are fixed: they cannot be chosen.
                    item->setFlags(Qt::NoItemFlags);
                    item->setBackground(fixed);
                    item->setForeground(palette().color(QPalette::ButtonText));
                }
                BewerkGrid->setItem(r, c, item);
            }
        }
        // The cursor starts on row 1 at column 4, or on the last column when there are fewer; with
        // 3 columns it lands on column 2, and with only a heading row nothing is chosen.
        if (rows.size() > 1)
            BewerkGrid->setCurrentCell(1, std::min(4, BewerkGrid->columnCount() - 1));
    }
    // The editor restarts on each report opened, the list reports included.
    EditorPart->Start({Counts, EditorRows, Edition});
}

bool TResultsForm::ShowsCurrentReport(int opt) const {
    const ScheduleStore& store = State.Store();
    // Equal only while the window is visible on the same report, built from the store's edition
    // now, and the store still holds a run of the current set-up.
    return isVisible() && Opt == opt && Edition == store.Edition && store.HoldsRunOfCurrentSetUp();
}

void TResultsForm::StopBtnClick() {
    close();
    // The parent window is activated so the focus does not go to some other window.
    if (QWidget* main = parentWidget()) main->activateWindow();
}

void TResultsForm::Paarschema2Click(int tag) {
    // The report is rebuilt by closing and opening again; if OpenResultaten returns early the
    // window stays closed and OnReopened is not called.
    close();
    OpenResultaten(static_cast<uint16_t>(tag));
    if (isVisible() && OnReopened) OnReopened();
}

void TResultsForm::ListViewMouseDown(Qt::MouseButton button, const QPoint& pos) {
    if (button != Qt::RightButton) return;
    const QRect frame = frameGeometry();
    PopupResultMenu->popup(QPoint(frame.left() + pos.x(), frame.top() + pos.y() + 50));
}

void TResultsForm::ListViewMouseMove(int x) {
    // The hint comes from the column under x; without one, the tooltip is cleared and any tip on
    // show is hidden.
    const auto hint = ColumnHint(Opt, State.Common.ScheduleKind, x, Counts);
    if (hint) {
        ListView->setToolTip(ToQt(*hint));
    } else {
        ListView->setToolTip(QString());
        QToolTip::hideText();
    }
}

void TResultsForm::VoeginRijClick() {
    QTreeWidgetItem* selected = ListView->currentItem();
    // Acts only on a row that is both current and selected; a current row that is not selected
    // does nothing.
    if (!selected || !selected->isSelected()) return;
    const int index = ListView->indexOfTopLevelItem(selected);
    auto* blank = new QTreeWidgetItem;
    blank->setText(0, "  ");
    // The blank row goes in at the selected row's index, above it; only the shown list changes,
    // UitLijst does not.
    ListView->insertTopLevelItem(index, blank);
    ListView->viewport()->update();
}

void TResultsForm::VerwijderRijClick() {
    QTreeWidgetItem* selected = ListView->currentItem();
    if (!selected || !selected->isSelected()) return;
    // takeTopLevelItem gives the item back to the caller, so it is deleted here.
    delete ListView->takeTopLevelItem(ListView->indexOfTopLevelItem(selected));
    ListView->viewport()->update();
}

void TResultsForm::HelpResBtnClick() {
    Ports.Help.ShowContext(250);
}

void TResultsForm::FormActivate() {
    // Runs on each WindowActivate through event(), so the history commands are checked again and
    // the shown widget gets the focus.
    PasFormAan(this);
    UpdateHistoryCommands();
    if (Opt == ReportEditor)
        BewerkGrid->setFocus();
    else
        ListView->setFocus();
}

void TResultsForm::BewerkGridClick() {
    EditorPart->BewerkGridClick();
}

void TResultsForm::BewerkGridKeyPress(char key) {
    EditorPart->BewerkGridKeyPress(key);
}

bool TResultsForm::event(QEvent* event) {
    // Activation is handled, and the event is still passed on to QWidget.
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

bool TResultsForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListView->viewport()) {
        if (event->type() == QEvent::MouseMove)
            ListViewMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().x());
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            ListViewMouseDown(mouse->button(), mouse->position().toPoint());
        }
    }
    if (watched == BewerkGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter both reach the editor as key 13 and are consumed, so the table does not
        // handle them as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BewerkGridKeyPress(13);
            return true;
        }
        // Without a mouse: the arrow keys move to a cell, the space bar chooses it as a click
        // would.
        if (key == Qt::Key_Space) {
            BewerkGridClick();
            return true;
        }
    }
    // Every other event takes the normal route.
    return QWidget::eventFilter(watched, event);
}
