// tolvex-cli: the core without windows, for scripts and checks.
//   tolvex-cli dump FILE.tvs|FILE.tve
//   tolvex-cli schedule SETUP.json [--literal] [--max-candidates N] [--fit-courts]
//   tolvex-cli report SETUP.json --kind K [--summary] [--export FILE]
//   tolvex-cli import SHEET --out CLUB.tvs [--into EXISTING.tvs]
//   tolvex-cli export-members CLUB.tvs --out SHEET.csv|SHEET.xlsx
// "--help", alone or after a command, prints the usage on standard output; a wrong call prints
// it on standard error and fails.

#include "cli_commands.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* DumpUsage = "gebruik: tolvex-cli dump BESTAND.tvs|AVOND.tve\n";
constexpr const char* ReportUsage =
    "gebruik: tolvex-cli report OPZET.json|AVOND.tve --kind 1..5 [--summary] [--export BESTAND]\n"
    "  Berekent het schema van de opzet en schrijft de regels van overzicht 1..5; bij een\n"
    "  avondbestand (of de uitvoer van \"schedule\") de overzichten van die avond.\n";
constexpr const char* Usage =
    "gebruik: tolvex-cli dump BESTAND.tvs|AVOND.tve\n"
    "         tolvex-cli schedule OPZET.json [--literal] [--max-candidates N] [--fit-courts]\n"
    "                    [--played EERDER --from-round K] [--save-evening AVOND.tve]\n"
    "         tolvex-cli report OPZET.json|AVOND.tve --kind 1..5 [--summary] [--export BESTAND]\n"
    "         tolvex-cli import WERKBLAD --out CLUB.tvs [--into BESTAAND.tvs]\n"
    "         tolvex-cli export-members CLUB.tvs --out WERKBLAD.csv|WERKBLAD.xlsx\n"
    "         tolvex-cli [OPDRACHT] --help\n";
constexpr const char* ImportUsage =
    "gebruik: tolvex-cli import WERKBLAD --out CLUB.tvs [--into BESTAAND.tvs]\n"
    "  Leest de leden uit een CSV-bestand of Excel-werkmap (.xlsx) en schrijft een ledenbestand\n"
    "  met zijn configuratie; met --into worden ze samengevoegd met een bestaande lijst (zelfde\n"
    "  clubnummer: bijgewerkt, andere: achteraan toegevoegd). Het verslag (JSON) noemt elke\n"
    "  overgeslagen rij en elk ingekort of vervangen veld.\n";
constexpr const char* ExportMembersUsage =
    "gebruik: tolvex-cli export-members CLUB.tvs --out WERKBLAD.csv|WERKBLAD.xlsx\n"
    "  Schrijft de ledenlijst als CSV (UTF-8, puntkomma's) of als Excel-werkmap.\n";

bool AsksForHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

} // namespace

int main(int argc, char** argv) {
    std::string_view command = argc >= 2 ? argv[1] : "";
    bool help = argc >= 3 && AsksForHelp(argv[2]);
    if (command == "dump") {
        if (help) return std::fputs(DumpUsage, stdout) < 0;
        return RunDumpCommand(argc - 1, argv + 1);
    }
    // The schedule command answers --help itself, with its options explained.
    if (command == "schedule") return RunScheduleCommand(argc - 1, argv + 1);
    if (command == "report") {
        if (help) return std::fputs(ReportUsage, stdout) < 0;
        return RunReportCommand(argc - 1, argv + 1);
    }
    if (command == "import") {
        if (help) return std::fputs(ImportUsage, stdout) < 0;
        return RunImportCommand(argc - 1, argv + 1);
    }
    if (command == "export-members") {
        if (help) return std::fputs(ExportMembersUsage, stdout) < 0;
        return RunExportMembersCommand(argc - 1, argv + 1);
    }
    if (AsksForHelp(command) && argc == 2) return std::fputs(Usage, stdout) < 0;
    std::fputs(Usage, stderr);
    return 1;
}
