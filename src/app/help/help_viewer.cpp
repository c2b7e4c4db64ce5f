/*
 * Serves the program's help requests through Qt's help engine, made on demand. SetHelpFile turns a
 * bare name into a path and drops any engine and window made for an earlier file. Ready builds
 * both on the first request that can be served, and requests then show a topic, the contents, or,
 * when the engine proved unusable, a notice naming the file.
 */
#include "app/help/help_viewer.h"

#include "app/help/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpLink>

namespace {

// Where the pages live inside the compiled help file (namespace and folder of the help project).
constexpr const char* TopicRoot = "qthelp://nl.tolvex.help/tolvex/";

// The file name is HTML-escaped, so a path containing < or & shows literally in the notice.
QString NoticePage(const QString& helpFile) {
    return QStringLiteral("<h2>Help niet beschikbaar</h2><p>Het Help bestand <b>%1</b> is niet "
                          "gevonden of kan niet worden gelezen.</p><p>Installeer het programma "
                          "opnieuw, dan staat het Help bestand weer op zijn plaats.</p>")
        .arg(helpFile.toHtmlEscaped());
}

} // namespace

TQelHtmlHelpViewer::TQelHtmlHelpViewer(const QString& helpFile) {
    SetHelpFile(helpFile);
}

TQelHtmlHelpViewer::~TQelHtmlHelpViewer() {
    // The window holds the engine's widgets: it goes first.
    FWindow.reset();
    FEngine.reset();
}

void TQelHtmlHelpViewer::SetHelpFile(const QString& helpFile) {
    QString name = helpFile;
    // Only a bare name is located; a name with a folder part is kept as given. Without a
    // QCoreApplication there is no program folder to search.
    if (QFileInfo(name).fileName() == name && QCoreApplication::instance())
        name = LocateHelpFile(QCoreApplication::applicationDirPath(), name);
    // The same file keeps its engine and window.
    if (name == FHelpFile) return;
    FWindow.reset();
    FEngine.reset();
    FEngineUsable = false;
    FHelpFile = name;
}

QString TQelHtmlHelpViewer::LocateHelpFile(const QString& programDir, const QString& name) {
    const QDir program(programDir);
    const QString beside = program.filePath(name);
    if (QFileInfo::exists(beside)) return beside;
    return QDir::cleanPath(program.filePath(QString::fromLatin1(SharedDataFolder) + "/" + name));
}

// Checks only the last suffix, in any case: "help.QHC" is served, while "help.qch" and a name
// without a dot are not.
bool TQelHtmlHelpViewer::ServesHelpFile(const QString& helpFile) {
    int dot = helpFile.lastIndexOf(u'.');
    return dot >= 0 && helpFile.mid(dot).compare(QLatin1String(".qhc"), Qt::CaseInsensitive) == 0;
}

bool TQelHtmlHelpViewer::Ready() {
    if (!ServesHelpFile(FHelpFile)) return false;
    // FWindow is only ever made together with FEngine, so having it means both exist.
    if (FWindow) return true;
    FEngine = std::make_unique<QHelpEngine>(FHelpFile);
    // The installed collection may lie in a folder the user cannot write to.
    FEngine->setReadOnly(true);
    // An unusable engine still gets a window, so requests can show the notice instead of nothing.
    FEngineUsable = QFileInfo::exists(FHelpFile) && FEngine->setupData() &&
                    !FEngine->registeredDocumentations().isEmpty();
    FWindow = std::make_unique<HelpWindow>(FEngine.get(), ContentsPage());
    return true;
}

QUrl TQelHtmlHelpViewer::ContentsPage() const {
    return QUrl(QString::fromLatin1(TopicRoot) + "index.html");
}

QUrl TQelHtmlHelpViewer::HelpOnHelpPage() const {
    return QUrl(QString::fromLatin1(TopicRoot) + "help_gebruik.html");
}

// Numbers of 0 or below get no lookup. When several links share the keyword, the first one is
// used.
QUrl TQelHtmlHelpViewer::TopicOfContext(int helpContext) {
    if (helpContext <= 0 || !Ready() || !FEngineUsable) return {};
    QList<QHelpLink> links =
        FEngine->documentsForIdentifier(QStringLiteral("ctx-%1").arg(helpContext));
    return links.isEmpty() ? QUrl() : links.first().url;
}

void TQelHtmlHelpViewer::ShowContext(int helpContext) {
    // An empty topic, whether from a missing keyword or an unusable engine, falls back to
    // ShowContents, which shows the notice in the unusable case.
    if (!Ready()) return;
    QUrl topic = TopicOfContext(helpContext);
    if (topic.isEmpty())
        ShowContents();
    else
        FWindow->ShowTopic(topic);
}

void TQelHtmlHelpViewer::ShowContents() {
    if (!Ready()) return;
    if (FEngineUsable)
        FWindow->ShowContents();
    else
        FWindow->ShowNotice(NoticePage(FHelpFile));
}

void TQelHtmlHelpViewer::ShowHelpOnHelp() {
    if (!Ready()) return;
    if (FEngineUsable)
        FWindow->ShowTopic(HelpOnHelpPage());
    else
        FWindow->ShowNotice(NoticePage(FHelpFile));
}

// Hides the window without destroying it, so the next request reuses it.
void TQelHtmlHelpViewer::CloseAll() {
    if (FWindow) FWindow->hide();
}
