/*
 * Reads, builds and writes the member file, a header record followed by raw TLidRec records, and
 * runs the new, open and save commands around it. Loading goes ReadFilePrefix, then
 * LoadLedenFromBytes, which takes the count from the header through MemberCountFromHeader and then
 * reads that many records. Saving goes SelectBestand, then SaveLidData, which builds the image
 * with MemberFileImage and writes it through SafeFileWriter, optionally keeping the old file as a
 * backup. Opening takes a snapshot of the configuration and the list first, and puts both back
 * when the load fails. In all these routines, MemberList item 0 is the header and members are
 * items 1..MemberCount.
 */
#include "core/members/member_file.h"

#include "core/common/error_report.h"
#include "core/common/file_backup.h"
#include "core/common/file_error.h"
#include "core/common/file_error_report.h"
#include "core/common/file_names.h"
#include "core/common/file_reader.h"
#include "core/common/safe_file_writer.h"
#include "core/config/config_file.h"

#include <cstdio>
#include <initializer_list>
#include <limits>

// The record is copied byte for byte with no conversion, so the file layout is the in-memory
// layout of TLidRec.
std::size_t ReadfromStream(TLedenObj& member, ByteReader& in) {
    return in.Read(&member.LidRecord, sizeof member.LidRecord);
}

// The mirror of ReadfromStream: the record's bytes are appended as they lie in memory.
void SavetoStream(const TLedenObj& member, std::string& out) {
    out.append(reinterpret_cast<const char*>(&member.LidRecord), sizeof member.LidRecord);
}

namespace {

// A decimal integer as the count in the header's Opmerking: blanks before it, a sign, digits and
// nothing else, within 32 bits; nullopt otherwise.
std::optional<int32_t> ParseCount(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // Only leading blanks are skipped, so a trailing blank makes the text invalid; for example, "
    // -12" gives -12, but "12 " gives nullopt.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stops once the value passes 2^31, the size of INT32_MIN, so a long string of digits
        // cannot overflow the 64-bit value.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    }
    // Only after the sign is applied is 2147483648 accepted, and then only as a negative number.
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Texts are put together by appending: GCC 12 warns falsely on a literal + std::string.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}

// Right-aligns the number in three places, so 7 becomes "  7"; wider numbers are not cut.
std::string ThreeDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", value);
    return text;
}

// A copy of both states taken before a load, so that a failed open can put them back.
struct SavedState {
    MemberState Members;
    ConfigState Configuration;
};

SavedState Snapshot(const ConfigState& config, const MemberState& members) {
    return {members, config};
}

void Restore(ConfigState& config, MemberState& members, SavedState&& saved) {
    members = std::move(saved.Members);
    config = std::move(saved.Configuration);
}

// Puts the new file in place. Should that fail after the old file became the backup, the backup
// takes the file's name again: the user finds the file as it was, under its own name.
void CommitOrRestore(SafeFileWriter& writer, const std::string& name, bool backedUp,
                     FileSystem& files) {
    // The backup carries the first numbered backup extension. Renaming it back to name undoes
    // MakeBackup, and the error is rethrown so the caller still reports it.
    try {
        writer.Commit();
    } catch (const FileError&) {
        if (backedUp) files.Rename(ReplaceExtension(name, BackupExtension(1)), name);
        throw;
    }
}

} // namespace

// For example: ClubNo 0 with Opmerking "37" gives 37; ClubNo 0 with "abc" gives 0, which the
// loader refuses; ClubNo 0 with "0" or an empty Opmerking gives nLeden.
int16_t MemberCountFromHeader(const TLidRec& header, int32_t nLeden) {
    int16_t n = header.ClubNo;
    if (n == 0 && !header.Opmerking.Empty()) {
        std::optional<int32_t> count = ParseCount(header.Opmerking.View());
        if (!count) return 0;
        n = static_cast<int16_t>(*count);
    }
    if (n == 0) n = static_cast<int16_t>(nLeden);
    return n;
}

