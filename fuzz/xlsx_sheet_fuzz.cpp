// Any byte sequence as an Excel workbook (damaged zips, hostile XML, huge parts): a table within
// the limits and a sound import plan, or a message.

#include "core/common/xlsx_reader.h"
#include "sheet_fuzz_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        CheckSheetImport(ReadXlsxSheet({reinterpret_cast<const char*>(data), size}));
    } catch (const SheetError&) {
    }
    return 0;
}
