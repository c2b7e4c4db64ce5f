/*
 * Turns a member list and its configuration into a recovery copy and back, and keeps one copy for
 * each process on disk in step with changes that are not saved. UnsavedKey runs the records
 * through the grid's commit in both views, so only real changes count. MemberRecovery compares
 * that key with the settled one and writes or removes the copy. At start-up OfferRecoveryCopies
 * reads the copies of programs that are no longer running and asks about each one.
 * RestoreRecoveryCopy then loads the configuration before the members and puts both back when the
 * members fail to load.
 */
#include "core/members/member_recovery.h"

#include "core/common/file_error.h"
#include "core/common/file_error_report.h"
#include "core/common/file_names.h"
#include "core/common/file_reader.h"
#include "core/common/safe_file_writer.h"
#include "core/common/typed_text.h"
#include "core/config/config_file.h"
#include "core/members/member_file.h"

#include <cerrno>
#include <charconv>
#include <signal.h>
#include <sys/types.h>

namespace {

// The line every copy starts with; ParseRecoveryCopy refuses any other start.
constexpr std::string_view Heading = "Tolvex herstelkopie 1\n";
constexpr std::string_view CopyPrefix = "herstel-";
constexpr std::string_view CopyExtension = ".tvh";
// A member file name longer than this is no name the system gives.
constexpr std::size_t MaxNameLength = 4096;

// The block is prefixed with its length, so the bytes may hold line ends of their own: key "naam"
// with bytes "a.tvs" gives "naam 5\na.tvs\n".
void AppendBlock(std::string& out, std::string_view key, std::string_view bytes) {
    out.append(key);
    out.append(" ");
    out.append(std::to_string(bytes.size()));
    out.append("\n");
    out.append(bytes);
    out.append("\n");
}

// Takes "<key> <length>\n<bytes>\n" from the front of in; nullopt when it is not there whole.
std::optional<std::string_view> TakeBlock(std::string_view& in, std::string_view key,
                                          std::size_t maxLength) {
    // The key must be followed by exactly one space, so "naamx 5" or a bare "naam" fails here.
    if (in.substr(0, key.size() + 1) != std::string(key) + " ") return std::nullopt;
    in.remove_prefix(key.size() + 1);
    std::size_t length = 0;
    auto [end, error] = std::from_chars(in.data(), in.data() + in.size(), length);
    // from_chars refuses a leading sign or a missing digit; maxLength caps what a damaged file can
    // claim before any size is checked.
    if (error != std::errc{} || end == in.data() || length > maxLength) return std::nullopt;
    in.remove_prefix(static_cast<std::size_t>(end - in.data()));
    // length + 2 counts the line end before the bytes and the one after them; checking the size
    // first keeps in[length + 1] inside the view.
    if (in.empty() || in.front() != '\n' || in.size() < length + 2) return std::nullopt;
    std::string_view bytes = in.substr(1, length);
    if (in[length + 1] != '\n') return std::nullopt;
    in.remove_prefix(length + 2);
    return bytes;
}

std::string ConfigImageOf(const ConfigState& config) {
    // As SaveConfig writes it: the working print settings go into the record.
    TConfigObj record = config.Config;
    // Without a configuration, the record's own print settings stay as they are.
    if (config.ConfigExists) record.PrnCFGRecord = config.PrnCfg;
    std::string image;
    SavetoStream(record, image);
    return image;
}

std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}

} // namespace

// The members arrive by value, so trimming the count below never touches the caller's list.
RecoveryCopy CopyOfList(const ConfigState& config, MemberState members) {
    RecoveryCopy copy;
    copy.MemberFileName = members.MemberFileName;
    copy.ConfigImage = ConfigImageOf(config);
    // A list shorter than its count cannot be saved either: what there is is kept.
    if (members.MemberCount < 0 ||
        members.MemberList.size() < static_cast<std::size_t>(members.MemberCount) + 1)
        members.MemberCount = static_cast<int16_t>(members.MemberList.size() - 1);
    // An image that cannot be made leaves MemberImage empty, and ParseRecoveryCopy refuses that as
    // shorter than one record.
    copy.MemberImage = MemberFileImage(members).value_or(std::string());
    return copy;
}

MemberState CommitRowsQuietly(const ConfigState& config, MemberState members,
                              std::vector<GridRow> rows, GridView view) {
    // Messages and beeps go nowhere, and the error code is dropped; the save reports them itself.
    SilentMessenger silent;
    SilentBeeper bell;
    int32_t errorCode = 0;
    try {
        GridToList({silent, errorCode}, config, members, bell, rows, view);
    } catch (const CellConversionError&) {
        // The rows before the faulty cell are in; the save itself will point at the cell.
    }
    return members;
}

