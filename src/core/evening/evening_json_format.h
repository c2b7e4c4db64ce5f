#pragma once
// JSON laid out for a person: objects one key a line, lists of plain values on one line, and
// small objects (a court, a hand edit) on one line too.

#include <nlohmann/json.hpp>

#include <string>

std::string ReadableJsonText(const nlohmann::ordered_json& value);
