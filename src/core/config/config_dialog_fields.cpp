/*
 * Turns the configuration dialog's field texts and check-box states into the configuration record,
 * and reads the record back as text for the dialog. CheckConfigTextField sends each field its own
 * way. The club name is stored as typed, and group marks go through CheckGroupMark. The five
 * counts are parsed by ConvertConfigNumber, checked against ConfigFieldRange through RangeCheck
 * when asked, and refusals are reported by ReportRange with a code that is also put in ErrorCode.
 * Check boxes write Telling and the bits of Cfgflags directly.
 */
#include "core/config/config_dialog_fields.h"

#include "core/common/error_report.h"
#include "core/config/config_file.h"
#include "core/config/config_ranges.h"

#include <cstdint>
#include <limits>

namespace {

// Only spaces and tabs count as blanks, and an all-blank text ends up empty.
std::string_view Trim(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void ReportTooLarge(CommonState& common, Messenger& messenger, std::string_view trimmed) {
    std::string text = "Aantal te groot ";
    text.append(trimmed);
    ReportError({messenger, common.ErrorCode}, text, 0, 1, NoAdvice);
}

void ReportNotANumber(CommonState& common, Messenger& messenger, std::string_view subject) {
    ReportError({messenger, common.ErrorCode}, subject, 0, 5, 5);
}

// Returns the ErrorCode the range table gives, 0 when the value passes.
int RangeCheck(const ConfigState& config, int field, int value) {
    struct Codes {
        int Field, Below, Above;
    };
    // Each count has one code for too small and one for too large. ReportRange gives each small
    // code its own report and sends every large code (12 to 16) to ReportTooLarge. Example: 40
    // courts against the range 1..32 gives 15, and 0 courts gives 5.
    static constexpr Codes codes[] = {{FieldNLeden, 2, 12},
                                      {FieldNDubRonden, 3, 13},
                                      {FieldNMixRonden, 4, 14},
                                      {FieldNBanen, 5, 15},
                                      {FieldNMatches, 8, 16}};
    const ConfigRange range = ConfigFieldRange(config.Config.CfgRec, field);
    // A field missing from this table falls through to 0 and passes.
    for (const Codes& c : codes) {
        if (c.Field != field) continue;
        if (value < range.Lowest) return c.Below;
        if (value > range.Highest) return c.Above;
    }
    return 0;
}

void ReportRange(CommonState& common, Messenger& messenger, int code, std::string_view trimmed) {
    switch (code) {
    // Too few members has a report of its own with an empty subject, while the other small codes
    // name their field.
    case 2:
        ReportError({messenger, common.ErrorCode}, "", 1, 0, 0);
        break;
    case 3:
        ReportNotANumber(common, messenger, "Geen tolvex ");
        break;
    case 4:
        ReportNotANumber(common, messenger, "Geen mixtolvex ");
        break;
    case 5:
        ReportNotANumber(common, messenger, "Aantal banen ");
        break;
    case 8:
        ReportNotANumber(common, messenger, "Aantal matches ");
        break;
    default:
        ReportTooLarge(common, messenger, trimmed);
        break;
    }
}

void CheckGroupMark(CommonState& common, ConfigState& config, Messenger& messenger, int field,
                    std::string_view text) {
    std::string_view trimmed = Trim(text);
    // An empty mark is refused too: members are told apart by their group mark, and an empty
    // one would match the placeholders' empty group.
    if (!trimmed.empty() && IsLetter(trimmed.front())) {
        // Only the trimmed text is stored, and any field other than FieldGroep1 writes the second
        // mark.
        config.Config.CfgRec.Grpn[field == FieldGroep1 ? 0 : 1].Assign(trimmed);
        return;
    }
    std::string report = "Aanduiding foutief ";
    report.append(trimmed);
    ReportError({messenger, common.ErrorCode}, report, 0, 2, NoAdvice);
}

} // namespace

std::optional<int16_t> ConvertConfigNumber(std::string_view text) {
    std::string_view t = Trim(text);
    if (t.empty()) return int16_t{0};
    bool negative = false;
    if (t.front() == '+' || t.front() == '-') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // A lone sign is refused, unlike an empty text, which counts as 0.
    if (t.empty()) return std::nullopt;
    // Digits stop adding once the value passes 100000, which keeps it far from int64 overflow but
    // still beyond the 16-bit range; every later character is still tested. Example: "99999999"
    // holds at 999999 and returns 32767, "-40000" returns -32768, and "12a" gives nullopt.
    int64_t value = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        if (value <= 100000) value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(value);
}

void CheckConfigTextField(CommonState& common, ConfigState& config, Messenger& messenger,
                          Beeper& bell, int field, std::string_view text, bool check) {
    switch (field) {
    case FieldClubNaam:
        config.Config.CfgRec.ClubNaam.Assign(text);
        return;
    case FieldGroep1:
    case FieldGroep2:
        CheckGroupMark(common, config, messenger, field, text);
        return;
    case FieldNLeden:
    case FieldNDubRonden:
    case FieldNMixRonden:
    case FieldNBanen:
    case FieldNMatches:
        break;
    default:
        return;
    }
    std::optional<int16_t> converted = ConvertConfigNumber(text);
    // A text that is not a number only beeps and goes on as 0. Without check, or when 0 lies in
    // the range (rounds, matches), that 0 is stored.
    if (!converted) bell.Beep();
    int16_t value = converted.value_or(0);
    // ErrorCode is cleared for every number field, so an accepted value leaves no earlier code
    // behind.
    common.ErrorCode = 0;
    // Without check, any value in the 16-bit range is stored, even one the ranges would refuse.
    if (check) {
        int code = RangeCheck(config, field, value);
        if (code > 0) {
            common.ErrorCode = code;
            ReportRange(common, messenger, code, Trim(text));
            bell.Beep();
            // A refused value never reaches the configuration: the field keeps what it had.
            return;
        }
    }
    StoreConfigNumber(config.Config.CfgRec, field, value);
}

void CheckGamesField(ConfigState& config, bool checked, bool& matchChanged) {
    // Packed record fields are read and written by value: a reference could be misaligned.
    if (checked) {
        // matchChanged is only ever set, never cleared, and only when counting goes from off to
        // on.
        if (config.Config.CfgRec.Telling == 0) matchChanged = true;
        config.Config.CfgRec.Telling = 1;
    } else {
        config.Config.CfgRec.Telling = 0;
    }
}

void CheckOptionField(ConfigState& config, int field, bool checked) {
    // A field outside 10..12 gives bit 0, which leaves the flags as they were whether checked or
    // not.
    uint16_t bit = field == FieldVeelWeinig ? CfgWarnCourts
                   : field == FieldHelpmess ? CfgShowProgress
                   : field == FieldBaancode ? CfgCourtCoding
                                            : 0;
    const uint16_t flags = config.Config.CfgRec.Cfgflags;
    config.Config.CfgRec.Cfgflags =
        checked ? static_cast<uint16_t>(flags | bit) : static_cast<uint16_t>(flags & ~bit);
}

bool PrepareConfigDial(CommonState& common, ConfigState& config, Messenger& messenger, bool nieuw,
                       bool memberListLoaded) {
    if (nieuw) {
        // The whole object is reset before the defaults, and a new configuration opens even
        // without a member list.
        config.Config = TConfigObj{};
        DefaultConfig(common, config);
        return true;
    }
    if (!memberListLoaded) {
        messenger.Show("Geen Ledenbestand geladen", KindWaarschuwing, ButtonsOK);
        return false;
    }
    return true;
}

// The club name and group marks come back as their stored text; check-box fields and unknown
// fields give an empty text.
std::string ConfigFieldText(const ConfigState& config, int field) {
    const TCfgRec& cfg = config.Config.CfgRec;
    switch (field) {
    case FieldClubNaam:
        return cfg.ClubNaam.Str();
    case FieldNLeden:
        return std::to_string(cfg.NLeden);
    case FieldNDubRonden:
        return std::to_string(cfg.NDubRonden);
    case FieldNMixRonden:
        return std::to_string(cfg.NMixRonden);
    case FieldNBanen:
        return std::to_string(cfg.NBanen);
    case FieldGroep1:
        return cfg.Grpn[0].Str();
    case FieldGroep2:
        return cfg.Grpn[1].Str();
    case FieldNMatches:
        return std::to_string(cfg.NMatches);
    default:
        return {};
    }
}