std::string UnsavedKey(const ConfigState& config, MemberState members) {
    // The address view is committed first and the normal view over its result, so the fields of
    // both views are rewritten the way a commit writes them.
    for (GridView view : {GridView::Address, GridView::Normal}) {
        std::vector<GridRow> rows{HeadingRow(view)};
        // The records sit at indices 1..count; the bound keeps a count larger than the list from
        // reading past the last record.
        int n = std::min<int>(members.MemberCount, static_cast<int>(members.MemberList.size()) - 1);
        for (int r = 1; r <= n; ++r)
            rows.push_back(RecordToRow(members.MemberList[r].LidRecord, view));
        members = CommitRowsQuietly(config, std::move(members), std::move(rows), view);
    }
    // The key is the member image alone; the configuration image is not part of it.
    return CopyOfList(config, std::move(members)).MemberImage;
}

std::string RecoveryCopyBytes(const RecoveryCopy& copy) {
    std::string out(Heading);
    AppendBlock(out, "naam", copy.MemberFileName);
    AppendBlock(out, "cfg", copy.ConfigImage);
    AppendBlock(out, "tvs", copy.MemberImage);
    return out;
}

std::optional<RecoveryCopy> ParseRecoveryCopy(std::string_view bytes) {
    if (bytes.substr(0, Heading.size()) != Heading) return std::nullopt;
    bytes.remove_prefix(Heading.size());
    auto name = TakeBlock(bytes, "naam", MaxNameLength);
    // An empty name is refused; a list without a file carries "N_N" instead.
    if (!name || name->empty()) return std::nullopt;
    auto config = TakeBlock(bytes, "cfg", ConfigFileSize);
    if (!config) return std::nullopt;
    auto members = TakeBlock(bytes, "tvs", MaxMemberFileSize);
    // Nothing may follow the third block, and the member image must hold at least one record.
    if (!members || members->size() < MemberRecordSize || !bytes.empty()) return std::nullopt;
    return RecoveryCopy{std::string(*name), std::string(*config), std::string(*members)};
}

// Folder "/tmp/x" with process 42 gives "/tmp/x/herstel-42.tvh"; an empty folder gives the bare
// name.
std::string RecoveryCopyName(std::string_view folder, long process) {
    std::string name(folder);
    if (!name.empty() && name.back() != '/') name += '/';
    return Join({name, CopyPrefix, std::to_string(process), CopyExtension});
}

std::optional<long> RecoveryCopyProcess(std::string_view fileName) {
    // With no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    std::string_view bare = fileName.substr(fileName.find_last_of('/') + 1);
    if (!bare.starts_with(CopyPrefix) || !bare.ends_with(CopyExtension)) return std::nullopt;
    bare.remove_prefix(CopyPrefix.size());
    bare.remove_suffix(CopyExtension.size());
    long process = 0;
    auto [end, error] = std::from_chars(bare.data(), bare.data() + bare.size(), process);
    // The number must fill the whole gap between prefix and extension: "herstel-12a.tvh" and
    // "herstel-0.tvh" are both refused.
    if (error != std::errc{} || end != bare.data() + bare.size() || process <= 0)
        return std::nullopt;
    return process;
}

std::string RecoveryQuestion(std::string_view memberFileName) {
    std::string list = memberFileName == "N_N"
                           ? std::string("een nieuwe ledenlijst zonder bestandsnaam")
                           : FileNameText(SplitFileName(memberFileName));
    return Join({"Niet bewaarde wijzigingen van ", list, " herstellen?"});
}

MemberRecovery::MemberRecovery(std::string copyName, FileSystem& files)
    : Name(std::move(copyName))
    , Files(files) {}

bool MemberRecovery::Unsaved(std::string_view key) const {
    // Until a key is settled, every list counts as unsaved.
    return !SettledKey || key != *SettledKey;
}

void MemberRecovery::Settle(std::string_view key) {
    SettledKey = std::string(key);
    RemoveCopies();
}

void MemberRecovery::Adopt(const std::string& copyName) {
    SettledKey.reset();
    // A copy with this program's own name is not kept as adopted; Name already stands for it.
    Adopted = copyName == Name ? std::string() : copyName;
}

void MemberRecovery::RemoveCopies() {
    // A copy that cannot be removed is tried again at the next change; a stale copy is only
    // ever offered, never used without asking.
    if (!Written.empty() && (Files.Remove(Name) == 0 || errno == ENOENT)) Written.clear();
    if (!Adopted.empty() && (Files.Remove(Adopted) == 0 || errno == ENOENT)) Adopted.clear();
}

