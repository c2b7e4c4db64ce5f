// tolvex-cli dump FILE.tvs: loads the member file as "&Open" does (its configuration first) and
// prints what was loaded, with every message the load showed, as one JSON object.
// tolvex-cli dump FILE.tve: reads the evening file as the program does and prints the evening
// as the file holds it, or the reason it cannot be used.

#include "cli_commands.h"

#include "core/common/file_error.h"
#include "core/common/file_reader.h"
#include "core/common/windows1252.h"
#include "core/config/config_dialog_fields.h"
#include "core/evening/evening_file.h"
#include "core/members/member_file.h"
#include "headless/headless_ports.h"
#include "state/app_state.h"

#include <cctype>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

template <std::size_t N> std::string Text(const ShortString<N>& s) {
    return Windows1252ToUtf8(s.View());
}

// Numbers are handed over as values (the unary +): the records are packed, and a reference to
// one of their fields may be misaligned.
json MemberJson(const TLidRec& m) {
    return {{"Indx", +m.Indx},
            {"ClubNo", +m.ClubNo},
            {"Voornaam", Text(m.Voornaam)},
            {"AchterNaam", Text(m.AchterNaam)},
            {"Groep", Text(m.Groep)},
            {"StatCode", Text(m.StatCode)},
            {"Adres", Text(m.Adres)},
            {"PostCode", Text(m.PostCode)},
            {"Plaats", Text(m.Plaats)},
            {"Telefoon", Text(m.Telefoon)},
            {"EMail", Text(m.EMail)},
            {"Opmerking", Text(m.Opmerking)}};
}

json ConfigJson(const TConfigObj& config) {
    const TCfgRec& c = config.CfgRec;
    const TPrnCFGRec& p = config.PrnCFGRecord;
    json persoon = json::array();
    for (const auto& line : p.Persoon) persoon.push_back(Text(line));
    return {{"ClubLengte", +config.ClubLengte},
            {"ClubNaam", Text(c.ClubNaam)},
            {"NLeden", +c.NLeden},
            {"NDubRonden", +c.NDubRonden},
            {"NMixRonden", +c.NMixRonden},
            {"NBanen", +c.NBanen},
            {"NMatches", +c.NMatches},
            {"Grpn", json::array({Text(c.Grpn[0]), Text(c.Grpn[1])})},
            {"Telling", +c.Telling},
            {"Cfgflags", +c.Cfgflags},
            {"FontNameTv", Text(p.FontNameTv)},
            {"FontSizeTv", +p.FontSizeTv},
            {"FontSizePR", +p.FontSizePR},
            {"LeftMarge", +p.LeftMarge},
            {"TopMarge", +p.TopMarge},
            {"BottomMarge", +p.BottomMarge},
            {"LineHeight", +p.LineHeight},
            {"LinespPage", +p.LinespPage},
            {"PrntInstel", +p.PrntInstel},
            {"Persoon", persoon},
            {"FontNamePR", Text(p.FontNamePR)},
            {"Preferent", +p.Preferent}};
}

// By its extension, or by a content that opens a JSON object with a key: a member file starts
// with a binary record.
bool IsEveningFile(const std::string& fileName) {
    std::string extension = fileName.size() >= 4 ? fileName.substr(fileName.size() - 4) : "";
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".tve") return true;
    try {
        const std::string head = ReadFilePrefix(fileName, 256);
        const auto brace = head.find_first_not_of(" \t\r\n");
        if (brace == std::string::npos || head[brace] != '{') return false;
        const auto key = head.find_first_not_of(" \t\r\n", brace + 1);
        return key != std::string::npos && head[key] == '"';
    } catch (const FileError&) {
        return false; // the member file's loader says why it cannot be read
    }
}

int DumpEveningFile(const std::string& fileName) {
    EveningLoad load = ReadEveningFile(fileName);
    if (load.NoFile) {
        std::fprintf(stderr, "Het avondbestand %s bestaat niet\n", fileName.c_str());
        return 1;
    }
    if (!load.Loaded) {
        std::fprintf(stderr, "%s\n", Windows1252ToUtf8(load.Error).c_str());
        return 1;
    }
    std::cout << EveningFileText(*load.Loaded, load.Info);
    return 0;
}

} // namespace

int RunDumpCommand(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: tolvex-cli dump BESTAND.tvs|AVOND.tve\n");
        return 1;
    }
    if (IsEveningFile(argv[1])) return DumpEveningFile(argv[1]);
    AppState state;
    RecordingMessenger messenger;
    HeadlessConfigHost host(state, messenger);
    HeadlessFileView view;
    OpenOutcome outcome = OpenNamedMemberFile(state.Common, state.Configuration, state.Members,
                                              messenger, host, view, argv[1]);

    json members = json::array();
    if (outcome.Loaded)
        for (int i = 1; i <= state.Members.MemberCount; ++i)
            members.push_back(MemberJson(state.Members.MemberList[i].LidRecord));
    json messages = json::array();
    for (const RecordedMessage& m : messenger.Shown)
        messages.push_back({{"kind", m.Kind}, {"text", Windows1252ToUtf8(m.Text)}});
    json result = {{"count", outcome.HeaderCount},
                   {"members", members},
                   {"config", ConfigJson(outcome.Config)},
                   {"messages", messages}};
    std::cout << result.dump(2) << '\n';
    return outcome.Loaded ? 0 : 1;
}
