#include "core/evening/evening_json_format.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t InlineObjectWidth = 100;

std::string Scalar(const Json& value) {
    // Text that is not UTF-8 (a member file name) must not stop the write.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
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
            out += Scalar(key) + ": ";
            AppendInline(element, out);
        }
        out += '}';
    } else {
        out += Scalar(value);
    }
}

bool FitsOnOneLine(const Json& value) {
    if (!value.is_object()) return !HoldsObject(value);
    for (const auto& [key, element] : value.items())
        if (HoldsObject(element)) return false;
    std::string text;
    AppendInline(value, text);
    return text.size() <= InlineObjectWidth;
}

void Append(const Json& value, int depth, std::string& out) {
    if (FitsOnOneLine(value) || value.empty()) {
        AppendInline(value, out);
        return;
    }
    const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (const auto& [key, element] : value.items()) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        if (object) out += Scalar(key) + ": ";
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
