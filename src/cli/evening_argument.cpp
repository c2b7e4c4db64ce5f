/*
 * Turns a file named on the command line into an evening. A file ending in ".tve" or a JSON object
 * with "format" goes whole to the evening loader. The output of "schedule", known by its
 * "RoundTable" key, has its "evening" part dumped back to text and loaded the same way. Any other
 * file yields nothing, so the caller can take it as a set-up. SavedNowText stamps the local time.
 */
#include "evening_argument.h"

#include "core/common/date_text.h"
#include "core/common/windows1252.h"
#include "core/evening/evening_file.h"
#include "schedule_setup_json.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>
#include <sstream>

std::optional<Evening> ReadEveningArgument(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw BadInput("kan " + fileName + " niet lezen");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    auto unusable = [&](const std::string& why) {
        return BadInput(fileName + " is niet te gebruiken: " + Windows1252ToUtf8(why));
    };
    // An evening file says what it is before anything else is parsed; the loader takes any
    // bytes.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // Text that is not JSON parses to a discarded value, which is not an object. Such a file
    // counts as an evening only by its extension, and the loader's error then says why it fails.
    const bool eveningFile =
        fileName.ends_with(".tve") || (parsed.is_object() && parsed.contains("format"));
    if (eveningFile) {
        EveningLoad load = LoadEveningText(text);
        if (!load.Loaded) throw unusable(load.Error);
        return std::move(*load.Loaded);
    }
    if (!parsed.is_object() || !parsed.contains("RoundTable")) return std::nullopt;
    const auto evening = parsed.find("evening");
    if (evening == parsed.end())
        throw unusable("deze uitvoer van \"schedule\" heeft geen \"evening\"");
    EveningLoad load = LoadEveningText(evening->dump());
    if (!load.Loaded) throw unusable(load.Error);
    return std::move(*load.Loaded);
}

std::string SavedNowText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTimeText({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                        {local.tm_hour, local.tm_min, local.tm_sec});
}
