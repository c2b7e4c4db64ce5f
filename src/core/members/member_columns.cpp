/*
 * Matches the header cells of an imported sheet to member fields. Each cell name is cut down to
 * lower-case letters and digits and looked up in a table of aliases, each giving a field and a
 * rank. DetectMapping assigns each field to the cell with the best rank. FindHeader tries the
 * first 20 rows until one maps at least two fields, one of them a name field. Captions holds the
 * caption of each MemberColumn, looked up by its numeric value.
 */
#include "core/members/member_columns.h"

#include <algorithm>
#include <string>

namespace {

struct Alias {
    std::string_view Name; // lower-case letters and digits only
    MemberColumn Column;
    int Rank; // the lower, the better a column of this name fits the field
};

using enum MemberColumn;

// The first alias with an equal name is used; names must already be in normalised form, or they
// never match.
constexpr Alias Aliases[] = {
    {"clubnr", ClubNr, 0},
    {"clubnummer", ClubNr, 0},
    {"lidnr", ClubNr, 0},
    {"lidnummer", ClubNr, 0},
    {"lidno", ClubNr, 0},
    {"memberid", ClubNr, 0},
    {"membernumber", ClubNr, 0},
    {"memberno", ClubNr, 0},
    {"relatienummer", ClubNr, 1},
    {"relatienr", ClubNr, 1},
    {"relnr", ClubNr, 1},
    {"bondsnummer", ClubNr, 2},
    {"knltbnummer", ClubNr, 2},
    {"nummer", ClubNr, 3},
    {"id", ClubNr, 3},
    {"roepnaam", Roepnaam, 0},
    {"roepnm", Roepnaam, 0},
    {"nickname", Roepnaam, 0},
    {"callname", Roepnaam, 0},
    {"voornaam", Voornaam, 0},
    {"voornamen", Voornaam, 1},
    {"vnaam", Voornaam, 0},
    {"firstname", Voornaam, 0},
    {"givenname", Voornaam, 0},
    {"forename", Voornaam, 0},
    {"first", Voornaam, 1},
    {"tussenvoegsel", Tussenvoegsel, 0},
    {"tussenvoegsels", Tussenvoegsel, 0},
    {"tussenv", Tussenvoegsel, 0},
    {"tv", Tussenvoegsel, 1},
    {"voorvoegsel", Tussenvoegsel, 0},
    {"prefix", Tussenvoegsel, 0},
    {"infix", Tussenvoegsel, 0},
    {"achternaam", Achternaam, 0},
    {"anaam", Achternaam, 0},
    {"familienaam", Achternaam, 0},
    {"lastname", Achternaam, 0},
    {"surname", Achternaam, 0},
    {"familyname", Achternaam, 0},
    {"last", Achternaam, 1},
    {"naam", Achternaam, 2},
    {"name", Achternaam, 2},
    {"geslacht", Geslacht, 0},
    {"gesl", Geslacht, 0},
    {"sekse", Geslacht, 0},
    {"mv", Geslacht, 0},
    {"gender", Geslacht, 0},
    {"sex", Geslacht, 0},
    {"grp", Geslacht, 1},
    {"groep", Geslacht, 1},
    {"straat", Straat, 0},
    {"straatnaam", Straat, 0},
    {"street", Straat, 0},
    {"adres", Straat, 1},
    {"address", Straat, 1},
    {"straatenhuisnummer", Straat, 1},
    {"huisnummer", Huisnummer, 0},
    {"huisnr", Huisnummer, 0},
    {"hnr", Huisnummer, 0},
    {"huisno", Huisnummer, 0},
    {"housenumber", Huisnummer, 0},
    {"toevoeging", Toevoeging, 0},
    {"huisnummertoevoeging", Toevoeging, 0},
    {"huisnrtoev", Toevoeging, 0},
    {"toev", Toevoeging, 0},
    {"postcode", Postcode, 0},
    {"pc", Postcode, 1},
    {"zip", Postcode, 0},
    {"zipcode", Postcode, 0},
    {"postalcode", Postcode, 0},
    {"plaats", Plaats, 0},
    {"woonplaats", Plaats, 0},
    {"wpl", Plaats, 0},
    {"stad", Plaats, 1},
    {"city", Plaats, 0},
    {"town", Plaats, 0},
    {"telefoon", Telefoon, 0},
    {"tel", Telefoon, 0},
    {"telnr", Telefoon, 0},
    {"telefoonnummer", Telefoon, 0},
    {"telefoonvast", Telefoon, 0},
    {"vastetelefoon", Telefoon, 0},
    {"telefoonthuis", Telefoon, 0},
    {"phone", Telefoon, 0},
    {"telephone", Telefoon, 0},
    {"phonenumber", Telefoon, 0},
    {"mobiel", Mobiel, 0},
    {"mob", Mobiel, 0},
    {"mobielnummer", Mobiel, 0},
    {"mobieltelefoon", Mobiel, 0},
    {"telefoonmobiel", Mobiel, 0},
    {"gsm", Mobiel, 0},
    {"mobile", Mobiel, 0},
    {"mobilephone", Mobiel, 0},
    {"cellphone", Mobiel, 0},
    {"email", EMail, 0},
    {"emailadres", EMail, 0},
    {"emailaddress", EMail, 0},
    {"mail", EMail, 1},
    {"opmerking", Opmerking, 0},
    {"opmerkingen", Opmerking, 0},
    {"opm", Opmerking, 0},
    {"remark", Opmerking, 0},
    {"remarks", Opmerking, 0},
    {"notes", Opmerking, 0},
    {"note", Opmerking, 0},
    {"comment", Opmerking, 0},
    {"memo", Opmerking, 1},
    {"actie", Status, 0},
    {"actiestatus", Status, 0},
    {"statcode", Status, 0},
    {"statuscode", Status, 0},
    {"status", Status, 1},
};

// Looked up by the numeric value of MemberColumn, so the order must follow the enum; the
// static_assert checks only the count.
constexpr std::string_view Captions[] = {
    "(niet gebruiken)", "Clubnummer", "Roepnaam",   "Voornaam",   "Tussenvoegsel", "Achternaam",
    "Geslacht",         "Straat",     "Huisnummer", "Toevoeging", "Postcode",      "Plaats",
    "Telefoon",         "Mobiel",     "E-mail",     "Opmerking",  "Actiestatus"};
static_assert(std::size(Captions) == MemberColumnCount);

// Letters and digits in lower case; "E-mail adres" and "e_mailadres" are the same name.
std::string NormalisedName(std::string_view name) {
    std::string out;
    // Spaces, punctuation and any byte outside ASCII are dropped; a name made only of such
    // characters becomes empty and matches no alias.
    for (char c : name) {
        if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
    }
    return out;
}

const Alias* FindAlias(std::string_view name) {
    std::string key = NormalisedName(name);
    for (const Alias& alias : Aliases)
        if (alias.Name == key) return &alias;
    return nullptr;
}

bool IsNameColumn(MemberColumn c) {
    return c == Achternaam || c == Voornaam || c == Roepnaam;
}

} // namespace

