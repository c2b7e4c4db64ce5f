#include "core/common/column_text.h"

std::string_view ColumnText(PrintCanvas& canvas, std::string_view text, int room) {
    if (room <= 0) return {};
    if (canvas.TextWidth(text) <= room) return text;
    // Widths grow with every character: the longest start that fits, by halving.
    std::size_t fits = 0;
    std::size_t tooLong = text.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (canvas.TextWidth(text.substr(0, middle)) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    return text.substr(0, fits);
}
