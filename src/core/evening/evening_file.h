#pragma once
// The evening file: the evening written beside the member file as JSON a person can read, and
// read back as untrusted input. Whatever bytes it holds, reading ends in an evening or in one
// Dutch message, never in a crash, a hang or a huge allocation.

#include "core/common/file_system.h"
#include "core/evening/evening.h"

#include <optional>
#include <string>
#include <string_view>

inline constexpr int EveningFileVersion = 1;
inline constexpr std::size_t MaxEveningFileSize = std::size_t{64} << 20;
inline constexpr int MaxEveningFileVersions = 50;
inline constexpr int MaxEditsPerVersion = 10000;

// What the file says about itself besides the evening.
struct EveningFileInfo {
    std::string MemberFileName; // written without its folder
    std::string Saved;          // the date and time of writing, as the caller words it
};

// The outcome of reading an evening file: an evening, or nothing with the reason why.
struct EveningLoad {
    std::optional<Evening> Loaded;
    EveningFileInfo Info;
    // Dutch, in the program's character set as every message; empty when loaded or no file.
    std::string Error;
    bool UnknownVersion = false; // written by a later program: neither use nor overwrite it
    bool NoFile = false;         // no evening file beside the member file: nothing to offer
};

// The evening file beside a member file: its extension replaced by ".tve".
std::string EveningFileName(const std::string& memberFileName);

// The evening as the file holds it.
std::string EveningFileText(const Evening& evening, const EveningFileInfo& info);

// Reads the text of an evening file.
EveningLoad LoadEveningText(std::string_view text);

// Writes the evening file whole or not at all (temporary file, sync, rename). Raises FileError.
void WriteEveningFile(const std::string& fileName, const Evening& evening,
                      const EveningFileInfo& info, FileSystem& files = SystemFiles());

// Reads an evening file; a missing file gives NoFile, an unreadable one a Dutch message.
EveningLoad ReadEveningFile(const std::string& fileName, FileSystem& files = SystemFiles());

// The evening in the words of the question that offers it back: "het schema van 13-12-2026
// (6 ronden, 2 wijzigingen met de hand)".
std::string EveningSummaryText(const Evening& evening);
