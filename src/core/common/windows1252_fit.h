#pragma once
// Text from outside (a spreadsheet, UTF-8) made to fit the register's code page, Windows-1252.
// The rule the organiser is shown: a letter with an accent that the code page lacks becomes the
// same letter without the accent (Ł -> L, ő -> o, ș -> s); a line break or other control
// character becomes a space; any other character becomes "?".

#include <string>
#include <string_view>
#include <vector>

struct FittedText {
    std::string Bytes;                 // Windows-1252
    std::vector<std::string> Replaced; // each replaced character as "Ł→L" (UTF-8)
};

FittedText FitToWindows1252(std::string_view utf8);

// The rule above in one line, for the preview window and the report.
inline constexpr const char* ReplacementRuleText =
    "Tekens die het ledenbestand niet kent, worden vervangen: een letter met accent door dezelfde "
    "letter zonder accent, een regeleinde of tab door een spatie, andere tekens door een "
    "vraagteken.";
