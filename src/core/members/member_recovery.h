#pragma once
// The recovery copy of a member list with changes that are not saved. While the list in memory
// differs from what was last loaded or saved, a copy of it (the member file image and its
// configuration image, exactly as "&Bewaren" would write them, with the member file's name) is
// kept in a folder of the user's own, so a program that is killed or loses its power leaves the
// organiser's tally behind. The next start offers it back; the member file and its backup are
// never touched by any of this.
//
// Each running program keeps one copy, named after its process number, so two programs at once
// never write over each other's copy and a start leaves the copy of a program still running alone.

#include "core/common/common_state.h"
#include "core/common/file_system.h"
#include "core/common/ports.h"
#include "core/config/config_host.h"
#include "core/config/config_state.h"
#include "core/members/member_file_view.h"
#include "core/members/member_list_ops.h"
#include "core/members/member_state.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One copy: the member file's name ("N_N" for a list without a file) and the two file images.
struct RecoveryCopy {
    std::string MemberFileName;
    std::string ConfigImage; // as the ".cfg" file holds it
    std::string MemberImage; // as the ".tvs" file holds it
    bool operator==(const RecoveryCopy&) const = default;
};

// The list and its configuration as a save now would write them.
RecoveryCopy CopyOfList(const ConfigState& config, MemberState members);

// The list with the grid's rows (row 0 the heading) committed over its records as the grid's
// commit does it, without a word: its messages belong to the save.
MemberState CommitRowsQuietly(const ConfigState& config, MemberState members,
                              std::vector<GridRow> rows, GridView view);
// What "unsaved" is judged on: the member image after the rows of both views went through the
// grid's commit, so bytes that a mere commit rewrites (the blanks behind a status) are no change.
std::string UnsavedKey(const ConfigState& config, MemberState members);

// The file a copy is written to and read from: a short text heading, then three blocks, each a
// line "<key> <length>" followed by that many bytes and a line end.
std::string RecoveryCopyBytes(const RecoveryCopy& copy);
// nullopt for anything that is not a whole, well-formed copy (the bytes are untrusted).
std::optional<RecoveryCopy> ParseRecoveryCopy(std::string_view bytes);

// "<folder>/herstel-<process>.tvh", and back: the process number of such a name.
std::string RecoveryCopyName(std::string_view folder, long process);
std::optional<long> RecoveryCopyProcess(std::string_view fileName);

// The start-up question, with the member file's bare name.
std::string RecoveryQuestion(std::string_view memberFileName);

// Keeps the copy of one running program in step with its list.
class MemberRecovery {
public:
    explicit MemberRecovery(std::string copyName, FileSystem& files = SystemFiles());

    // The list in memory is as its file holds it (loaded, saved), or the organiser let its
    // changes go: the copy, and one taken over at start-up, are removed.
    void Settle(std::string_view key);
    // A list brought back from the copy copyName: nothing of it is saved yet. That copy goes once
    // this program's own copy is safely written.
    void Adopt(const std::string& copyName);
    // Writes the copy when the list differs from the settled one and from the copy on disk;
    // removes it when the list is settled again. A failed write is reported once, and again
    // only after a write succeeded; the work goes on either way.
    // key: UnsavedKey of the list now.
    void Keep(const RecoveryCopy& now, std::string_view key, Messenger& messenger);

    const std::string& CopyName() const { return Name; }

private:
    bool Unsaved(std::string_view key) const;
    void RemoveCopies();

    std::string Name;
    FileSystem& Files;
    std::optional<std::string> SettledKey; // nullopt: nothing of the list is saved
    std::string Written;                   // the bytes on disk; empty when there is no copy
    std::string Adopted;                   // a copy of an earlier program, still on disk
    bool FailureShown = false;
};

// Brings the list of a copy back as an ordinary load would: configuration first, then the
// members; the list keeps the member file's name and stays unsaved, so the next "&Bewaren"
// writes the usual way. False (the earlier list untouched) when the members cannot be loaded.
bool RestoreRecoveryCopy(const RecoveryCopy& copy, CommonState& common, ConfigState& config,
                         MemberState& members, Messenger& messenger, ConfigHost& host,
                         MemberFileView& view);

// The start-up offer: the copies of programs that are no longer running, in the given order,
// each with the question; "&Ja" restores that one and ends the offer (later copies wait for the
// next start), "&Nee" removes it. Returns the name of the restored copy, or nullopt.
struct RecoveryOfferPorts {
    Messenger& Msg;
    ConfigHost& Host;
    MemberFileView& View;
    // Whether the program with that process number is still running (its copy is in use).
    std::function<bool(long process)> Running;
    FileSystem& Files;
};
std::optional<std::string> OfferRecoveryCopies(const std::vector<std::string>& copyNames,
                                               long ownProcess, CommonState& common,
                                               ConfigState& config, MemberState& members,
                                               RecoveryOfferPorts ports);

// Whether a process of that number runs on this machine.
bool ProcessRunning(long process);
