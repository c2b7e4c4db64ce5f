// Any byte sequence as a comma-separated member list: a table within the limits and a sound
// import plan, or a message.

#include "core/common/csv_reader.h"
#include "sheet_fuzz_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        CheckSheetImport(ReadCsvSheet({reinterpret_cast<const char*>(data), size}));
    } catch (const SheetError&) {
    }
    return 0;
}