// The header is rewritten on every save: ClubNo 0 sends the loader to the Opmerking count, which
// holds MemberCount in decimal. The header is changed even when nullopt is returned afterwards.
std::optional<std::string> MemberFileImage(MemberState& members) {
    TLidRec& header = members.MemberList.front().LidRecord;
    header.ClubNo = 0;
    header.Opmerking.Assign(std::to_string(members.MemberCount));
    if (members.MemberCount < 0 ||
        members.MemberList.size() < static_cast<std::size_t>(members.MemberCount) + 1)
        return std::nullopt;
    std::string image;
    // Room for one record per member plus the header.
    image.reserve(MemberRecordSize * (static_cast<std::size_t>(members.MemberCount) + 1));
    for (int i = 0; i <= members.MemberCount; ++i) SavetoStream(members.MemberList[i], image);
    return image;
}

// The header's ClubNo gives the count directly, and its Voornaam carries the file name. Members
// 1..12 get the first group mark and 13..24 the second; each gets Indx and ClubNo equal to its
// position and status "-".
void NewMemberList(const ConfigState& config, MemberState& members) {
    members.MemberCount = 24;
    members.MemberList.assign(25, TLedenObj{});
    TLidRec& header = members.MemberList[0].LidRecord;
    header.ClubNo = 24;
    header.Voornaam.Assign(members.MemberFileName);
    for (int i = 1; i <= 24; ++i) {
        TLidRec& member = members.MemberList[i].LidRecord;
        member.Indx = static_cast<uint16_t>(i);
        member.ClubNo = static_cast<int16_t>(i);
        member.StatCode.Assign("-");
        member.Groep = config.Config.CfgRec.Grpn[i <= 12 ? 0 : 1].View();
    }
}

bool LoadLedenFromBytes(ErrorSink errors, const ConfigState& config, MemberState& members,
                        std::string_view bytes, int16_t* headerCount) {
    ByteReader in{bytes};
    // The list is reset to the header alone. Records that the image only partly covers keep the
    // rest of a default TLidRec, because ReadfromStream copies only the bytes present.
    members.MemberList.assign(1, TLedenObj{});
    ReadfromStream(members.MemberList[0], in);
    int16_t n = MemberCountFromHeader(members.MemberList[0].LidRecord, config.Config.CfgRec.NLeden);
    if (headerCount) *headerCount = n;
    if (n <= 0) {
        // A negative count is refused like a zero one: no part of the program can show or save
        // a list of fewer than no members.
        members.MemberCount = 0;
        ReportError(errors, Join({" Aantalleden=", std::to_string(n)}), 6, 0, 0);
        return false;
    }
    members.MemberCount = n;
    // Records in the image beyond n are ignored; records missing from it stay default.
    members.MemberList.resize(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) ReadfromStream(members.MemberList[i], in);
    members.MemberDataPresent = true;
    members.MemberListLoaded = true;
    return true;
}

bool LoadLeden(ErrorSink errors, const ConfigState& config, MemberState& members,
               const std::string& fileName, int16_t* headerCount) {
    // The file is read whole before the list is touched, so a read error leaves it as it was.
    std::string bytes = ReadFilePrefix(fileName, MaxMemberFileSize);
    return LoadLedenFromBytes(errors, config, members, bytes, headerCount);
}

bool CheckUniqueClubNumbers(const MemberState& members, Messenger& messenger) {
    // n is the smaller of MemberCount and the records actually present, so both loops stay inside
    // MemberList.
    const int n =
        std::min<int>(members.MemberCount, static_cast<int>(members.MemberList.size()) - 1);
    bool unique = true;
    for (int i = 1; i <= n - 1; ++i) {
        const TLidRec& a = members.MemberList[i].LidRecord;
        // After the first duplicate each member is compared with its successor only.
        for (int j = i + 1; j <= n; ++j) {
            const TLidRec& b = members.MemberList[j].LidRecord;
            if (b.ClubNo == a.ClubNo) {
                // The message lists both members, each with its club number right-aligned in three
                // places; "\r" separates its lines.
                std::string text = "Lidnummer in duplo  :\r  ";
                text += ThreeDigits(a.ClubNo);
                text += "   ";
                text += a.Voornaam.View();
                text += "  ";
                text += a.AchterNaam.View();
                text += " \r  ";
                text += ThreeDigits(b.ClubNo);
                text += "   ";
                text += b.Voornaam.View();
                text += "   ";
                text += b.AchterNaam.View();
                messenger.Show(text, KindFout, ButtonsOK);
                unique = false;
            }
            if (!unique) break;
        }
    }
    return unique;
}

