// tolvex-cli import SHEET --out CLUB.tvs [--into EXISTING.tvs]: the members of a spreadsheet
// into a member file (with its configuration), and a JSON report of what happened to each row.
// tolvex-cli export-members CLUB.tvs --out SHEET.csv|SHEET.xlsx: the member list as a sheet.
// Both fail with a Dutch message on standard error and write nothing when they cannot do the
// whole job.

#include "cli_commands.h"

#include "core/common/file_error.h"
#include "core/common/windows1252.h"
#include "core/config/config_file.h"
#include "core/members/member_export.h"
#include "core/members/member_file.h"
#include "core/members/member_import_steps.h"
#include "headless/headless_ports.h"
#include "state/app_state.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

using json = nlohmann::ordered_json;

// These are the short usage lines for a wrong call. main prints the longer texts when --help is
// given, before these commands run.
constexpr const char* ImportUsage =
    "gebruik: tolvex-cli import WERKBLAD --out CLUB.tvs [--into BESTAAND.tvs]\n";
constexpr const char* ExportUsage =
    "gebruik: tolvex-cli export-members CLUB.tvs --out WERKBLAD.csv|WERKBLAD.xlsx\n";

// Prints the text on standard error and returns exit status 1, so a caller can return Fail(...) in
// one step. An empty text prints an empty line.
int Fail(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return 1;
}

// The messages a step showed, as one text for standard error.
std::string ShownTexts(const RecordingMessenger& messenger) {
    // The texts are joined by newlines, with none before the first. With no messages the result is
    // empty.
    std::string text;
    for (const RecordedMessage& m : messenger.Shown)
        text += (text.empty() ? "" : "\n") + Windows1252ToUtf8(m.Text);
    return text;
}

// Opens a member file with its configuration; the messages of a failed load go to stderr.
bool OpenList(AppState& state, RecordingMessenger& messenger, const std::string& fileName) {
    HeadlessConfigHost host(state, messenger);
    HeadlessFileView view;
    OpenOutcome outcome = OpenNamedMemberFile(state.Common, state.Configuration, state.Members,
                                              messenger, host, view, fileName);
    if (!outcome.Loaded) Fail(ShownTexts(messenger));
    return outcome.Loaded;
}

// Builds the import report. It lists each mapped column's header cell with the member field it was
// given, and sorts the plan's problems by kind into four arrays of row, optional field and reason.
// It adds the sheet's format, with separator and encoding only for CSV, and the counts from the
// commit.
json ReportJson(const SheetImport& sheet, const ImportPlan& plan, const ImportCounts& counts) {
    json columns = json::array();
    // Mapping runs in step with the header row's cells, so column i is named by header.Cells[i].
    const SheetRow& header = sheet.Table.Rows[sheet.Layout.HeaderIndex];
    for (std::size_t i = 0; i < sheet.Layout.Mapping.size(); ++i)
        columns.push_back(
            {{"name", header.Cells[i]}, {"field", MemberColumnCaption(sheet.Layout.Mapping[i])}});
    json skipped = json::array(), cut = json::array(), replaced = json::array(),
         notices = json::array();
    for (const ImportProblem& p : plan.Problems) {
        json entry = {{"row", p.Row}};
        if (!p.Field.empty()) entry["field"] = p.Field;
        entry["reason"] = p.Text;
        switch (p.Kind) {
        case ImportProblemKind::Overgeslagen:
            skipped.push_back(entry);
            break;
        case ImportProblemKind::Ingekort:
            cut.push_back(entry);
            break;
        case ImportProblemKind::Vervangen:
            replaced.push_back(entry);
            break;
        case ImportProblemKind::Opmerking:
            notices.push_back(entry);
            break;
        }
    }
    const SheetSource& source = sheet.Table.Source;
    json format = {{"format", source.Format}};
    if (source.Format == "csv") {
        format["separator"] = source.Separator;
        format["encoding"] = source.Encoding;
    }
    return {{"sheet", format},
            {"header_row", header.Number},
            {"columns", columns},
            {"rows_read", plan.RowsRead},
            {"added", counts.Added},
            {"updated", counts.Updated},
            {"members", counts.Total},
            {"skipped", skipped},
            {"cut", cut},
            {"replaced", replaced},
            {"notices", notices}};
}

