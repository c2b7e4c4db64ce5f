/*
 * The application's main window: it builds the menus, toolbar, member area and status bar, applies
 * the start-up values and runs a one-second clock in status panel 3. Which commands are enabled is
 * held in States; every change to it is followed by ApplyCommandStates, which enables each action
 * or control found by the command's name. A window menu keeps one entry per open window under tags
 * 0 to 5, in WindowListed and ListedWindows, and the event filter drops an entry when its window
 * is hidden while not minimised. Closing asks about saving unless States.Sluit() holds, and
 * settles recovery when the changes are let go.
 */
#include "app/shell/main_window.h"

#include "app/common/application_hints.h"
#include "app/common/qt_text.h"
#include "app/config/config_dialog.h"
#include "app/help/help_key_filter.h"
#include "app/members/member_file_chooser.h"
#include "app/members/member_file_commands.h"
#include "app/members/recovery_keeper.h"
#include "app/shell/about_box.h"
#include "core/common/error_report.h"
#include "state/start_up_values.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr std::array<const char*, 6> BeeldHints = {
    "Selecteer Tolvex venster",  "Selecteer Ledentabel",         "Selecteer Schema venster ",
    "Selecteer Uitvoer venster", "Selecteer MatchScore venster", "Selecteer Opties"};

// The system's long time format without a time zone, which would not fit the panel.
QString LongTimeText(const ClockTime& now) {
    // Example: a format "HH:mm:ss t" loses its 't' and is trimmed to "HH:mm:ss". Every 't' in the
    // format is removed, not only the time zone's.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(u't');
    return QLocale::system().toString(QTime(now.Hour, now.Minute, now.Second), format.trimmed());
}

} // namespace

// A null object, or one without a "helpContext" property, gives 0, which ShowHelpFor takes as "no
// context of its own".
int HelpContextOf(const QObject* object) {
    return object ? object->property("helpContext").toInt() : 0;
}

TTolvex12::TTolvex12(AppState& state, const WindowPorts& ports, QWidget* parent)
    : QMainWindow(parent)
    , State(state)
    , Ports(ports) {
    setObjectName("Tolvex12");
    setWindowTitle("Tennis Tolvex");
    setProperty("helpContext", 200);
    CreateMenus();
    CreateToolBar();
    CreateMemberArea();
    CreateStatusBar();
    // FormCreate runs last because it uses the menu actions and status panels that the calls above
    // create.
    FormCreate();
}

TTolvex12::~TTolvex12() = default;

void TTolvex12::SetAboutBox(TAboutBox* aboutBox) {
    AboutBox = aboutBox;
}

void TTolvex12::FormCreate() {
    resize(750, 570);
    // Without a primary screen the window keeps its default position. With one, it is centred on
    // the available area at its 750 by 570 size.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect desktop = screen->availableGeometry();
        move(desktop.center() - QPoint(750 / 2, 570 / 2));
    }

    // The font size and today's date below are read from State.Common only after this call.
    SetStartUpValues(State, Ports.Time.Today());
    QFont windowFont = font();
    windowFont.setPointSize(State.Common.ScreenFontSize);
    setFont(windowFont);
    statusBar()->setFont(windowFont);
    SetStatusPanel(2, "Datum: " + ToQt(State.Common.TodayDate.View()));
    // The window states start with all three groups off.
    SetWindowState(ListWindowState::Empty);

    Menuiconen->setChecked(true);
    AddBeeldMenu(this, BeeldMain);

    // The hints of every window of the application show in panel 0.
    new ApplicationHints([this](const QString& hint) { ToonHint(hint); }, this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The clock text first appears after the first tick, one second after start, and is then
    // refreshed every second.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TTolvex12::Timer1Timer);
    Timer1->start();
}

void TTolvex12::ApplyCommandStates() {
    // For each command, an action with the command's name is tried first and then a widget; a name
    // that matches neither is skipped.
    for (std::size_t i = 0; i < MainCommandCount; ++i) {
        const auto command = static_cast<MainCommand>(i);
        const QString name = QString::fromLatin1(MainCommandName(command));
        const bool on = States.Enabled(command);
        if (auto* action = findChild<QAction*>(name))
            action->setEnabled(on);
        else if (auto* control = findChild<QWidget*>(name))
            control->setEnabled(on);
    }
    // This entry is set after the loop from CanContinueEvening, not from States.
    if (HerberekenAvond) HerberekenAvond->setEnabled(CanContinueEvening());
}

void TTolvex12::ShowGridParts(bool shown) {
    // The casts give the braced list a single element type, QWidget*.
    for (QWidget* part : {static_cast<QWidget*>(LedenGrid), GridPanel, LedenPanel,
                          static_cast<QWidget*>(Pasoplabel), static_cast<QWidget*>(ActieLabel)})
        part->setVisible(shown);
    // The search panel is hidden whether the grid parts are shown or not.
    Zoekpanel->setVisible(false);
    if (shown) PlaceGridArea();
}

