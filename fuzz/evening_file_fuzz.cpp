// Any byte sequence as an evening file: it ends in an evening or in one Dutch message, and an
// evening that loads is written and read back to the same file text.

#include "core/evening/evening_file.h"
#include "fuzz_support.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    EveningLoad load = LoadEveningText(bytes);
    Require(load.Loaded.has_value() != !load.Error.empty());
    Require(!load.UnknownVersion || !load.Loaded);
    if (!load.Loaded) return 0;

    const std::string text = EveningFileText(*load.Loaded, load.Info);
    EveningLoad again = LoadEveningText(text);
    Require(again.Loaded.has_value());
    Require(EveningFileText(*again.Loaded, again.Info) == text);
    Require(!EveningSummaryText(*again.Loaded).empty());
    return 0;
}