// The printer font goes to the view in every case. PrnFontSet records whether the configuration
// set a printer font size.
void ApplyPrintSettings(CommonState& common, const ConfigState& config, MemberFileView& view) {
    const TPrnCFGRec& prn = config.PrnCfg;
    // A file without print settings holds no font: the screen keeps the one it has.
    if (prn.FontSizeTv > 0 && !prn.FontNameTv.Empty()) {
        common.ScreenFontSize = prn.FontSizeTv;
        common.ScreenFontName = prn.FontNameTv.Str();
    }
    view.ApplyFonts(common.ScreenFontName, common.ScreenFontSize, prn.FontNamePR.Str(),
                    prn.FontSizePR);
    common.PrnFontSet = prn.FontSizePR != 0;
}

// The name N_N marks an unnamed list, which SelectBestand answers with a save dialog. The list is
// made only when the configuration dialog left ConfigOK set; otherwise only the name changes.
void NewLedenInput(const ConfigState& config, MemberState& members, Messenger&,
                   ConfigHost& configHost, MemberFileView& view) {
    members.MemberFileName = "N_N";
    view.ShowMemberFileName("N_N");
    configHost.OpenConfigDial(true);
    if (!config.ConfigOK) return;
    NewMemberList(config, members);
    view.OpenLedenInput();
    view.SetNieuwEnabled(false);
    members.MemberDataPresent = true;
    members.MemberListLoaded = true;
}

OpenOutcome OpenNamedMemberFile(CommonState& common, ConfigState& config, MemberState& members,
                                Messenger& messenger, ConfigHost& configHost, MemberFileView& view,
                                const std::string& fileName) {
    OpenOutcome outcome;
    // A missing file is reported and leaves everything as it was.
    if (!FileExists(fileName)) {
        ReportError({messenger, common.ErrorCode}, fileName, 3, 0, 0);
        return outcome;
    }
    // The snapshot is taken before the name changes, so a restore also brings back the old name.
    SavedState before = Snapshot(config, members);
    members.MemberFileName = fileName;
    try {
        // LoadConfig runs first because LoadLeden falls back on the loaded configuration's NLeden
        // when the header gives no count.
        LoadConfig(common, config, messenger, configHost, fileName);
        outcome.Loaded = LoadLeden({messenger, common.ErrorCode}, config, members, fileName,
                                   &outcome.HeaderCount);
    } catch (const FileError& e) {
        ReportFileError({messenger, common.ErrorCode}, e, FileAction::Reading);
        outcome.Loaded = false;
    }
    // This is taken before any restore, so the caller sees the configuration that the failed load
    // left.
    outcome.Config = config.Config;
    // A file that could not be loaded must not cost the list that was open: saving that list
    // under the failed file's name would overwrite the file with nothing.
    if (!outcome.Loaded) Restore(config, members, std::move(before));
    // Print settings are applied after the possible restore, so the fonts follow the configuration
    // that stays.
    ApplyPrintSettings(common, config, view);
    if (members.MemberDataPresent) {
        view.EnableFileCommands();
        view.ShowMemberFileName(SplitFileName(members.MemberFileName));
    }
    return outcome;
}

OpenOutcome OpenMemberFile(CommonState& common, ConfigState& config, MemberState& members,
                           Messenger& messenger, Chooser& chooser, ConfigHost& configHost,
                           MemberFileView& view) {
    FileDialogRequest request;
    request.InitialName = "*.TVS";
    request.Filter = "Tolvex bestand (*.tvs)";
    request.DefaultExtension = "tvs";
    std::optional<std::string> chosen = chooser.OpenFile(request);
    // A cancelled dialog clears MemberDataPresent, and with it the caller's reason to show the
    // grid.
    if (!chosen) {
        members.MemberDataPresent = false;
        return {};
    }
    return OpenNamedMemberFile(common, config, members, messenger, configHost, view, *chosen);
}

