/*
 * These tests print through the program's Qt printer canvas to its last printer, "PDF-bestand",
 * and read the files back with the external pdftotext tool. They cover a report printed straight
 * through PrintReportCommand, the member list from the main window's menu, the print preview's
 * print button, and the scaling of margins and fonts at the PDF printer's resolution. Every test
 * chooses the PDF printer by setting PrntInstel to the index of the last printer. Answers to the
 * confirmation question and to the file chooser are queued before the action that asks for them.
 * The preview is reached from a zero-delay timer, which runs inside the preview's own event
 * processing.
 */
#include "../core/report_test_store.h"
#include "app/common/print_dialogs.h"
#include "app/common/qt_print_canvas.h"
#include "app/common/qt_print_preview.h"
#include "app/members/member_grid.h"
#include "app/reports/results_form.h"
#include "app/shell/main_window.h"
#include "app/shell/start_up.h"
#include "core/config/config_file.h"
#include "core/config/print_job.h"
#include "core/config/print_options.h"
#include "core/reports/report_print.h"
#include "file_test_support.h"
#include "scripted_ports.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

// The text of a PDF file as poppler reads it, pages separated by form feeds.
QString PdfText(const std::string& fileName) {
    // Runs pdftotext with -layout, which keeps columns side by side so the \s+ patterns below can
    // match, and writes to "-", standard output. It waits up to 60 seconds. A timeout, a missing
    // tool or a non-zero exit code all give an empty string, which callers reject with QVERIFY2.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", QString::fromStdString(fileName), "-"});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// pdftotext ends each page with a form feed, so trailing ones are trimmed before counting. For
// example, "a\fb\f\n" trims to "a\fb", which has one form feed and so 2 pages. Empty text counts
// as 1 page.
int PdfPages(const QString& text) {
    QString trimmed = text;
    while (trimmed.endsWith('\f') || trimmed.endsWith('\n')) trimmed.chop(1);
    return static_cast<int>(trimmed.count('\f')) + 1;
}

// The windows' ports on the program's own Qt printer, with the PDF file and preview dialogs.
struct PdfPrinterPorts {
    TestPorts Fakes;
    ScriptedChooser Chooser;
    // Canvas is declared after Printer because it is built from it. The same holds for Ports,
    // which needs the fakes and the chooser.
    QPrinter Printer{QPrinter::HighResolution};
    QtPrintCanvas Canvas{Printer};
    NoHelp Help;
    PrintDialogs Dialogs;
    WindowPorts Ports{Fakes.Messages, Fakes.Pump, Fakes.Bell, Fakes.Time, Chooser, Canvas, Help};

    // Dialogs is initialised from Canvas and Chooser, which are declared earlier and so already
    // exist. Ports is declared after Dialogs but gets its printing dialogs only in the body, once
    // both exist.
    explicit PdfPrinterPorts(const std::string& memberFileName)
        : Dialogs(Canvas, Chooser, memberFileName) {
        Ports.Printing = &Dialogs;
    }
};

// A member as the member dialog adds him, numbered on from 20.
void AddMember(AppState& state, const char* first, const char* last, const char* group,
               const char* code) {
    // ClubNo is 20 plus the current count, so the first three members are numbered 20, 21 and 22.
    // The count and the data-present flag are kept in step with the list by hand.
    TLedenObj obj;
    obj.LidRecord.ClubNo = static_cast<int16_t>(20 + state.Members.MemberCount);
    obj.LidRecord.Voornaam = first;
    obj.LidRecord.AchterNaam = last;
    obj.LidRecord.Groep = group;
    obj.LidRecord.StatCode = code;
    state.Members.MemberList.push_back(obj);
    ++state.Members.MemberCount;
    state.Members.MemberDataPresent = true;
}

// The main window on the PDF printer, shown by the test.
struct MainWindowOnPdf {
    // Pdf is declared before Window, so it is constructed first, and Window receives ports that
    // already exist.
    explicit MainWindowOnPdf(AppState& state)
        : Pdf(state.Members.MemberFileName)
        , Window(state, Pdf.Ports) {
        // The window is shown here so the tests can wait for it with qWaitForWindowExposed.
        Window.show();
    }
    PdfPrinterPorts Pdf;
    TTolvex12 Window;
};

} // namespace

