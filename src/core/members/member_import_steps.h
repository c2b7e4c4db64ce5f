#pragma once
// The steps of an import that the window and the command line share: read the sheet and find
// its header, then put the planned members into the list as one step, with the configuration
// of a new list.

#include "core/common/common_state.h"
#include "core/common/ports.h"
#include "core/config/config_state.h"
#include "core/members/member_import.h"

#include <string>

struct SheetImport {
    SheetTable Table;
    SheetLayout Layout;
};

// Raises FileError when the file cannot be read and SheetError when it cannot be used.
SheetImport OpenSheetForImport(const std::string& fileName);

// The configuration of a list that an import starts: the defaults, with the register's size.
void StartImportedListConfig(CommonState& common, ConfigState& config, int memberCount);

// Puts the members into the list, or shows why not (no usable member, more than the register
// holds) and leaves list and configuration as they were. A new list gets a fresh configuration
// whose group marks the plan must have been made with (NewImportGroupMarks).
bool CommitImport(const ImportPlan& plan, ImportMode mode, CommonState& common, ConfigState& config,
                  MemberState& members, Messenger& messenger, ImportCounts* countsOut = nullptr);

// The configuration a new list gets, for planning before the list exists.
TCfgRec NewImportConfigRecord();

inline constexpr const char* NoMembersText =
    "Het werkblad heeft geen rij die als lid kan worden ingelezen (elke rij mist een naam of "
    "geslacht, of heeft een clubnummer dat vaker voorkomt). Er is niets veranderd.";