void TTolvex12::EnableMenuItems(bool enbld) {
    States.EnableMenuItems(enbld);
    ApplyCommandStates();
}

void TTolvex12::EnableGridItems(bool enbld) {
    States.EnableGridItems(enbld);
    ApplyCommandStates();
    ShowGridParts(enbld);
}

void TTolvex12::EnableUitVoerItems(bool enbld) {
    States.EnableUitVoerItems(enbld);
    ApplyCommandStates();
}

void TTolvex12::SetWindowState(ListWindowState windowState) {
    States.Enter(windowState);
    ApplyCommandStates();
    // The order matters: the state is entered first, so both the command states and the grid's
    // visibility follow the new state.
    ShowGridParts(States.GridShown());
}

void TTolvex12::AddBeeldMenu(QWidget* actifForm, int itx) {
    // Only a visible window with a tag from 0 to 5 is listed. The action's "tag" property lets
    // BeeldItemClick and DelBeeldMenu find the window again.
    if (!actifForm || !actifForm->isVisible() || itx < 0 || itx >= 6) return;
    QAction* entry = BeeldMenu->addAction(actifForm->windowTitle());
    entry->setObjectName(QString("BeeldItem%1").arg(itx));
    entry->setProperty("tag", itx);
    entry->setStatusTip(ToQt(BeeldHints[itx]));
    connect(entry, &QAction::triggered, this, [this, entry] { BeeldItemClick(entry); });
    WindowListed[itx] = true;
    ListedWindows[itx] = actifForm;
    // A listed window leaves the list when it is closed, so every entry leads to an open window.
    if (actifForm != this) actifForm->installEventFilter(this);
}

void TTolvex12::DelBeeldMenu(int itx) {
    // The search runs from the first window entry; reaching the last entry removes that one.
    QList<QAction*> entries;
    // Only actions carrying a "tag" property are window entries; any other item in the menu is
    // left alone.
    for (QAction* entry : BeeldMenu->actions())
        if (entry->property("tag").isValid()) entries.append(entry);
    if (itx >= 0 && itx < 6) {
        WindowListed[itx] = false;
        ListedWindows[itx] = nullptr;
    }
    if (entries.isEmpty()) {
        ShowInfo(Ports.Msg, "Venster al gesloten");
        return;
    }
    qsizetype i = 0;
    while (i < entries.size() - 1 && entries[i]->property("tag").toInt() != itx) ++i;
    QAction* found = entries[i];
    BeeldMenu->removeAction(found);
    // The action is deleted once control returns to the event loop rather than at once, since this
    // can run from inside an event filter.
    found->deleteLater();
}

void FocusWindow(QWidget* window) {
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
}

void TTolvex12::BeeldItemClick(QAction* sender) {
    // A null sender means the main window. Only the main, results and options tags lead to a
    // window; other tags and hidden windows do nothing.
    int tag = sender ? sender->property("tag").toInt() : BeeldMain;
    QWidget* target = nullptr;
    switch (tag) {
    case BeeldMain:
        target = this;
        break;
    case BeeldUitvoer:
        target = ResultsForm;
        break;
    case BeeldOpties:
        target = OptiesForm;
        break;
    default:
        break;
    }
    if (target && target->isVisible()) FocusWindow(target);
}

void TTolvex12::SetStatusPanel(int panel, const QString& text) {
    // Panels 0 to 3 exist. An index outside that range is ignored here and gives an empty text in
    // StatusPanelText.
    if (panel >= 0 && panel < 4) StatusPanels[panel]->setText(text);
}

QString TTolvex12::StatusPanelText(int panel) const {
    return panel >= 0 && panel < 4 ? StatusPanels[panel]->text() : QString();
}

void TTolvex12::ToonHint(const QString& hint) {
    SetStatusPanel(0, hint);
}

void TTolvex12::Exit1Click() {
    close();
}

void TTolvex12::PaarSchemaClick(int opt) {
    // The same report that is already listed only brings its window forward. Otherwise the window
    // is closed, reopened and listed if it is not listed yet.
    if (WindowListed[BeeldUitvoer] && ShowsCurrentReport(opt)) {
        FocusWindow(ResultsForm);
        return;
    }
    // Another report, or one of an earlier schedule: the window opens anew.
    CloseResultsForm();
    OpenResultaten(opt);
    EnableUitVoerItems(true);
    if (!WindowListed[BeeldUitvoer]) AddBeeldMenu(ResultsForm, BeeldUitvoer);
}

void TTolvex12::UitSpdBtnClick() {
    PaarSchemaClick(1);
}