class PrintToPdfTest : public QObject {
    Q_OBJECT

private slots:
    void APairScheduleOnThreeLandscapePagesReadsBackFromThePdf() {
        ScratchFolder folder;
        HandStore s;
        FillClubSchedule(s);
        AppState& state = *s.State;
        DefaultConfig(state.Common, state.Configuration);
        state.Configuration.Config.CfgRec.ClubNaam = "TC Oost";
        // The landscape preference is OR-ed into Preferent and checked on the printer after
        // printing. With 14 lines per page the pair schedule takes three pages.
        state.Configuration.PrnCfg.Preferent |= PrefLiggend;
        state.Configuration.PrnCfg.LinespPage = 14;

        QPrinter printer(QPrinter::HighResolution);
        QtPrintCanvas canvas(printer);
        // "PDF-bestand" is the last printer of the list, also on a system without printers.
        std::vector<std::string> printers = canvas.Printers();
        QCOMPARE(printers.back(), std::string("PDF-bestand"));
        // The index of "PDF-bestand" as the last entry of the list.
        state.Configuration.PrnCfg.PrntInstel = static_cast<int32_t>(printers.size()) - 1;
        ScriptedChooser chooser;
        chooser.SaveAnswers = {folder.Path("paren")};

        const std::optional<ReportPrintout> report = s.Printout(ReportPairSchedule);
        QVERIFY(report);
        ReportPrintFields fields;
        // This is the answer to the "Afdrukken op printer" question, and without it nothing is
        // printed.
        s.Messages.Answer(ResultYes);
        // The chooser's answer "paren" has no extension, yet the file read back is paren.pdf, so
        // the .pdf suffix is added on the way.
        QVERIFY(PrintReportCommand(
            state.Common, state.Configuration, s.Messages, canvas, *report, fields,
            [&] { return ChoosePdfFile(canvas, chooser, state.Members.MemberFileName); }));
        QCOMPARE(s.Messages.Texts(),
                 std::vector<std::string>{"Afdrukken op printer: \rPDF-bestand"});
        QCOMPARE(chooser.Requests.back().Filter, std::string("PDF-bestanden (*.pdf)"));
        QVERIFY(printer.pageLayout().orientation() == QPageLayout::Landscape);

        QString text = PdfText(folder.Path("paren.pdf"));
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        QCOMPARE(PdfPages(text), 3);
        QStringList pages = text.split('\f');
        QVERIFY(pages[0].contains("TC Oost"));
        QVERIFY(pages[0].contains("PAREN INDELING"));
        QVERIFY(pages[0].contains(QRegularExpression("ronde\\s+Voornaam\\s+Achternaam\\s+tegen")));
        QVERIFY(pages[0].contains(QRegularExpression("Jan\\s+Smit\\s+Kees\\s+de Vries")));
        QVERIFY(pages[0].contains("-1-"));
        // The title block only appears on page 1, while every page carries its page number as -n-.
        QVERIFY(!pages[1].contains("PAREN INDELING")); // no title block on later pages
        QVERIFY(pages[1].contains("-2-"));
        QVERIFY(pages[2].contains("-3-"));
        QVERIFY(pages[2].contains("Ria"));
    }

    void TheMemberListPrintsFromTheMainWindowToAPdf() {
        ScratchFolder folder;
        AppState state;
        DefaultConfig(state.Common, state.Configuration);
        state.Configuration.Config.CfgRec.Grpn[0] = "h";
        state.Configuration.Config.CfgRec.Grpn[1] = "d";
        AddMember(state, "Jan", "Smit", "h", "-");
        AddMember(state, "Els", "Bos", "d", "-");
        AddMember(state, "Piet", "Jong", "h", "-");
        MainWindowOnPdf main(state);
        TestPorts& fakes = main.Pdf.Fakes;
        ScriptedChooser& chooser = main.Pdf.Chooser;
        QtPrintCanvas& canvas = main.Pdf.Canvas;
        TTolvex12& window = main.Window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.OpenLedenInput();
        // The file name is set after the window exists, just as opening club.tvs would set it. The
        // PDF header and the chooser's folder are then expected to follow it.
        state.Members.MemberFileName = folder.Path("club.tvs"); // as after opening that file

        // No printer chosen yet: refused.
        window.findChild<QAction*>("Print1")->trigger();
        QCOMPARE(fakes.Messages.Texts(), std::vector<std::string>{"Geen Printer aanwezig"});

        fakes.Messages.Clear();
        state.Configuration.PrnCfg.PrntInstel = static_cast<int32_t>(canvas.Printers().size()) - 1;
        fakes.Messages.Answer(ResultYes);
        chooser.SaveAnswers = {folder.Path("leden.pdf")};
        window.findChild<QAction*>("Print1")->trigger();
        QCOMPARE(fakes.Messages.Texts(),
                 std::vector<std::string>{"Afdrukken op printer: \rPDF-bestand"});
        QString text = PdfText(folder.Path("leden.pdf"));
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        QCOMPARE(PdfPages(text), 1);
        QVERIFY(text.contains("Tennis Tolvex"));
        QVERIFY2(text.contains("club.tvs"), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression("Nr\\.\\s+\\|\\s*Voornaam\\s+\\|\\s*Achternaam")));
        QVERIFY(text.contains(QRegularExpression("Piet\\s+\\|\\s*Jong")));
        // The PDF file is asked in the member file's folder, the first time and every time.
        QCOMPARE(chooser.Requests.back().InitialName, folder.Path("*.pdf"));
        fakes.Messages.Answer(ResultYes);
        chooser.SaveAnswers = {folder.Path("tweede.pdf")};
        window.findChild<QAction*>("Print1")->trigger();
        QCOMPARE(chooser.Requests.back().InitialName, folder.Path("*.pdf"));
        // After printing, the stored left margin equals three character widths of the printer.
        QCOMPARE(int(state.Configuration.PrnCfg.LeftMarge), 3 * state.Common.Printer.PrnCharWidth);

