/*
 * Checks the program's help against the help collection the build produces. Each help context
 * number must open its own topic page, with a heading and any anchor it names. Every link in the
 * pages must lead to a page. F1 must open the right topic from a focused field, a modal dialog, a
 * menu and the message window. Most tests build a Setup, whose viewer owns the help window, and
 * some also build a Program whose start-up windows send help to that viewer. BlockedRecorder is
 * installed on the application in initTestCase and marks objects that get window-blocked events,
 * so Blocked can tell afterwards whether a modal window held another window's input.
 */
#include "app/common/message_window.h"
#include "app/config/config_dialog.h"
#include "app/config/court_coding_dialog.h"
#include "app/config/options_window.h"
#include "app/help/help_key_filter.h"
#include "app/help/help_viewer.h"
#include "app/help/help_window.h"
#include "app/members/member_dialog.h"
#include "app/reports/results_form.h"
#include "app/schedule/schedule_setup_window.h"
#include "app/shell/about_box.h"
#include "app/shell/main_window.h"
#include "app/shell/start_up.h"
#include "recording_print_canvas.h"
#include "scripted_ports.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <set>

// Every help context number that a window, control, menu or menu item of the program carries.
constexpr int AllHelpContexts[] = {
    10,  200, 217, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234,
    235, 237, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257, 258,
    260, 270, 271, 272, 273, 274, 280, 290, 301, 302, 303, 304, 305, 306, 307, 308, 309, 312, 341};

// Whether the window system holds the window's input back for a modal window: it then received
// WindowBlocked last (the events come with every change of a modal window).
bool Blocked(QWidget* window) {
    // The window handle's property is read first, because the blocked events can reach the handle
    // rather than the widget. A widget without a handle, or a handle without the property, falls
    // back to the widget's own property, which reads false when it was never set.
    QVariant handle =
        window->windowHandle() ? window->windowHandle()->property("tolvexBlocked") : QVariant();
    return handle.isValid() ? handle.toBool() : window->property("tolvexBlocked").toBool();
}

// Keeps on each watched object whether its last such event was WindowBlocked (true) or
// WindowUnblocked (false), as the dynamic property that Blocked reads.
class BlockedRecorder : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) watched->setProperty("tolvexBlocked", true);
        if (event->type() == QEvent::WindowUnblocked) watched->setProperty("tolvexBlocked", false);
        // Returning false passes every event on unchanged: the filter only observes.
        return false;
    }
};

class HelpWindowTest : public QObject {
    Q_OBJECT

    BlockedRecorder Recorder;

    // The viewer on the help file compiled by the build.
    struct Setup {
        // TOLVEX_HELP_COLLECTION is a path the build defines. Several tests check Window() for
        // null before use, because a viewer need not have a window yet.
        TQelHtmlHelpViewer Viewer{QString::fromUtf8(TOLVEX_HELP_COLLECTION)};
        HelpWindow* Window() { return Viewer.Window(); }
        // Loads a topic's raw HTML through the browser's resource loader, so a page can be checked
        // without being shown. The bytes are read as UTF-8.
        QString PageText(const QUrl& topic) {
            return QString::fromUtf8(
                Window()->Browser->loadResource(QTextDocument::HtmlResource, topic).toByteArray());
        }
    };

    // The program's windows as start-up creates them, on fake ports and the real help.
    struct Program {
        AppState State;
        TestPorts Fakes;
        ScriptedChooser Choose;
        RecordingPrintCanvas Printer;
        ProgramWindows Windows;
        // The windows get the given help sink, so F1 and the help buttons inside them reach the
        // test's viewer.
        explicit Program(HelpRequests& help)
            : Windows(CreateWindows(State, WindowPorts{Fakes.Messages, Fakes.Pump, Fakes.Bell,
                                                       Fakes.Time, Choose, Printer, help})) {}
        // The six top-level windows that start-up creates. The member and configuration dialogs
        // are built separately where a test needs them.
        QList<QObject*> TopLevels() const {
            return {Windows.Main.get(),       Windows.AboutBox.get(),   Windows.BanenDlg.get(),
                    Windows.OptiesForm.get(), Windows.SchemaForm.get(), Windows.ResultsForm.get()};
        }
    };

private slots:
    // Installed once for the whole test case, so block events are recorded for every window,
    // including windows created later.
    void initTestCase() { qApp->installEventFilter(&Recorder); }

