// Any byte sequence as the file handed to the import (told apart by content, then read as a
// comma-separated list): a table within the limits and a sound import plan, or a message.

#include "core/common/sheet_file.h"
#include "sheet_fuzz_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        CheckSheetImport(ReadSheetImage({reinterpret_cast<const char*>(data), size}));
    } catch (const SheetError&) {
    }
    return 0;
}
