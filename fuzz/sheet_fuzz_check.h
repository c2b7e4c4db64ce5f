#pragma once
// What every sheet reader must leave, whatever the bytes: a table within the limits, and an
// import plan whose members fit the register (unique club numbers, texts within capacity) or a
// message.

#include "core/members/member_import_steps.h"
#include "fuzz_support.h"

#include <set>

inline void CheckSheetImport(const SheetTable& table) {
    Require(table.Rows.size() <= MaxSheetRows);
    for (const SheetRow& row : table.Rows) {
        Require(row.Cells.size() <= MaxSheetColumns);
        for (const std::string& cell : row.Cells) Require(cell.size() <= MaxCellBytes);
    }
    SheetLayout layout;
    try {
        layout = FindHeader(table);
    } catch (const SheetError&) {
        return;
    }
    ImportPlan plan = PlanImport(table, layout, NewImportConfigRecord());
    std::set<int> numbers;
    for (const ImportedMember& m : plan.Members) {
        Require(m.Record.ClubNo >= 1 && numbers.insert(m.Record.ClubNo).second);
        Require(m.Record.Voornaam.Length <= 24 && m.Record.AchterNaam.Length <= 40);
        Require(!m.Record.Voornaam.Empty() || !m.Record.AchterNaam.Empty());
    }
    MemberState list;
    ImportCounts counts = ApplyImport(plan, list, ImportMode::NieuweLijst);
    Require(counts.Refused ? list.MemberCount == 0 : list.MemberCount == counts.Total);
    Require(list.MemberList.size() == static_cast<std::size_t>(list.MemberCount) + 1);
}
