#pragma once
// The first worksheet of an Excel workbook (.xlsx), read through libzip and expat: shared and
// inline strings, numbers stored as numbers (written without a needless ".0"), the last computed
// value of a formula. Every part is streamed with a cap on its size, so a damaged or hostile
// workbook ends in SheetError, never in a crash, a hang or a huge allocation.

#include "core/common/sheet_table.h"

#include <string>
#include <string_view>

SheetTable ReadXlsxSheet(std::string_view bytes);

// A number as the sheet stores it ("1234", "1.5E3") as the text a person expects ("1234",
// "1500", "0.3").
std::string NumberCellText(std::string_view stored);
