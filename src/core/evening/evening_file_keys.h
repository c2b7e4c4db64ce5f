#pragma once
// The words the evening file and its reader share.

inline constexpr const char* EveningFormatName = "tolvex-avond";
inline constexpr const char* GroupKeys[2] = {"heren", "dames"};
inline constexpr const char* ResultKeys[3] = {"men", "women", "mixed"};
