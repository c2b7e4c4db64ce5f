// The evening file on disk: its name beside the member file, the safe write, the bounded read,
// and the words that offer a kept evening back.

#include "core/evening/evening_file.h"

#include "core/common/date_edit.h"
#include "core/common/file_error_report.h"
#include "core/common/file_reader.h"
#include "core/common/safe_file_writer.h"
#include "core/evening/evening_history.h"
#include "core/reports/play_date.h"

std::string EveningFileName(const std::string& memberFileName) {
    const auto slash = memberFileName.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = memberFileName.find_last_of('.');
    // A dot that starts the name (".club") marks no extension.
    if (dot == std::string::npos || dot <= nameStart) return memberFileName + ".tve";
    return memberFileName.substr(0, dot) + ".tve";
}

void WriteEveningFile(const std::string& fileName, const Evening& evening,
                      const EveningFileInfo& info, FileSystem& files) {
    WriteFileAtomically(fileName, EveningFileText(evening, info), files);
}

EveningLoad ReadEveningFile(const std::string& fileName, FileSystem& files) {
    EveningLoad load;
    if (!FileExists(fileName, files)) {
        load.NoFile = true;
        return load;
    }
    std::string text;
    try {
        // One byte more than allowed tells a file that is too large from one that fits.
        text = ReadFilePrefix(fileName, MaxEveningFileSize + 1, files);
    } catch (const FileError& error) {
        load.Error = FileErrorText(error, FileAction::Reading);
        return load;
    }
    return LoadEveningText(text);
}

std::string EveningSummaryText(const Evening& evening) {
    if (evening.Empty() || evening.Current < 0 ||
        evening.Current >= static_cast<int>(evening.Versions.size()))
        return "een leeg schema";
    const EveningSchedule& schedule =
        evening.Versions[static_cast<std::size_t>(evening.Current)].Computed;
    const int rounds = schedule.NumRounds;
    const int edits = HandEditsShown(evening);
    const std::string editText = edits == 0   ? "geen wijzigingen"
                                 : edits == 1 ? "1 wijziging"
                                              : std::to_string(edits) + " wijzigingen";
    return "het schema van " + ShortDateText(PlayDateOf(schedule.Params.SpeelDatum)) + " (" +
           std::to_string(rounds) + (rounds == 1 ? " ronde, " : " ronden, ") + editText +
           " met de hand)";
}
