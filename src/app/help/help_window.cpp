/*
 * Builds a help window with a contents and keyword pane from the help engine in a splitter beside
 * a browser that reads qthelp pages from the same engine. Contents links, index hits and the back,
 * forward and home buttons all lead to the browser's setSource, and each change of source selects
 * the matching entry in the contents tree. ShowTopic and ShowNotice both end in Present. Present
 * first attaches the window to any waiting modal dialog and, on the first showing only, places it
 * beside the window it explains. A WindowBlocked event, or the hiding of the followed dialog,
 * repeats that attachment once the current event has been handled.
 */
#include "app/help/help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// The help is placed beside a window only where it gets at least this width.
constexpr int NarrowestBeside = 480;

} // namespace

HelpTopicBrowser::HelpTopicBrowser(QHelpEngine* engine, QWidget* parent)
    : QTextBrowser(parent)
    , Engine(engine) {
    setObjectName("HelpTopicBrowser");
    // Links that lead outside the help are opened by the desktop instead of being loaded into this
    // browser.
    setOpenExternalLinks(true);
}

// Pages, style sheets and images with the qthelp scheme come from the engine's file data. Images
// are decoded into a QImage for the document; other kinds are returned as raw bytes. Any other
// scheme goes to the base class.
QVariant HelpTopicBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() == QLatin1String("qthelp")) {
        QByteArray bytes = Engine->fileData(name);
        if (type == QTextDocument::ImageResource) return QImage::fromData(bytes);
        return bytes;
    }
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(QHelpEngine* engine, const QUrl& contentsPage, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , Engine(engine)
    , ContentsPage(contentsPage) {
    setObjectName("HelpWindow");
    setWindowTitle("Tennis Tolvex - Help");
    // F1 inside the help explains the help itself.
    setProperty("helpOnHelp", true);

    Browser = new HelpTopicBrowser(engine, this);
    Panes = new QTabWidget(this);
    Panes->setObjectName("HelpPanes");
    // The tabs hold the engine's own contents and index widgets, so the connections made below to
    // those widgets reach the ones shown here.
    Panes->addTab(engine->contentWidget(), "Inhoud");
    Panes->addTab(engine->indexWidget(), "Trefwoorden");

    auto makeButton = [this](QToolButton*& field, const char* name, const QString& text,
                             QStyle::StandardPixmap icon) {
        field = new QToolButton(this);
        field->setObjectName(name);
        field->setText(text);
        field->setIcon(style()->standardIcon(icon));
        field->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    };
    makeButton(BackButton, "HelpBackButton", "&Terug", QStyle::SP_ArrowBack);
    makeButton(ForwardButton, "HelpForwardButton", "&Vooruit", QStyle::SP_ArrowForward);
    makeButton(HomeButton, "HelpHomeButton", "&Inhoud", QStyle::SP_DirHomeIcon);
    // Both buttons start disabled; the backwardAvailable and forwardAvailable connections below
    // switch them on once the browser has history.
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addWidget(HomeButton);
    buttons->addStretch();

    auto* splitter = new QSplitter(this);
    splitter->addWidget(Panes);
    splitter->addWidget(Browser);
    // Only the topic grows when the window widens; 230 and 570 are just the starting widths of the
    // panes and the topic.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 570});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(BackButton, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(HomeButton, &QToolButton::clicked, this, &HelpWindow::ShowContents);
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QToolButton::setEnabled);
    // Keeps the tree in step with every navigation, including back and forward.
    connect(Browser, &QTextBrowser::sourceChanged, this, &HelpWindow::SelectInContents);
    // The contents are read in the background; once there, the first level is opened.
    connect(engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        // Opens only the top level. The current page is selected again because a page shown before
        // the model was filled found no entry in it.
        Engine->contentWidget()->expandToDepth(0);
        SelectInContents(Browser->source());
    });
    connect(engine->contentWidget(), &QHelpContentWidget::linkActivated, Browser,
            [this](const QUrl& link) { Browser->setSource(link); });
    connect(engine->indexWidget(), &QHelpIndexWidget::documentActivated, Browser,
            [this](const QHelpLink& link, const QString&) { Browser->setSource(link.url); });
    connect(engine->indexWidget(), &QHelpIndexWidget::documentsActivated, Browser,
            [this](const QList<QHelpLink>& links, const QString&) {
                // Several hits for one keyword show the first; an empty list changes nothing.
                if (!links.isEmpty()) Browser->setSource(links.first().url);
            });

    resize(820, 600);
}

