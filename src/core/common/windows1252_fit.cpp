/*
 * Converts UTF-8 text to Windows-1252 one character at a time and records every character it had
 * to replace. Each character is first tried with Utf8ToWindows1252. What that cannot encode falls
 * back to BaseLetter and then to "?", and control characters become a space. Each replacement is
 * noted in Dutch for the organiser.
 */
#include "core/common/windows1252_fit.h"

#include "core/common/windows1252.h"

#include <cstdint>

namespace {

// Base letters of U+0100..U+017F (Latin Extended-A), in code point order.
constexpr std::string_view LatinExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRr"
    "SsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

// The letter without its accent; empty when the character is no such letter.
std::string_view BaseLetter(char32_t cp) {
    // IJ and ij are handled first, as the only letters here that become two letters.
    if (cp == 0x0132) return "IJ"; // the Dutch ligature is two letters
    if (cp == 0x0133) return "ij";
    // The string is indexed by cp minus 0x100, one letter for each code point of the block.
    if (cp >= 0x100 && cp < 0x100 + LatinExtendedA.size())
        return LatinExtendedA.substr(cp - 0x100, 1);
    switch (cp) {
    case 0x0218:
        return "S"; // comma below, as in Romanian
    case 0x0219:
        return "s";
    case 0x021A:
        return "T";
    case 0x021B:
        return "t";
    default:
        return {};
    }
}

// Decodes one character at i; advances i. Malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    auto b = static_cast<uint8_t>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // A bad lead byte, or a sequence cut off by the end, consumes only one byte, so each following
    // byte is decoded again on its own.
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto c = static_cast<uint8_t>(s[i + k]);
        if ((c >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    return cp;
}

} // namespace

FittedText FitToWindows1252(std::string_view utf8) {
    FittedText out;
    out.Bytes.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t start = i;
        char32_t cp = NextCodePoint(utf8, i);
        std::string original(utf8.substr(start, i - start));
        if (cp >= 0x20 && cp != 0xFFFD) {
            std::string encoded = Utf8ToWindows1252(original);
            // A "?" result is read as no mapping, unless the character was "?" itself.
            if (encoded != "?" || cp == '?') {
                out.Bytes += encoded;
                continue;
            }
        }
        // Control characters below 0x20 become a space. Letters become their base letter, so
        // U+0219 becomes "s" and is noted as "ș → s". U+FFFD, whether from malformed bytes or
        // present in the input, becomes "?".
        bool control = cp < 0x20;
        std::string_view replacement = control ? " " : BaseLetter(cp);
        if (replacement.empty()) replacement = "?";
        out.Bytes += replacement;
        std::string shown = control ? (cp == '\n' || cp == '\r' ? "regeleinde" : "stuurteken")
                            : cp == 0xFFFD ? "ongeldig teken"
                                           : original;
        out.Replaced.push_back(shown + " \u2192 " +
                               (control ? std::string("spatie") : std::string(replacement)));
    }
    return out;
}