        // The preview lays out the same pages; it is closed as soon as it shows.
        bool previewShown = false;
        // The preview's own event loop runs the timer. Closing the preview there lets the trigger
        // return and the check follow.
        QTimer::singleShot(0, [&] {
            QWidget* preview = OpenPrintPreview();
            previewShown = preview && preview->isVisible();
            if (preview) preview->close();
        });
        window.findChild<QAction*>("PrintPreview1")->trigger();
        QVERIFY(previewShown);
    }

    void ThePreviewKeepsTheSettingsAndPrintsOnlyThroughThePrintCommand() {
        ScratchFolder folder;
        AppState state;
        DefaultConfig(state.Common, state.Configuration);
        AddMember(state, "Jan", "Smit", "h", "");
        MainWindowOnPdf main(state);
        TestPorts& fakes = main.Pdf.Fakes;
        ScriptedChooser& chooser = main.Pdf.Chooser;
        QtPrintCanvas& canvas = main.Pdf.Canvas;
        TTolvex12& window = main.Window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.OpenLedenInput();
        const TPrnCFGRec before = state.Configuration.PrnCfg;

        // Presses the preview's print button as soon as the preview shows.
        auto pressPrintInPreview = [] {
            QTimer::singleShot(0, [] {
                QWidget* preview = OpenPrintPreview();
                QVERIFY(preview);
                auto* print = preview->findChild<QAction*>("PreviewPrintAction");
                QVERIFY(print);
                QVERIFY(print->isVisible());
                // The paper is the print options' business: no page set-up, no orientation.
                for (const char* text : {"Page setup", "Portrait", "Landscape"})
                    for (QAction* action : preview->findChildren<QAction*>())
                        if (action->text() ==
                            QCoreApplication::translate("QPrintPreviewDialog", text))
                            QVERIFY(!action->isVisible());
                print->trigger();
                // The preview is closed if it is still open after printing, so the trigger
                // returns.
                if (OpenPrintPreview()) OpenPrintPreview()->close();
            });
        };

        // No printer chosen: the preview's print button is refused like "&Print".
        pressPrintInPreview();
        window.findChild<QAction*>("PrintPreview1")->trigger();
        QCOMPARE(fakes.Messages.Texts(), std::vector<std::string>{"Geen Printer aanwezig"});
        // A byte-for-byte comparison shows that the refused preview left the print settings
        // untouched.
        QVERIFY(std::memcmp(&state.Configuration.PrnCfg, &before, sizeof before) == 0);

        // The PDF printer chosen: the same question as "&Print"; "&Nee" prints nothing.
        fakes.Messages.Clear();
        state.Configuration.PrnCfg.PrntInstel = static_cast<int32_t>(canvas.Printers().size()) - 1;
        // This snapshot is taken after the printer is chosen and is the baseline for the "&Nee"
        // case.
        const TPrnCFGRec chosen = state.Configuration.PrnCfg;
        fakes.Messages.Answer(ResultNo);
        pressPrintInPreview();
        window.findChild<QAction*>("PrintPreview1")->trigger();
        QCOMPARE(fakes.Messages.Texts(),
                 std::vector<std::string>{"Afdrukken op printer: \rPDF-bestand"});
        // The "&Nee" answer stops before the file chooser, so no request was recorded.
        QVERIFY(chooser.Requests.empty()); // no file asked, nothing printed
        // The preview laid the list out with its own margin, but the settings that are saved
        // stay as they were.
        QVERIFY(std::memcmp(&state.Configuration.PrnCfg, &chosen, sizeof chosen) == 0);

        // "&Ja": printed through the command, to the file it asks for.
        fakes.Messages.Clear();
        fakes.Messages.Answer(ResultYes);
        chooser.SaveAnswers = {folder.Path("leden.pdf")};
        pressPrintInPreview();
        window.findChild<QAction*>("PrintPreview1")->trigger();
        QCOMPARE(fakes.Messages.Texts(),
                 std::vector<std::string>{"Afdrukken op printer: \rPDF-bestand"});
        QVERIFY(PdfText(folder.Path("leden.pdf")).contains("Smit"));
    }

    void TheReportPreviewPrintsThroughPrintAndKeepsTheLineHeight() {
        HandStore s;
        FillClubSchedule(s);
        AppState& state = *s.State;
        DefaultConfig(state.Common, state.Configuration);
        // A line height of 50 set in the settings must survive laying out the preview.
        state.Configuration.PrnCfg.LineHeight = 50; // the printer's own line height differs
        PdfPrinterPorts pdf(state.Members.MemberFileName);
        TestPorts& fakes = pdf.Fakes;
        ScriptedChooser& chooser = pdf.Chooser;
        state.Configuration.PrnCfg.PrntInstel =
            static_cast<int32_t>(pdf.Canvas.Printers().size()) - 1;
        // Output menu items are enabled so "PaarSchema" can open the results form with the pair
        // schedule.
        ProgramWindows windows = CreateWindows(state, pdf.Ports);
        windows.Main->show();
        windows.Main->EnableUitVoerItems(true);
        windows.Main->findChild<QAction*>("PaarSchema")->trigger();
        TResultsForm* form = windows.ResultsForm.get();
        QVERIFY(form->isVisible());
        const TPrnCFGRec before = state.Configuration.PrnCfg;

        bool laidOut = false;
        QTimer::singleShot(0, [&] {
            QWidget* preview = OpenPrintPreview();
            QVERIFY(preview);
            // The printer's line height is non-zero while the preview shows, which proves the
            // preview laid the report out on the printer.
            laidOut = state.Common.Printer.PrnLineHeight != 0;
            preview->findChild<QAction*>("PreviewPrintAction")->trigger();
        });
        fakes.Messages.Answer(ResultNo);
        form->PreviewBtn->click();
        QVERIFY(laidOut);
        QCOMPARE(fakes.Messages.Texts(),
                 std::vector<std::string>{"Afdrukken op printer: \rPDF-bestand"});
        QVERIFY(chooser.Requests.empty());
        // The saved line height stays 50, and the whole settings record is compared byte for byte.
        QCOMPARE(int(state.Configuration.PrnCfg.LineHeight), 50);
        QVERIFY(std::memcmp(&state.Configuration.PrnCfg, &before, sizeof before) == 0);
    }

    void APdfFileCountsAMarginOfTheDefaultPixelsAsAboutACentimetre() {
        AppState state;
        DefaultConfig(state.Common, state.Configuration);
        TestPorts fakes;
        QPrinter printer(QPrinter::HighResolution);
        QtPrintCanvas canvas(printer);
        state.Configuration.PrnCfg.PrntInstel = static_cast<int32_t>(canvas.Printers().size()) - 1;
        // Choosing the PDF printer for a job shows no message.
        SelectPrinterForJob(state.Common, state.Configuration, fakes.Messages, canvas);
        QVERIFY(fakes.Messages.Shown.empty());
        // The HighResolution PDF printer reports 300 dpi, the basis for the conversions below.
        QCOMPARE(printer.resolution(), 300);
        // The default left margin, converted with the printer's pixels per centimetre, must come
        // to 9 to 11 millimetres.
        const int mm = PixelsToMillimetres(state.Configuration.PrnCfg.LeftMarge,
                                           state.Common.Printer.PrnPixPerCm);
        QVERIFY2(mm >= 9 && mm <= 11, qPrintable(QString::number(mm)));
        // The font keeps its size in points: 10 points at 300 dpi.
        QCOMPARE(std::abs(canvas.FontHeight()), 10 * 300 / 72);
    }
};

QTEST_MAIN(PrintToPdfTest)
#include "print_to_pdf_test.moc"
