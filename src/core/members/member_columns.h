#pragma once
// Which member field each column of an imported sheet holds: found from the column names in
// Dutch or English (case, spaces and punctuation ignored, common abbreviations included), and
// the row that holds those names (a title or blank rows may come first).

#include "core/common/sheet_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

enum class MemberColumn : uint8_t {
    Geen, // not used
    ClubNr,
    Roepnaam, // preferred over Voornaam when both are filled
    Voornaam,
    Tussenvoegsel,
    Achternaam,
    Geslacht,
    Straat,
    Huisnummer,
    Toevoeging,
    Postcode,
    Plaats,
    Telefoon,
    Mobiel, // used when there is no telephone
    EMail,
    Opmerking,
    Status,
    Count
};
inline constexpr std::size_t MemberColumnCount = static_cast<std::size_t>(MemberColumn::Count);

// The Dutch name of a column kind, as the preview window lists it.
std::string_view MemberColumnCaption(MemberColumn column);

// The kind a column name stands for; Geen when it names none.
MemberColumn ColumnForName(std::string_view name);

// One kind per sheet column; each kind is given to one column at most (the best-named one).
using ColumnMapping = std::vector<MemberColumn>;
ColumnMapping DetectMapping(const SheetRow& header);

struct SheetLayout {
    std::size_t HeaderIndex = 0; // index into SheetTable::Rows
    ColumnMapping Mapping;
};

// The header: the first of the first 20 rows that names at least two member fields, one of them
// a name. Raises SheetError when there is none.
SheetLayout FindHeader(const SheetTable& table);

bool MapsColumn(const ColumnMapping& mapping, MemberColumn column);