    void EveryContextNumberReachesItsOwnTopic() {
        Setup s;
        const QUrl contents = s.Viewer.ContentsPage();
        // For each number a topic must exist and must have an h1 heading. When the topic names an
        // anchor, the page must hold that name attribute. Showing the context must then land on
        // exactly that topic.
        for (int context : AllHelpContexts) {
            QUrl topic = s.Viewer.TopicOfContext(context);
            QVERIFY2(!topic.isEmpty(), qPrintable(QString("no topic for %1").arg(context)));
            // A topic that equals the contents page once its fragment is stripped means the number
            // fell back instead of having a topic of its own.
            QVERIFY2(topic.adjusted(QUrl::RemoveFragment) != contents,
                     qPrintable(topic.toString()));
            QString page = s.PageText(topic);
            QVERIFY2(page.contains("<h1>"), qPrintable(topic.toString()));
            if (topic.hasFragment())
                QVERIFY2(page.contains(QString("name=\"%1\"").arg(topic.fragment())),
                         qPrintable(topic.toString()));
            s.Viewer.ShowContext(context);
            QCOMPARE(s.Window()->CurrentTopic(), topic);
        }
        QVERIFY(s.Window()->isVisible());
        // Screenshots of three topics are saved only when TOLVEX_SHOT_DIR is set. The 200 ms wait
        // lets each page render before the grab.
        QByteArray folder = qgetenv("TOLVEX_SHOT_DIR");
        if (!folder.isEmpty()) {
            for (int context : {235, 241, 304}) {
                s.Viewer.ShowContext(context);
                QTest::qWait(200);
                s.Window()->grab().save(
                    QString("%1/help_%2.png").arg(QString(folder)).arg(context));
            }
        }
    }

    // The windows themselves, as start-up creates them: every context number they carry is one
    // of the list above.
    void EveryContextTheWindowsCarryHasATopic() {
        Setup s;
        Program p(s.Viewer);
        TNewLidDlg member(p.State, p.Fakes.Messages, p.Fakes.Bell);
        TConfigDial config(p.State, p.Fakes.Messages, p.Fakes.Bell);
        std::set<int> carried;
        // Walks each window, its descendants and the window itself, collecting every non-zero
        // helpContext. toInt gives 0 on an absent property, so objects without a number are
        // skipped.
        for (QObject* window : p.TopLevels() + QList<QObject*>{&member, &config}) {
            QList<QObject*> objects = window->findChildren<QObject*>();
            objects << window;
            for (QObject* o : objects)
                if (int context = o->property("helpContext").toInt()) carried.insert(context);
        }
        // At least 45 distinct numbers must be found, so a walk that reaches few objects cannot
        // pass. Each number found must also be in AllHelpContexts and resolve to a topic.
        QVERIFY(carried.size() >= 45);
        const std::set<int> known(std::begin(AllHelpContexts), std::end(AllHelpContexts));
        for (int context : carried) {
            QVERIFY2(known.count(context), qPrintable(QString::number(context)));
            QVERIFY(!s.Viewer.TopicOfContext(context).isEmpty());
        }
    }