void TTolvex12::PrintOptiesClick(int pgNr) {
    // A list exists once one was started or loaded; a cancelled open dialog does not remove it.
    if (!State.Members.MemberDataPresent && State.Members.MemberCount == 0) {
        Ports.Msg.Show("Geen Ledenbestand geladen", KindWaarschuwing, ButtonsOK);
        return;
    }
    if (WindowListed[BeeldOpties] && OptiesForm && OptiesForm->isVisible()) {
        FocusWindow(OptiesForm);
        return;
    }
    OpenOpties(pgNr);
    AddBeeldMenu(OptiesForm, BeeldOpties);
}

void TTolvex12::MaxSchermClick() {
    // `maximised` is the new state: true when the flag was clear. The flag is toggled, applied and
    // saved with the list's configuration.
    bool maximised = (State.Configuration.PrnCfg.Preferent & PrefMaximised) == 0;
    if (maximised)
        State.Configuration.PrnCfg.Preferent |= PrefMaximised;
    else
        State.Configuration.PrnCfg.Preferent &= static_cast<uint16_t>(~PrefMaximised);
    ApplyMaximised(maximised);
    SaveConfigOfList();
}

void TTolvex12::ApplyMaximised(bool maximised) {
    if (maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
        MaxScherm->setText("Normaal scherm");
    } else {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        MaxScherm->setText("Maximaal scherm");
    }
}

void TTolvex12::EnableNieuw(bool enbld) {
    Nieuw1->setEnabled(enbld);
    NieuwSpdBtn->setEnabled(enbld);
}

void TTolvex12::MenuiconenClick() {
    MenuBar->setVisible(Menuiconen->isChecked());
}

void TTolvex12::InhoudHelp1Click() {
    Ports.Help.ShowContents();
}

void TTolvex12::GebrkHlpClick() {
    Ports.Help.ShowHelpOnHelp();
}

void TTolvex12::InfoClick() {
    if (AboutBox) AboutBox->exec();
}

void TTolvex12::HelptBtn1Click() {
    Ports.Help.ShowContext(235);
}

void TTolvex12::SchrapBitBtnClick() {
    SetWindowState(ListWindowState::ListClosed);
}

void TTolvex12::SluitBitBtnClick() {
    State.Common.ErrorCode = 0;
    // Duplicate club numbers block the close: error 9 is reported and Sluit is cleared, so
    // FormCloseQuery will still ask before the window closes.
    if (!ClubNumbersUnique()) {
        ReportError({Ports.Msg, State.Common.ErrorCode}, "", 9, 0, 0);
        States.SetSluit(false);
        return;
    }
    if (Ports.Msg.Show("Bestand bewaren ?", KindBevestig, ButtonsJaNee) == ResultYes)
        SaveListOnClose();
    else
        SettleRecovery(); // the organiser let the changes go
    SetWindowState(ListWindowState::ListClosed);
}

void TTolvex12::Timer1Timer() {
    SetStatusPanel(3, "Tijd: " + LongTimeText(Ports.Time.Now()));
}

bool TTolvex12::FormCloseQuery() {
    if (States.Sluit()) return true;
    int answer =
        Ports.Msg.Show("Bestand nog redden\r gebruik dan Sluit", KindBevestig, ButtonsJaNee);
    // Yes keeps the window open so the list can be saved through Sluit. No lets it close, after
    // recovery is settled.
    if (answer == ResultYes) return false;
    SettleRecovery(); // closed without saving, as the organiser chose
    return true;
}

void TTolvex12::ShowHelpFor(QObject* control) {
    int context = HelpContextFor(control);
    // A control without its own context falls back to the main window's context, 200.
    Ports.Help.ShowContext(context != 0 ? context : HelpContextOf(this));
}

bool TTolvex12::event(QEvent* event) {
    // Every hint, of a menu item or of a control under the mouse, goes to the first panel.
    if (event->type() == QEvent::StatusTip) {
        ToonHint(static_cast<QStatusTipEvent*>(event)->tip());
        // Returning true marks the hint as handled, so the base class does not process it again.
        return true;
    }
    return QMainWindow::event(event);
}

bool TTolvex12::eventFilter(QObject* watched, QEvent* event) {
    // A listed window leaves the list when it closes; minimised it stays listed.
    if (event->type() == QEvent::Hide && watched != this && !event->spontaneous()) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && !window->isMinimized())
            for (int tag = 0; tag < 6; ++tag)
                if (WindowListed[tag] && ListedWindows[tag] == watched) DelBeeldMenu(tag);
    }
    // The grid area is laid out again on its own resize, and the event still passes on to the base
    // class.
    if (event->type() == QEvent::Resize && watched == GridArea) PlaceGridArea();
    return QMainWindow::eventFilter(watched, event);
}

void TTolvex12::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TTolvex12::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // FormResize runs only while the member grid is shown.
    if (LedenGrid && LedenGrid->isVisible()) FormResize();
}
