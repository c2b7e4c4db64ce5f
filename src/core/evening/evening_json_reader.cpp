/*
 * Checked reading of parsed JSON. A JsonField pairs a pointer to one value with its place in the
 * document: operator[] and At step down and extend that place. The typed readers check type and
 * range, and on failure throw UnusableEvening through RefuseEvening, with the place and a Dutch
 * reason in the message. A missing key becomes a field over the shared null Missing, so the
 * failure is raised where the field is read, not where it is looked up.
 */
#include "core/evening/evening_json_reader.h"

#include "core/common/windows1252.h"

#include <cmath>

namespace {

// Lives for the whole program, so fields that point at it never outlive it.
const nlohmann::json Missing; // null: refused by every reading

} // namespace

void RefuseEvening(const std::string& reason) {
    throw UnusableEvening{"Avondbestand onbruikbaar: " + reason};
}

void JsonField::Refuse(const char* what) const {
    RefuseEvening("\"" + Where + "\" " + what);
}

JsonField JsonField::operator[](const char* key) const {
    // With an empty place only the key is used. Otherwise it is joined with a dot: "versions[0]"
    // and "schedule" give "versions[0].schedule".
    std::string path = Where.empty() ? key : Where + "." + key;
    // Looking up a key in a value that is not an object also gives Missing, so the error names the
    // full place.
    if (!Value->is_object()) return {Missing, std::move(path)};
    auto found = Value->find(key);
    return {found == Value->end() ? Missing : *found, std::move(path)};
}

JsonField JsonField::At(std::size_t index) const {
    // The index is added in brackets: "rounds" with index 2 gives "rounds[2]".
    return {(*Value)[index], Where + "[" + std::to_string(index) + "]"};
}

JsonField& JsonField::Object() {
    if (!Value->is_object()) Refuse("ontbreekt of is geen object");
    return *this;
}

JsonField& JsonField::List(std::size_t count, bool upTo) {
    if (!Value->is_array()) Refuse("ontbreekt of is geen lijst");
    const std::size_t size = Value->size();
    // With upTo, count is a maximum: count 3 and size 4 is refused. Without it, the size must
    // equal count.
    if (upTo ? size > count : size != count)
        RefuseEvening("\"" + Where + "\" heeft " + std::to_string(size) + " elementen; " +
                      (upTo ? "hoogstens " : "verwacht ") + std::to_string(count));
    return *this;
}

int64_t JsonField::Int(int64_t lo, int64_t hi) const {
    int64_t value = 0;
    if (Value->is_number_unsigned()) {
        uint64_t u = Value->get<uint64_t>();
        // An unsigned value above INT64_MAX becomes INT64_MAX, which the range check below then
        // refuses unless hi is INT64_MAX.
        value = u > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(u);
    } else if (Value->is_number_integer()) {
        value = Value->get<int64_t>();
    } else {
        Refuse("ontbreekt of is geen geheel getal");
    }
    if (value < lo || value > hi)
        Refuse(("is " + std::to_string(value) + "; toegestaan is " + std::to_string(lo) + ".." +
                std::to_string(hi))
                   .c_str());
    return value;
}

uint64_t JsonField::Unsigned() const {
    if (Value->is_number_unsigned()) return Value->get<uint64_t>();
    // Negative integers and every non-integer value are refused.
    if (Value->is_number_integer() && Value->get<int64_t>() >= 0)
        return static_cast<uint64_t>(Value->get<int64_t>());
    Refuse("ontbreekt of is geen geheel getal van 0 of meer");
}

double JsonField::Number(double limit) const {
    if (!Value->is_number()) Refuse("ontbreekt of is geen getal");
    const double value = Value->get<double>();
    // NaN, infinity and values whose magnitude exceeds limit are all refused.
    if (!std::isfinite(value) || std::fabs(value) > limit) Refuse("is geen bruikbaar getal");
    return value;
}

bool JsonField::Bool() const {
    if (!Value->is_boolean()) Refuse("ontbreekt of is geen true of false");
    return Value->get<bool>();
}

std::string JsonField::Text(std::size_t maxBytes) const {
    if (!Value->is_string()) Refuse("ontbreekt of is geen tekst");
    // The length is checked after conversion, so maxBytes counts Windows-1252 bytes: "é" takes two
    // bytes in UTF-8 but counts as one here.
    std::string bytes = Utf8ToWindows1252(Value->get_ref<const std::string&>());
    if (bytes.size() > maxBytes)
        Refuse(("is langer dan " + std::to_string(maxBytes) + " tekens").c_str());
    return bytes;
}