void HelpWindow::ShowTopic(const QUrl& topic) {
    if (topic.isEmpty()) {
        ShowContents();
        return;
    }
    // A topic that is already shown is reloaded in place rather than set again, so it is read anew
    // from the engine.
    if (Browser->source() == topic)
        Browser->reload();
    else
        Browser->setSource(topic);
    Present();
}

void HelpWindow::ShowContents() {
    ShowTopic(ContentsPage);
}

void HelpWindow::ShowNotice(const QString& html) {
    Browser->setHtml(html);
    Present();
}

QUrl HelpWindow::CurrentTopic() const {
    return Browser->source();
}

void HelpWindow::SelectInContents(const QUrl& topic) {
    QHelpContentWidget* contents = Engine->contentWidget();
    QUrl page = topic.adjusted(QUrl::RemoveFragment);
    QModelIndex index = contents->indexOf(page);
    if (index.isValid()) contents->setCurrentIndex(index);
}

bool HelpWindow::event(QEvent* event) {
    // A dialog opened while the help is shown blocks it: the help goes over to that dialog.
    if (event->type() == QEvent::WindowBlocked)
        QTimer::singleShot(0, this, &HelpWindow::FollowModalDialog);
    return QWidget::event(event);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Dialog && event->type() == QEvent::Hide)
        QTimer::singleShot(0, this, &HelpWindow::FollowModalDialog);
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::FollowModalDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    // The help window itself, and a modal widget that is not visible, count as no dialog.
    if (modal == this || (modal && !modal->isVisible())) modal = nullptr;
    // The filter moves with the dialog, so only the followed dialog's Hide is watched. Being a
    // QPointer, Dialog turns null if that dialog is deleted.
    if (Dialog) Dialog->removeEventFilter(this);
    Dialog = modal;
    if (Dialog) Dialog->installEventFilter(this);
    // Makes the native window, so its transient parent can be set even before the first show.
    if (!windowHandle()) create();
    QWindow* owner = Dialog ? Dialog->windowHandle() : nullptr;
    if (windowHandle()->transientParent() != owner) windowHandle()->setTransientParent(owner);
}

// Example on a free area from x 0 to 1919 with the help 820 wide: an explained frame from 100 to
// 1100 leaves rightRoom 819 and leftRoom 100. That is at least 480, so the help becomes 819 wide
// at x 1101. A frame ending at 1500 leaves only 419, so the help goes to x 1099 at the screen's
// right.
void HelpWindow::Present() {
    FollowModalDialog();
    if (!Placed) {
        // The first showing puts the help beside the window it explains when the screen has room
        // there, otherwise at the right of the screen; later ones where the user left it.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect free = screen->availableGeometry();
            // The followed dialog comes before the active window, being what the user is working
            // in.
            QWidget* explained = Dialog ? Dialog.data() : QApplication::activeWindow();
            QPoint place(free.right() - width(), free.center().y() - height() / 2);
            if (explained && explained != this) {
                // The wider side of the window, the help narrowed to it when it is wide enough to
                // read.
                const QRect beside = explained->frameGeometry();
                const int rightRoom = free.right() - beside.right();
                const int leftRoom = beside.left() - free.left();
                if (std::max(rightRoom, leftRoom) >= NarrowestBeside) {
                    resize(std::min(width(), std::max(rightRoom, leftRoom)), height());
                    place = rightRoom >= leftRoom ? QPoint(beside.right() + 1, beside.top())
                                                  : QPoint(beside.left() - width(), beside.top());
                }
            }
            // Clamps the left and top edges to the free area, for example when the help is taller
            // than the room above the centre.
            move(QPoint(std::max(place.x(), free.left()), std::max(place.y(), free.top())));
        }
        // Set even without a primary screen, so later showings never move the window.
        Placed = true;
    }
    show();
    raise();
    activateWindow();
}
