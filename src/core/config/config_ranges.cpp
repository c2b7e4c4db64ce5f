#include "core/config/config_ranges.h"

#include "core/config/config_dialog_fields.h"

#include <algorithm>

namespace {

constexpr int NumberFields[] = {FieldNLeden, FieldNDubRonden, FieldNMixRonden, FieldNBanen,
                                FieldNMatches};

} // namespace

ConfigRange ConfigFieldRange(const TCfgRec& cfg, int field) {
    switch (field) {
    case FieldNLeden:
        return {4, 400};
    case FieldNDubRonden:
        return {0, 24};
    case FieldNMixRonden: {
        // A doubles count out of range must not push the mixed range upside down.
        const int doubles = std::clamp(static_cast<int>(cfg.NDubRonden), 0, 24);
        return {0, 24 - doubles};
    }
    case FieldNBanen:
        return {1, 32};
    case FieldNMatches:
        return {0, 40};
    default:
        return {0, 0};
    }
}

const char* ConfigFieldLabel(int field) {
    switch (field) {
    case FieldNLeden:
        return "Aantal leden";
    case FieldNDubRonden:
        return "Aantal ronden Tolvex";
    case FieldNMixRonden:
        return "Aantal ronden Mix";
    case FieldNBanen:
        return "Aantal banen";
    case FieldNMatches:
        return "Aantal Matches";
    default:
        return "";
    }
}

bool IsConfigNumberField(int field) {
    return std::find(std::begin(NumberFields), std::end(NumberFields), field) !=
           std::end(NumberFields);
}

long ConfigNumber(const TCfgRec& cfg, int field) {
    switch (field) {
    case FieldNLeden:
        return cfg.NLeden;
    case FieldNDubRonden:
        return cfg.NDubRonden;
    case FieldNMixRonden:
        return cfg.NMixRonden;
    case FieldNBanen:
        return cfg.NBanen;
    case FieldNMatches:
        return cfg.NMatches;
    default:
        return 0;
    }
}

void StoreConfigNumber(TCfgRec& cfg, int field, long value) {
    switch (field) {
    case FieldNLeden:
        cfg.NLeden = static_cast<int32_t>(value);
        break;
    case FieldNDubRonden:
        cfg.NDubRonden = static_cast<int32_t>(value);
        break;
    case FieldNMixRonden:
        cfg.NMixRonden = static_cast<int32_t>(value);
        break;
    case FieldNBanen:
        cfg.NBanen = static_cast<int16_t>(value);
        break;
    case FieldNMatches:
        cfg.NMatches = static_cast<int16_t>(value);
        break;
    default:
        break;
    }
}

bool BringCountsIntoRange(ConfigState& config, Messenger& messenger) {
    TCfgRec& cfg = config.Config.CfgRec;
    std::string changes;
    // In field order: the mixed range depends on the doubles count already brought into range.
    // The register size is left as it is: a member file without a count of its own is read with
    // it, so changing it would change the list that file loads.
    for (int field : NumberFields) {
        if (field == FieldNLeden) continue;
        const ConfigRange range = ConfigFieldRange(cfg, field);
        const long value = ConfigNumber(cfg, field);
        const long fitted = std::clamp<long>(value, range.Lowest, range.Highest);
        if (fitted == value) continue;
        StoreConfigNumber(cfg, field, fitted);
        changes += "\r" + std::string(ConfigFieldLabel(field)) + ": " + std::to_string(value) +
                   " wordt " + std::to_string(fitted);
    }
    if (changes.empty()) return false;
    messenger.Show("Waarden buiten bereik in " + config.ConfigFileName + " aangepast:" + changes,
                   KindWaarschuwing, ButtonsOK);
    return true;
}
