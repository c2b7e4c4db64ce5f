#pragma once
// The member list as a spreadsheet: a CSV file (UTF-8 with byte-order mark, semicolons: what
// Dutch spreadsheet programs open directly) or an Excel workbook. Every field, under the grid's
// column names, so that importing the file again gives the same members.

#include "core/common/file_system.h"
#include "core/members/member_state.h"

#include <string>

std::string MemberCsvImage(const MemberState& members);
// Raises FileError when the workbook cannot be made.
std::string MemberXlsxImage(const MemberState& members);

// Writes the list to fileName, as a workbook when its extension is ".xlsx" and as CSV otherwise,
// the safe way (the old file stays whole when writing fails). Raises FileError.
void ExportMembers(const MemberState& members, const std::string& fileName,
                   FileSystem& files = SystemFiles());

bool IsWorkbookName(const std::string& fileName);
