#pragma once
// Checked reading of a parsed JSON document: every value is looked up by its place in the
// document, and a missing value, a wrong type or a number out of range raises UnusableEvening
// with a Dutch message that names the place ("versions[0].schedule.NumRounds").

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

struct UnusableEvening {
    std::string Message;
};

// "Avondbestand onbruikbaar: " and the reason.
[[noreturn]] void RefuseEvening(const std::string& reason);

class JsonField {
public:
    JsonField(const nlohmann::json& value, std::string path)
        : Value(&value)
        , Where(std::move(path)) {}

    // A key of an object; a missing key gives a field that every reading refuses.
    JsonField operator[](const char* key) const;
    JsonField At(std::size_t index) const;

    JsonField& Object();
    // A list of exactly count values, or of at most count when upTo.
    JsonField& List(std::size_t count, bool upTo = false);
    std::size_t Size() const { return Value->size(); }

    int64_t Int(int64_t lo, int64_t hi) const;
    uint64_t Unsigned() const;
    double Number(double limit) const;
    bool Bool() const;
    // Text as Windows-1252 bytes, at most maxBytes of them.
    std::string Text(std::size_t maxBytes) const;

    const std::string& Path() const { return Where; }
    bool IsText(const char* text) const { return Value->is_string() && *Value == text; }

private:
    [[noreturn]] void Refuse(const char* what) const;
    const nlohmann::json* Value;
    std::string Where;
};