void MemberRecovery::Keep(const RecoveryCopy& now, std::string_view key, Messenger& messenger) {
    if (!Unsaved(key)) {
        RemoveCopies();
        return;
    }
    std::string bytes = RecoveryCopyBytes(now);
    // The copy on disk already holds these bytes, so nothing is written.
    if (bytes == Written) return;
    try {
        WriteFileAtomically(Name, bytes, Files);
    } catch (const FileError& error) {
        // Later failures stay silent until a write succeeds and clears FailureShown.
        if (FailureShown) return;
        FailureShown = true;
        messenger.Show(Join({"De herstelkopie van de ledenlijst kan niet worden geschreven:\r",
                             FileErrorText(error, FileAction::Unknown),
                             "\rU kunt gewoon verder werken; bewaar de lijst met Bewaren."}),
                       KindWaarschuwing, ButtonsOK);
        return;
    }
    Written = std::move(bytes);
    FailureShown = false;
    // The earlier program's copy goes only now, once this program's copy holds the same list.
    if (!Adopted.empty() && (Files.Remove(Adopted) == 0 || errno == ENOENT)) Adopted.clear();
}

bool RestoreRecoveryCopy(const RecoveryCopy& copy, CommonState& common, ConfigState& config,
                         MemberState& members, Messenger& messenger, ConfigHost& host,
                         MemberFileView& view) {
    // Snapshots for putting both back when the members fail to load.
    ConfigState configBefore = config;
    MemberState membersBefore = members;
    LoadConfigFromBytes(common, config, messenger, host, copy.ConfigImage);
    if (!LoadLedenFromBytes({messenger, common.ErrorCode}, config, members, copy.MemberImage)) {
        config = std::move(configBefore);
        members = std::move(membersBefore);
        return false;
    }
    members.MemberFileName = copy.MemberFileName;
    // A list with a file takes the configuration name that belongs with it; "N_N" keeps the
    // current one.
    if (copy.MemberFileName != "N_N") config.ConfigFileName = ConfigNameFor(copy.MemberFileName);
    ApplyPrintSettings(common, config, view);
    view.EnableFileCommands();
    view.ShowMemberFileName(SplitFileName(members.MemberFileName));
    view.OpenLedenInput();
    // As after "&Nieuw": a list without a file gets its name at the first save.
    if (copy.MemberFileName == "N_N") view.SetNieuwEnabled(false);
    return true;
}

std::optional<std::string> OfferRecoveryCopies(const std::vector<std::string>& copyNames,
                                               long ownProcess, CommonState& common,
                                               ConfigState& config, MemberState& members,
                                               RecoveryOfferPorts ports) {
    for (const std::string& name : copyNames) {
        std::optional<long> process = RecoveryCopyProcess(name);
        // Names that are not copies are skipped, and so are the copies of other programs still
        // running. A copy with this program's own number is offered: no copy has been written yet
        // by this run, so that copy was left behind by an earlier program.
        if (!process || (*process != ownProcess && ports.Running(*process))) continue;
        std::optional<RecoveryCopy> copy;
        try {
            // The read is bounded at twice the largest member file, so a huge file cannot fill
            // memory.
            copy = ParseRecoveryCopy(ReadFilePrefix(name, 2 * MaxMemberFileSize, ports.Files));
        } catch (const FileError& error) {
            ReportFileError({ports.Msg, common.ErrorCode}, error, FileAction::Reading);
            // A copy that cannot be read is reported and left on disk for the next start.
            continue;
        }
        if (!copy) {
            ports.Msg.Show(Join({"De herstelkopie ", FileNameText(name),
                                 " is beschadigd en wordt verwijderd."}),
                           KindFout, ButtonsOK);
            ports.Files.Remove(name);
            continue;
        }
        if (ports.Msg.Show(RecoveryQuestion(copy->MemberFileName), KindBevestig, ButtonsJaNee) !=
            ResultYes) {
            // "&Nee" lets the changes go: the copy is removed and the offer moves on to the next
            // one.
            ports.Files.Remove(name);
            continue;
        }
        if (RestoreRecoveryCopy(*copy, common, config, members, ports.Msg, ports.Host, ports.View))
            return name;
        // The load said why; a copy that cannot be loaded would fail the same way every time.
        ports.Files.Remove(name);
    }
    return std::nullopt;
}

bool ProcessRunning(long process) {
    // A number of 0 or below would make kill address a process group or every process, so it is
    // treated as not running.
    if (process <= 0) return false;
    // Signal 0 sends nothing and only checks; EPERM means the process exists but belongs to
    // someone else.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}
