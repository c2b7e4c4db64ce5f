/*
 * Works on file names as plain strings, with "/" as the only folder separator: it gives the bare
 * name, the name to show, a changed extension, backup extensions and a start path for a save
 * dialog.
 */
#include "core/common/file_names.h"

#include "core/common/windows1252.h"

std::string SplitFileName(std::string_view fullName) {
    auto slash = fullName.find_last_of('/');
    std::string_view bare = slash == std::string_view::npos ? fullName : fullName.substr(slash + 1);
    // A name that is empty or ends in "/" gives "N_N", the name that PatternInFolderOf reads as a
    // list without a file.
    return bare.empty() ? std::string("N_N") : std::string(bare);
}

std::string FileNameText(std::string_view fileName) {
    return Utf8ToWindows1252(fileName);
}

std::string ReplaceExtension(std::string_view fileName, std::string_view extension) {
    auto slash = fileName.find_last_of('/');
    auto dot = fileName.find_last_of('.');
    // A dot counts only after the last slash: "club.v2/leden" gets the extension appended, while
    // "a/b.txt" with ".tvs" becomes "a/b.tvs".
    bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    std::string result(hasExtension ? fileName.substr(0, dot) : fileName);
    result.append(extension);
    return result;
}

std::string_view BackupExtension(int number) {
    switch (number) {
    case 1:
        return ".~tv";
    case 2:
        return ".~cf";
    case 3:
        return ".~ca";
    // Any other number falls back to the first extension.
    default:
        return ".~tv";
    }
}

std::string PatternInFolderOf(std::string_view memberFileName, std::string_view pattern) {
    // A list without a file has no folder of its own.
    const std::size_t slash = memberFileName.find_last_of('/');
    if (memberFileName == "N_N" || slash == std::string_view::npos) return std::string(pattern);
    return std::string(memberFileName.substr(0, slash + 1)) + std::string(pattern);
}
