#include "core/evening/evening_json_format.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t InlineObjectWidth = 100;

// Numbers and truth values, most of a file, without the detour of a string of their own.
void AppendScalar(const Json& value, std::string& out) {
    if (value.is_number_unsigned())
        out += std::to_string(value.get<uint64_t>());
    else if (value.is_number_integer())
        out += std::to_string(value.get<int64_t>());
    else if (value.is_boolean())
        out += value.get<bool>() ? "true" : "false";
    // Text that is not UTF-8 (a member file name) must not stop the write.
    else
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendKey(const std::string& key, std::string& out) {
    AppendScalar(Json(key), out);
    out += ": ";
}

bool HoldsObject(const Json& value) {
    if (value.is_object()) return true;
    if (!value.is_array()) return false;
    for (const Json& element : value)
        if (HoldsObject(element)) return true;
    return false;
}

void AppendInline(const Json& value, std::string& out) {
    if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const Json& element : value) {
            if (!first) out += ',';
            first = false;
            AppendInline(element, out);
        }
        out += ']';
    } else if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, element] : value.items()) {
            if (!first) out += ", ";
            first = false;
            AppendKey(key, out);
            AppendInline(element, out);
        }
        out += '}';
    } else {
        AppendScalar(value, out);
    }
}

// Lists without objects always fit on one line; an object fits when it holds no object and its
// line is short. The line is made once and used when it fits.
bool AppendOnOneLine(const Json& value, std::string& out) {
    if (!value.is_object()) {
        if (HoldsObject(value)) return false;
        AppendInline(value, out);
        return true;
    }
    for (const auto& [key, element] : value.items())
        if (HoldsObject(element)) return false;
    const std::size_t start = out.size();
    AppendInline(value, out);
    if (out.size() - start <= InlineObjectWidth) return true;
    out.resize(start);
    return false;
}

void Append(const Json& value, int depth, std::string& out) {
    if (value.empty()) {
        AppendInline(value, out);
        return;
    }
    if (AppendOnOneLine(value, out)) return;
    const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (const auto& [key, element] : value.items()) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        if (object) AppendKey(key, out);
        Append(element, depth + 1, out);
    }
    out += '\n' + std::string(static_cast<std::size_t>(depth) * 2, ' ') + (object ? '}' : ']');
}

} // namespace

std::string ReadableJsonText(const nlohmann::ordered_json& value) {
    std::string out;
    Append(value, 0, out);
    out += '\n';
    return out;
}