// The dialog appears for an unnamed list (N_N) or when redals asks for a new name; otherwise the
// current name is kept. A chosen name whose file part has no dot gets "." plus ext, so "leden"
// becomes "leden.tvs".
bool SelectBestand(MemberState& members, Messenger& messenger, Chooser& chooser,
                   std::string& fileName, bool redals, bool bevestig, std::string_view ext) {
    std::string chosenName = fileName;
    if (fileName == "N_N" || redals) {
        FileDialogRequest request;
        request.InitialName = Join({"*.", ext});
        request.Filter = Join({"Tolvex bestand (*.", ext, ")"});
        request.DefaultExtension = std::string(ext);
        std::optional<std::string> chosen = chooser.SaveFile(request);
        if (!chosen || chosen->empty()) return false;
        chosenName = *chosen;
        if (SplitFileName(chosenName).find('.') == std::string::npos)
            chosenName = Join({chosenName, ".", ext});
        if (FileExists(chosenName)) {
            // The name is taken only when the user agrees: a refused name must not become the
            // one the next "&Bewaren" writes to without asking.
            int answer = messenger.Show(
                Join({"Bestand bestaat al\rbestand:", chosenName, " overschrijven?"}), KindBevestig,
                ButtonsJaNee);
            if (answer != ResultYes) return false;
        }
    }
    bool backup = false;
    // With bevestig, saving over an existing file needs a Yes, and that Yes is what requests a
    // backup.
    if (bevestig && FileExists(chosenName)) {
        int answer = messenger.Show(Join({" Tolvex Programma\r Bewaren van ", chosenName}),
                                    KindBevestig, ButtonsJaNee);
        if (answer != ResultYes) return false;
        backup = true;
    }
    // fileName changes only here, so every false return leaves the old name.
    fileName = chosenName;
    members.BackupRequested = backup;
    return true;
}

bool SaveLidData(ErrorSink errors, MemberState& members, MemberFileView& view, bool bevestig,
                 FileSystem& files) {
    // Edits still in the grid are taken into the list first, so they are part of the image.
    // Duplicate club numbers stop the save before anything is written.
    view.GridToList();
    const std::string& name = members.MemberFileName;
    bool written = false;
    bool writeFailed = false;
    if (CheckUniqueClubNumbers(members, errors.Msg)) {
        errors.ErrorCode = 0;
        std::optional<std::string> image = MemberFileImage(members);
        if (!image) {
            // ErrorCode 1 marks a list whose image could not be built.
            errors.ErrorCode = 1;
            writeFailed = true;
        } else {
            try {
                SafeFileWriter writer(name, *image, files);
                // The old file becomes the backup only now that the new one is on disk.
                bool existed = FileExists(name, files);
                // A backup is made only of a file that exists, and only when one is pending for it
                // or SelectBestand requested one.
                bool backedUp = existed && (members.BackupPending || members.BackupRequested) &&
                                MakeBackup(errors, name, 1, files);
                CommitOrRestore(writer, name, backedUp, files);
                // BackupPending is cleared only after the commit over an existing file succeeded.
                if (existed) members.BackupPending = false;
                written = true;
            } catch (const FileError& e) {
                ReportFileError(errors, e, FileAction::Writing);
                writeFailed = true;
            }
        }
    }
    // The request holds for one save only: it is cleared whether or not the write happened.
    members.BackupRequested = false;
    // With bevestig, the outcome is told either way. Otherwise the extra report comes only for a
    // failed save with ErrorCode 1, as set when the image could not be built.
    if (bevestig) {
        ShowInfo(errors.Msg,
                 Join({"Wegschrijven van ", name, written ? " gelukt" : " niet gelukt"}));
    } else if (writeFailed && errors.ErrorCode == 1) {
        ReportError(errors, name, 0, 8, 4);
    }
    view.ShowMemberFileName(SplitFileName(name));
    view.SetNieuwEnabled(true);
    return written;
}

bool RunSaveCommand(CommonState& common, ConfigState& config, MemberState& members,
                    Messenger& messenger, Chooser& chooser, MemberFileView& view,
                    SaveCommand command, FileSystem& files) {
    // Only BewarenAls opens the dialog for a named list and asks before overwriting. BewarenAls
    // and Red report the outcome; Bewaren and SluitBewaren report failures only.
    const bool redals = command == SaveCommand::BewarenAls;
    if (!SelectBestand(members, messenger, chooser, members.MemberFileName, redals, redals, "tvs"))
        return false;
    const bool bevestig = command == SaveCommand::BewarenAls || command == SaveCommand::Red;
    bool written = SaveLidData({messenger, common.ErrorCode}, members, view, bevestig, files);
    try {
        // The configuration is saved under the member file's name even when the members were not
        // written; its errors are reported but do not change the result.
        SaveConfig(common, config, messenger, members.MemberFileName, files);
    } catch (const FileError& e) {
        ReportFileError({messenger, common.ErrorCode}, e, FileAction::Writing);
    }
    return written;
}