struct ImportArgs {
    std::string Sheet;
    std::string Out;
    std::optional<std::string> Into;
};

// argv[0] is the command name, so parsing starts at 1. "--out" and "--into" take the next
// argument, and a repeat overwrites the earlier value. The first word not starting with "--" is
// the sheet. A second such word, an unknown option or an option without a value makes the call
// wrong. For example, "import a.csv --out b.tvs" gives Sheet "a.csv", Out "b.tvs" and no Into.
std::optional<ImportArgs> ParseImportArgs(int argc, char** argv) {
    ImportArgs args;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if ((arg == "--out" || arg == "--into") && i + 1 < argc) {
            (arg == "--out" ? args.Out : args.Into.emplace()) = argv[++i];
        } else if (!arg.starts_with("--") && args.Sheet.empty()) {
            args.Sheet = arg;
        } else {
            return std::nullopt;
        }
    }
    if (args.Sheet.empty() || args.Out.empty()) return std::nullopt;
    return args;
}

} // namespace

int RunImportCommand(int argc, char** argv) {
    std::optional<ImportArgs> args = ParseImportArgs(argc, argv);
    if (!args) return Fail(ImportUsage);
    AppState state;
    RecordingMessenger messenger;
    // With --into, the existing list and its configuration are loaded first. A failed load has
    // already printed its messages.
    if (args->Into && !OpenList(state, messenger, *args->Into)) return 1;
    try {
        SheetImport sheet = OpenSheetForImport(args->Sheet);
        ImportMode mode = args->Into ? ImportMode::Samenvoegen : ImportMode::NieuweLijst;
        // A merge plans against the loaded list's configuration record, and a new list against a
        // fresh record. PlanImport sees the existing members only when merging.
        TCfgRec cfg = args->Into ? state.Configuration.Config.CfgRec : NewImportConfigRecord();
        ImportPlan plan =
            PlanImport(sheet.Table, sheet.Layout, cfg, args->Into ? &state.Members : nullptr);
        ImportCounts counts;
        // Messages from the successful load are dropped here, so a failure text carries only the
        // import's own messages.
        messenger.Shown.clear();
        if (!CommitImport(plan, mode, state.Common, state.Configuration, state.Members, messenger,
                          &counts))
            return Fail(ShownTexts(messenger));
        // Written the way "&Bewaren" writes: unique club numbers, safe write, backup of an
        // existing file, then the configuration beside it.
        state.Members.MemberFileName = args->Out;
        HeadlessFileView view;
        // The list is saved under --out because MemberFileName was set just before. The
        // configuration is then written beside it.
        if (!SaveLidData({messenger, state.Common.ErrorCode}, state.Members, view, false))
            return Fail(ShownTexts(messenger));
        SaveConfig(state.Common, state.Configuration, messenger, args->Out);
        // Invalid UTF-8 in header cells or reasons taken from the sheet is replaced instead of
        // making the dump throw.
        std::cout
            << ReportJson(sheet, plan, counts).dump(2, ' ', false, json::error_handler_t::replace)
            << '\n';
        return 0;
    } catch (const SheetError& e) {
        return Fail(e.what());
    } catch (const FileError& e) {
        return Fail("Bestand " + e.FileName +
                    " kan niet worden gelezen of geschreven: " + e.Reason);
    }
}

int RunExportMembersCommand(int argc, char** argv) {
    // argv[0] is the command, so the only accepted form is exactly CLUB.tvs --out SHEET.
    if (argc != 4 || std::strcmp(argv[2], "--out") != 0) return Fail(ExportUsage);
    AppState state;
    RecordingMessenger messenger;
    if (!OpenList(state, messenger, argv[1])) return 1;
    try {
        ExportMembers(state.Members, argv[3]);
    } catch (const FileError& e) {
        return Fail("Bestand " + e.FileName + " kan niet worden geschreven: " + e.Reason);
    }
    json result = {{"members", state.Members.MemberCount}, {"out", argv[3]}};
    std::cout << result.dump(2) << '\n';
    return 0;
}
