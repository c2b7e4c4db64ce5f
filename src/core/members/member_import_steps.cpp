/*
 * Reads a sheet and finds its header, builds the configuration that an imported list starts with,
 * and puts a planned import into the member list. CommitImport refuses an empty plan, then lets
 * ApplyImport decide. Only when the import is not refused does it give a new list a fresh
 * configuration and the name "N_N", so a refused import leaves the list and the configuration as
 * they were.
 */
#include "core/members/member_import_steps.h"

#include "core/common/sheet_file.h"
#include "core/config/config_file.h"

#include <algorithm>

SheetImport OpenSheetForImport(const std::string& fileName) {
    SheetImport sheet{ReadSheetFile(fileName), {}};
    sheet.Layout = FindHeader(sheet.Table);
    return sheet;
}

void StartImportedListConfig(CommonState& common, ConfigState& config, int memberCount) {
    config.Config = TConfigObj{};
    DefaultConfig(common, config);
    // The dialog accepts 4..400 as the register's size.
    config.Config.CfgRec.NLeden = std::clamp(memberCount, 4, MaxRegisterMembers);
    config.Config.PrnCFGRecord = config.PrnCfg;
}

TCfgRec NewImportConfigRecord() {
    CommonState common;
    ConfigState config;
    // The size does not matter here: only the record's other settings are used for planning, and
    // StartImportedListConfig clamps any count to 4..400.
    StartImportedListConfig(common, config, 24);
    return config.Config.CfgRec;
}

bool CommitImport(const ImportPlan& plan, ImportMode mode, CommonState& common, ConfigState& config,
                  MemberState& members, Messenger& messenger, ImportCounts* countsOut) {
    if (plan.Members.empty()) {
        messenger.Show(NoMembersText, KindFout, ButtonsOK);
        return false;
    }
    ImportCounts counts = ApplyImport(plan, members, mode);
    // The counts go out even when the import is refused, so the caller also sees the total that
    // passed the limit.
    if (countsOut) *countsOut = counts;
    if (counts.Refused) {
        messenger.Show(TooManyMembersText(counts.Total), KindFout, ButtonsOK);
        return false;
    }
    if (mode == ImportMode::NieuweLijst) {
        // Sized from the members in the list afterwards; for example, 3 members give a register of
        // 4 and 500 give 400.
        StartImportedListConfig(common, config, counts.Total);
        config.ConfigExists = true;
        members.MemberFileName = "N_N";
    }
    members.MemberListLoaded = true;
    members.MemberDataPresent = true;
    return true;
}
