#pragma once
// Members from a spreadsheet: each row below the header becomes a member record as the preview
// shows it, with every problem listed by row; then the records go into a new list or are merged
// into the open one. Nothing is lost silently: cut text, replaced characters, skipped rows and
// given club numbers are all in the problem list.

#include "core/common/sheet_table.h"
#include "core/config/config_records.h"
#include "core/members/member_columns.h"
#include "core/members/member_state.h"

#include <cstdint>
#include <string>
#include <vector>

// The register holds at most this many members; an import that would pass it is refused whole.
inline constexpr int MaxRegisterMembers = 400;

enum class ImportProblemKind { Overgeslagen, Ingekort, Vervangen, Opmerking };

struct ImportProblem {
    int Row = 0; // the sheet's row number; 0 for the sheet as a whole
    ImportProblemKind Kind = ImportProblemKind::Opmerking;
    std::string Field; // the grid's name of the field, empty for the whole row
    std::string Text;  // Dutch, UTF-8
};

// The fields of a record that the sheet filled; a merge changes only these.
enum ImportedField : uint16_t {
    FieldVoornaam = 1,
    FieldAchterNaam = 2,
    FieldGroep = 4,
    FieldStatCode = 8,
    FieldAdres = 16,
    FieldPostCode = 32,
    FieldPlaats = 64,
    FieldTelefoon = 128,
    FieldEMail = 256,
    FieldOpmerking = 512,
};

struct ImportedMember {
    int Row = 0;
    TLidRec Record{};
    uint16_t Filled = 0;
};

struct ImportPlan {
    std::vector<ImportedMember> Members;
    std::vector<ImportProblem> Problems;
    int RowsRead = 0; // rows below the header that were not blank
};

enum class ImportMode { NieuweLijst, Samenvoegen };

// The records the rows give, with the configuration's group marks. mergeInto, when given, is
// the list they will be merged into: members without a club number get one that is free in it.
ImportPlan PlanImport(const SheetTable& table, const SheetLayout& layout, const TCfgRec& cfg,
                      const MemberState* mergeInto = nullptr);

struct ImportCounts {
    int Added = 0;
    int Updated = 0;
    int Total = 0;        // members in the list afterwards
    bool Refused = false; // more than MaxRegisterMembers: the list was left as it was
};

// Puts the planned members into the list: a new list holds just them; a merge updates the
// member with the same club number field by field (filled fields only) and adds the others at
// the end. Nothing is deleted.
ImportCounts ApplyImport(const ImportPlan& plan, MemberState& members, ImportMode mode);

// The message for an import that would pass the register's limit (Windows-1252).
std::string TooManyMembersText(int total);
