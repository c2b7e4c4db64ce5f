#pragma once
// A spreadsheet file the organiser hands to the member import: an Excel workbook (.xlsx) or a
// comma-separated text file, told apart by their content rather than their extension.

#include "core/common/file_system.h"
#include "core/common/sheet_table.h"

#include <string>
#include <string_view>

// The table of a file image. Raises SheetError for what cannot be used: an empty file, an old
// binary Excel file, a damaged workbook, anything else that is no text table.
SheetTable ReadSheetImage(std::string_view bytes);

// The same from a file; raises FileError when it cannot be read, SheetError when it is bigger
// than MaxSheetFileBytes or cannot be used.
SheetTable ReadSheetFile(const std::string& fileName, FileSystem& files = SystemFiles());
