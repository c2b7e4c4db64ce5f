#pragma once
// A text printed in a column of a table: what does not fit is cut at the column's edge, so it
// never runs over the next column.

#include "core/common/print_canvas.h"

#include <string_view>

// The longest start of text that is at most room pixels wide on the canvas ("" when nothing
// fits).
std::string_view ColumnText(PrintCanvas& canvas, std::string_view text, int room);
