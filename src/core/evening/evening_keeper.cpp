/*
 * Ties the evening history to an evening file beside the member file. OfferEvening calls
 * KeepEveningBeside to name the file and clear the flags, reads the file, and after a yes puts the
 * loaded history into the state and the store. KeepEvening writes the history after each change
 * and asks first when the file is guarded. Three flags in EveningState carry over from call to
 * call: FileGuarded, KeepingDeclined and WriteFailureTold.
 */
#include "core/evening/evening_keeper.h"

#include "core/common/file_error.h"
#include "core/common/file_error_report.h"
#include "core/evening/evening_file.h"
#include "core/evening/evening_history.h"

namespace {

std::string BareName(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

} // namespace

void KeepEveningBeside(EveningState& state, const std::string& memberFileName) {
    // An empty name or "N_N" means there is no member file: FileName stays empty and KeepEvening
    // writes nothing.
    const bool named = !memberFileName.empty() && memberFileName != "N_N";
    state.FileName = named ? EveningFileName(memberFileName) : std::string();
    state.MemberFileName = named ? memberFileName : std::string();
    state.FileGuarded = false;
    state.KeepingDeclined = false;
}

bool KeepEvening(EveningState& state, Messenger& messenger, const std::string& savedText,
                 FileSystem& files) {
    // Nothing is written when there is no file, when the history is empty, or when overwriting a
    // guarded file was declined.
    if (state.FileName.empty() || state.History.Empty() || state.KeepingDeclined) return false;
    if (state.FileGuarded) {
        const std::string question = "Het avondbestand " + BareName(state.FileName) +
                                     " kon niet gelezen worden. Wilt u het overschrijven met "
                                     "het schema van nu?";
        if (messenger.Show(question, KindBevestig, ButtonsJaNee) != ResultYes) {
            // The refusal holds until KeepEveningBeside runs again, so the question is not asked
            // after every change.
            state.KeepingDeclined = true;
            return false;
        }
        // After one yes the file is no longer guarded, so later writes go ahead without asking.
        state.FileGuarded = false;
    }
    try {
        WriteEveningFile(state.FileName, state.History, {state.MemberFileName, savedText}, files);
        // A success clears the flag, so the next failure is told again.
        state.WriteFailureTold = false;
        return true;
    } catch (const FileError& error) {
        // Only FileError is caught. The warning is shown only for the first failure in a row.
        if (!state.WriteFailureTold)
            messenger.Show("Het schema kan niet bewaard worden in het avondbestand:\r" +
                               FileErrorText(error, FileAction::Writing) +
                               "\rU kunt gewoon verder werken; de volgende wijziging probeert "
                               "het opnieuw.",
                           KindWaarschuwing, ButtonsOK);
        state.WriteFailureTold = true;
        return false;
    }
}

bool OfferEvening(EveningState& state, const std::string& memberFileName, ScheduleStore& store,
                  CommonState& common, Messenger& messenger, FileSystem& files) {
    KeepEveningBeside(state, memberFileName);
    if (state.FileName.empty()) return false;
    EveningLoad load = ReadEveningFile(state.FileName, files);
    // With no evening file there is nothing to offer; the file stays unguarded, so the first
    // KeepEvening creates it.
    if (load.NoFile) return false;
    if (!load.Loaded) {
        // Guarding makes KeepEvening ask before it overwrites a file that could not be read.
        state.FileGuarded = true;
        messenger.Show("Het avondbestand " + BareName(state.FileName) +
                           " kan niet gebruikt worden:\r" + load.Error +
                           "\rHet blijft zoals het is en wordt niet overschreven zonder het te "
                           "vragen.",
                       KindWaarschuwing, ButtonsOK);
        return false;
    }
    // An evening file with an empty history is not offered.
    if (load.Loaded->Empty()) return false;
    const std::string question = "Bij " + BareName(memberFileName) + " hoort nog " +
                                 EveningSummaryText(*load.Loaded) +
                                 ". Wilt u dit schema terugzetten?";
    if (messenger.Show(question, KindBevestig, ButtonsJaNee) != ResultYes) return false;
    state.History = std::move(*load.Loaded);
    // The store gets the current version's computed schedule with its applied edits.
    ShowCurrent(state.History, store, common);
    return true;
}