    void F1InTheSetUpWindowOpensItsTopic() {
        Setup s;
        HelpKeyFilter filter(s.Viewer);
        // The filter is removed right after the key press, before the checks, so it never outlives
        // this test's viewer.
        qApp->installEventFilter(&filter);
        Program p(s.Viewer);
        p.Windows.SchemaForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.Windows.SchemaForm.get()));
        p.Windows.SchemaForm->HerenEdit->setFocus();
        QTest::keyClick(p.Windows.SchemaForm->HerenEdit, Qt::Key_F1);
        qApp->removeEventFilter(&filter);
        QVERIFY(s.Window() && s.Window()->isVisible());
        QCOMPARE(s.Window()->CurrentTopic(), s.Viewer.TopicOfContext(240));
    }

    void MissingNumberOpensTheContents() {
        Setup s;
        // Zero, an unlisted number and a negative one must all fall back to the contents page,
        // whose text holds the quoted sentence.
        for (int context : {0, 999, -5}) {
            s.Viewer.ShowContext(context);
            QCOMPARE(s.Window()->CurrentTopic(), s.Viewer.ContentsPage());
            QVERIFY(s.Window()->Browser->toPlainText().contains("Zo verloopt een speelavond"));
        }
        s.Viewer.ShowHelpOnHelp();
        QCOMPARE(s.Window()->CurrentTopic(), s.Viewer.HelpOnHelpPage());
        s.Viewer.ShowContents();
        QCOMPARE(s.Window()->CurrentTopic(), s.Viewer.ContentsPage());
    }

    void EveryLinkOfTheHelpLeadsToAPage() {
        Setup s;
        s.Viewer.ShowContents();
        QStringList pages = {"index.html"};
        QStringList seen;
        const QUrl root = s.Viewer.ContentsPage();
        // Breadth-first crawl from index.html. The seen list loads each page once. Each page must
        // have an h1, and each link target must load with an h1 and, when the link has a fragment,
        // hold the matching name attribute. The target is then queued.
        while (!pages.isEmpty()) {
            QString name = pages.takeFirst();
            if (seen.contains(name)) continue;
            seen << name;
            QString page = s.PageText(root.resolved(QUrl(name)));
            QVERIFY2(page.contains("<h1>"), qPrintable(name));
            // Only hrefs whose file name is lower-case letters and underscores, with an optional
            // lower-case fragment, are matched and followed.
            static const QRegularExpression link("href=\"([a-z_]+\\.html)(#[a-z]+)?\"");
            for (auto m = link.globalMatch(page); m.hasNext();) {
                auto match = m.next();
                QString target = s.PageText(root.resolved(QUrl(match.captured(1))));
                QVERIFY2(target.contains("<h1>"), qPrintable(name + " -> " + match.captured(1)));
                if (!match.captured(2).isEmpty())
                    QVERIFY2(target.contains("name=\"" + match.captured(2).mid(1) + "\""),
                             qPrintable(name + " -> " + match.captured(0)));
                pages << match.captured(1);
            }
        }
        // At least 30 distinct pages must be reached, so a crawl that stops early fails.
        QVERIFY(seen.size() >= 30);
    }

    void ServesOnlyItsOwnKindOfHelpFile() {
        struct Case {
            const char* Name;
            bool Served;
        } cases[] = {{"Tolvex12X.qhc", true},      {"/opt/x/TOLVEX12X.QHC", true},
                     {"Tolvex12X.chm", false},     {"Tolvex12X", false},
                     {"Tolvex12X.qhc.bak", false}, {"", false}};
        // A name is accepted by its .qhc ending, whatever its case or folder. Another ending, no
        // ending, an extra suffix or an empty name are refused, and a viewer given a refused file
        // shows no window.
        for (const Case& c : cases) QCOMPARE(TQelHtmlHelpViewer::ServesHelpFile(c.Name), c.Served);
        TQelHtmlHelpViewer other("Tolvex12X.chm");
        other.ShowContents();
        QVERIFY(other.Window() == nullptr);
    }

    void MissingHelpFileShowsANoticeNotAnError() {
        // The folder under temp is never created. The viewer must still show its window with a
        // notice, and no modal message may be left open.
        TQelHtmlHelpViewer viewer(QDir::temp().filePath("geen_help_hier/Tolvex12X.qhc"));
        viewer.ShowContext(235);
        QVERIFY(viewer.Window()->isVisible());
        QVERIFY(viewer.Window()->Browser->toPlainText().contains("Help niet beschikbaar"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void HelpContextForWalksUpToItsWindowOnly() {
        QWidget main;
        main.setProperty("helpContext", 200);
        auto* panel = new QWidget(&main);
        auto* button = new QPushButton(panel);
        button->setProperty("helpContext", 304);
        auto* plain = new QLineEdit(panel);
        auto* dialog = new QDialog(&main);
        auto* inDialog = new QLineEdit(dialog);
        auto* tool = new QToolButton(&main);
        auto* action = new QAction("x", &main);
        action->setProperty("helpContext", 231);
        tool->setDefaultAction(action);
        // A widget's own number wins. A plain child takes its window's number, 200. A field inside
        // an unnumbered dialog gets 0 rather than the main widget's 200, until the dialog gets
        // 271. A tool button takes its default action's number.
        QCOMPARE(HelpContextFor(button), 304);
        QCOMPARE(HelpContextFor(plain), 200);
        QCOMPARE(HelpContextFor(inDialog), 0);
        QCOMPARE(HelpContextFor(tool), 231);
        dialog->setProperty("helpContext", 271);
        QCOMPARE(HelpContextFor(inDialog), 271);
    }

    void F1InAModalDialogOpensItsTopic() {
        Setup s;
        HelpKeyFilter filter(s.Viewer);
        qApp->installEventFilter(&filter);
        AppState state;
        ScriptedMessenger messages;
        CountingBeeper bell;
        TConfigDial dialog(state, messages, bell);
        QUrl dialogTopic, okTopic, afterClick;
        bool helpModal = true, helpBlocked = true, dialogBlocked = true;
        // The single-shot runs once exec has started the dialog's loop, so the keys arrive while
        // the dialog is modal. The lambda ends by cancelling the dialog, which lets exec return.
        // Every early return leaves the flags at their failing defaults.
        QTimer::singleShot(0, [&] {
            QWidget* field = dialog.Edit(1);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_F1);
            dialogTopic = s.Window() ? s.Window()->CurrentTopic() : QUrl();
            if (!s.Window()) return;
            // Both windows take the user's input while the dialog waits for its answer.
            helpModal = s.Window()->isModal();
            // Processing pending events first lets any WindowBlocked events reach the recorder
            // before Blocked reads them.
            QCoreApplication::processEvents();
            helpBlocked = Blocked(s.Window());
            dialogBlocked = Blocked(&dialog);
            // Clicking Home while the dialog waits shows that the help window still takes input.
            // Home leads to the contents page.
            QTest::mouseClick(s.Window()->HomeButton, Qt::LeftButton);
            afterClick = s.Window()->CurrentTopic();
            // Hidden before the second F1, so the OK button's topic comes from showing the window
            // again.
            s.Window()->hide();
            dialog.OKBtn1->setFocus();
            QTest::keyClick(dialog.OKBtn1, Qt::Key_F1);
            okTopic = s.Window() ? s.Window()->CurrentTopic() : QUrl();
            if (s.Window()) s.Window()->hide();
            dialog.CancelBtn1->click();
        });
        QVERIFY(dialog.PrepareShow(true));
        dialog.exec();
        qApp->removeEventFilter(&filter);
        // The dialog's first edit field maps to 271 and its OK button to 301. The help window is
        // neither modal nor blocked, and it does not block the dialog.
        QCOMPARE(dialogTopic, s.Viewer.TopicOfContext(271));
        QCOMPARE(okTopic, s.Viewer.TopicOfContext(301));
        QVERIFY(!helpModal);
        QVERIFY(!helpBlocked);
        QVERIFY(!dialogBlocked);
        QCOMPARE(afterClick, s.Viewer.ContentsPage());
    }

    void TheButtonsTopicSaysSluitAsksBeforeSaving() {
        Setup s;
        s.Viewer.ShowContents();
        s.Window()->hide();
        // The page is read by its full help-namespace URL. It must hold the quoted save question
        // and must not hold the other phrase.
        const QString page = s.PageText(QUrl("qthelp://nl.tolvex.help/tolvex/knoppen.html"));
        QVERIFY(page.contains("Bestand bewaren ?"));
        QVERIFY(!page.contains("bewaar en sluit"));
    }

    void F1InAMenuAsksForTheItem() {
        Setup s;
        HelpKeyFilter filter(s.Viewer);
        qApp->installEventFilter(&filter);
        QMenu menu;
        menu.setProperty("helpContext", 220);
        QAction* open = menu.addAction("&Open");
        open->setProperty("helpContext", 222);
        // F1 with no active action gives the menu's own number, 220. Once Open is active, F1 gives
        // the item's number, 222.
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::keyClick(&menu, Qt::Key_F1);
        QCOMPARE(s.Window()->CurrentTopic(), s.Viewer.TopicOfContext(220));
        menu.setActiveAction(open);
        QTest::keyClick(&menu, Qt::Key_F1);
        QCOMPARE(s.Window()->CurrentTopic(), s.Viewer.TopicOfContext(222));
        menu.hide();
        qApp->removeEventFilter(&filter);
    }

    void MessageWindowHelpOpensHelpWithoutClosing() {
        Setup s;
        bool stillOpen = false, helpShown = false;
        // This runs inside BerichtDlg's modal loop. Buttons[12] is the one that opens help without
        // closing the window, and Buttons[4] closes it with result 1, as the checks below expect.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TBerichtForm*>(QApplication::activeModalWidget());
            if (!form) return;
            form->Buttons[12]->click();
            stillOpen = form->isVisible();
            helpShown = s.Window() && s.Window()->isVisible();
            if (s.Window()) s.Window()->hide();
            form->Buttons[4]->click();
        });
        // The viewer is passed so that the help button has a target. As checked below, help opens
        // on the contents page.
        int result = BerichtDlg("Bericht", 2, BtnOK | BtnHelp, 0, &s.Viewer);
        QVERIFY(stillOpen);
        QVERIFY(helpShown);
        QCOMPARE(s.Window()->CurrentTopic(), s.Viewer.ContentsPage());
        QCOMPARE(result, 1);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