// The column is used as an index without a check, so it must be a valid MemberColumn.
std::string_view MemberColumnCaption(MemberColumn column) {
    return Captions[static_cast<std::size_t>(column)];
}

// A name that matches no alias gives Geen.
MemberColumn ColumnForName(std::string_view name) {
    const Alias* alias = FindAlias(name);
    return alias ? alias->Column : Geen;
}

ColumnMapping DetectMapping(const SheetRow& header) {
    // One entry per header cell, each Geen until a field is given to it.
    ColumnMapping mapping(header.Cells.size(), Geen);
    std::array<int, MemberColumnCount> bestRank;
    // 1000 is above every rank in the table (the highest is 3), so it means no cell found for the
    // field.
    bestRank.fill(1000);
    std::array<std::size_t, MemberColumnCount> bestColumn{};
    for (std::size_t i = 0; i < header.Cells.size(); ++i) {
        const Alias* alias = FindAlias(header.Cells[i]);
        if (!alias) continue;
        auto kind = static_cast<std::size_t>(alias->Column);
        // Only a strictly lower rank replaces, so with equal ranks the leftmost cell wins.
        // Example: "Naam" (rank 2) in cell 0 and "Achternaam" (rank 0) in cell 3: cell 3 gets
        // Achternaam and cell 0 stays Geen.
        if (alias->Rank < bestRank[kind]) {
            bestRank[kind] = alias->Rank;
            bestColumn[kind] = i;
        }
    }
    // Kind 0 is skipped. Each field goes to at most one cell, and cells that lost to a better
    // alias stay Geen.
    for (std::size_t kind = 1; kind < MemberColumnCount; ++kind)
        if (bestRank[kind] < 1000) mapping[bestColumn[kind]] = static_cast<MemberColumn>(kind);
    return mapping;
}

SheetLayout FindHeader(const SheetTable& table) {
    // Only the first 20 rows are searched, or fewer if the sheet is shorter.
    std::size_t rows = std::min<std::size_t>(table.Rows.size(), 20);
    for (std::size_t r = 0; r < rows; ++r) {
        ColumnMapping mapping = DetectMapping(table.Rows[r]);
        long named =
            std::count_if(mapping.begin(), mapping.end(), [](MemberColumn c) { return c != Geen; });
        // A row "Naam, Geslacht" maps Achternaam and Geslacht and is taken. "Postcode, Plaats"
        // maps two fields but no name field and is passed over.
        if (named >= 2 && std::any_of(mapping.begin(), mapping.end(), IsNameColumn))
            return {r, std::move(mapping)};
    }
    // Reached when no row searched qualifies, including an empty sheet.
    throw SheetError("In de eerste rijen staat geen kopregel met kolomnamen als \"Achternaam\", "
                     "\"Voornaam\" en \"Geslacht\". Zet de kolomnamen boven de leden en "
                     "importeer het bestand opnieuw.");
}

bool MapsColumn(const ColumnMapping& mapping, MemberColumn column) {
    // True when any cell is mapped to the column.
    return std::find(mapping.begin(), mapping.end(), column) != mapping.end();
}
