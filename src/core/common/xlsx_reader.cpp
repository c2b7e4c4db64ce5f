/*
 * Reads the first worksheet of an Excel workbook from its file image into a SheetTable.
 * ReadXlsxSheet opens the zip archive in memory and takes the first sheet's relationship id from
 * xl/workbook.xml. It then looks up that sheet's part and the shared strings part in the
 * relations, and parses the shared strings before the sheet. Each part is streamed through expat
 * piece by piece into an XmlHandler, whose Done flag stops the parse and whose Failure text is
 * raised afterwards. Caps on unpacked part sizes, cells, rows and shared strings keep memory
 * bounded.
 */
#include "core/common/xlsx_reader.h"

#include <expat.h>
#include <zip.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr const char* DamagedText =
    "Het bestand is geen leesbare Excel-werkmap (.xlsx): het is beschadigd of heeft een andere "
    "vorm. Er is niets ingelezen.";
constexpr const char* TooBigText =
    "De Excel-werkmap is te groot om als ledenlijst te lezen. Er is niets ingelezen.";

// The most a part of the workbook may unpack to: a worksheet of 5000 rows is far smaller.
constexpr std::size_t MaxSheetPartBytes = 64u << 20;
// The workbook and relations parts only list sheets and relations, so they get a far smaller cap.
constexpr std::size_t MaxSmallPartBytes = 1u << 20;
// Shared strings past this count are not kept, and a cell that points to one is read as empty.
constexpr std::size_t MaxSharedStrings = 400000;

// The open archive, read from the file image in memory.
class ZipArchive {
public:
    explicit ZipArchive(std::string_view bytes) {
        zip_error_t error;
        zip_error_init(&error);
        // With flag 0 the source does not free the buffer, so bytes must outlive the archive.
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source) Archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        // The archive takes over the source only when it opens, so on failure the source is freed
        // here.
        if (source && !Archive) zip_source_free(source);
        zip_error_fini(&error);
        if (!Archive) throw SheetError(DamagedText);
    }
    ~ZipArchive() { zip_discard(Archive); }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Streams one part to sink in pieces; false when the part is missing. Raises SheetError
    // when the part unpacks to more than cap bytes or cannot be unpacked.
    bool Stream(const std::string& name, std::size_t cap,
                const std::function<bool(const char*, std::size_t)>& sink) {
        zip_file_t* file = zip_fopen(Archive, name.c_str(), 0);
        if (!file) return false;
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closer(file, zip_fclose);
        // Reads in 64 KiB pieces, so a part is never held whole and memory use stays fixed
        // whatever its size.
        char buffer[64 * 1024];
        std::size_t total = 0;
        for (;;) {
            zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
            if (n < 0) throw SheetError(DamagedText);
            if (n == 0) return true;
            total += static_cast<std::size_t>(n);
            // The cap counts unpacked bytes, so a small archive that would expand far past it is
            // stopped while it is being read.
            if (total > cap) throw SheetError(TooBigText);
            // A sink that has seen enough stops the reading; the part still counts as found.
            if (!sink(buffer, static_cast<std::size_t>(n))) return true;
        }
    }

private:
    zip_t* Archive = nullptr;
};

// Receives the elements of one XML part by their local names (namespaces stripped).
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void Start(std::string_view name, const char** attributes) = 0;
    virtual void End(std::string_view name) = 0;
    virtual void Text(const char*, std::size_t) {}
    // Set by a handler that has seen enough (or too much); parsing stops.
    bool Done = false;
    std::string Failure;
};

// With namespace processing expat reports names as "uri|local". The text after the last bar is the
// local name, and a name without a namespace comes back unchanged.
std::string_view LocalName(const char* name) {
    std::string_view n(name);
    std::size_t bar = n.rfind('|');
    return bar == std::string_view::npos ? n : n.substr(bar + 1);
}

// expat passes attributes as a null-terminated array of name and value pairs, and matching on
// local names finds a prefixed "r:id" when asked for "id".
std::optional<std::string_view> Attribute(const char** attributes, std::string_view name) {
    for (int i = 0; attributes[i]; i += 2)
        if (LocalName(attributes[i]) == name) return std::string_view(attributes[i + 1]);
    return std::nullopt;
}

// One part parsed with expat, fed piece by piece from the archive. A document type declaration
// is refused: a workbook never has one, and it is the way to entity expansion attacks.
class XmlPart {
public:
    explicit XmlPart(XmlHandler& handler)
        : Parser(XML_ParserCreateNS(nullptr, '|'))
        , Handler(handler) {
        XML_SetUserData(Parser, this);
        XML_SetElementHandler(Parser, OnStart, OnEnd);
        XML_SetCharacterDataHandler(Parser, OnText);
        XML_SetStartDoctypeDeclHandler(Parser, OnDoctype);
    }
    ~XmlPart() { XML_ParserFree(Parser); }
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    // Returns false once the handler is done, and the Stream sink passes that on to stop reading
    // the archive.
    bool Feed(const char* data, std::size_t size, bool last) {
        if (Handler.Done) return false;
        // A stop from a callback makes XML_Parse report an error, which is taken as the handler's
        // own stop; only other errors mean a damaged part.
        if (XML_Parse(Parser, data, static_cast<int>(size), last) == XML_STATUS_ERROR &&
            !Handler.Done)
            throw SheetError(DamagedText);
        return !Handler.Done;
    }

private:
    static XmlPart& Self(void* data) { return *static_cast<XmlPart*>(data); }
    static void Stop(XmlPart& part) {
        part.Handler.Done = true;
        XML_StopParser(part.Parser, XML_FALSE);
    }
    static void OnStart(void* data, const char* name, const char** attributes) {
        XmlPart& part = Self(data);
        part.Handler.Start(LocalName(name), attributes);
        if (part.Handler.Done) Stop(part);
    }
    static void OnEnd(void* data, const char* name) {
        XmlPart& part = Self(data);
        part.Handler.End(LocalName(name));
        if (part.Handler.Done) Stop(part);
    }
    static void OnText(void* data, const char* text, int length) {
        Self(data).Handler.Text(text, static_cast<std::size_t>(length));
    }
    // Any document type declaration ends the parse with DamagedText as Failure.
    static void OnDoctype(void* data, const char*, const char*, const char*, int) {
        XmlPart& part = Self(data);
        part.Handler.Failure = DamagedText;
        Stop(part);
    }

    XML_Parser Parser;
    XmlHandler& Handler;
};

// Parses a whole part; false when it is missing.
bool ParsePart(ZipArchive& zip, const std::string& name, std::size_t cap, XmlHandler& handler) {
    XmlPart part(handler);
    bool found = zip.Stream(name, cap, [&](const char* data, std::size_t size) {
        return part.Feed(data, size, false);
    });
    // The closing call with last set lets expat report a part that ends before its elements close.
    // It is skipped when the handler stopped early.
    if (found && !handler.Done) part.Feed("", 0, true);
    // Failure is raised even for a part that stopped early, as with too many rows or a document
    // type declaration.
    if (!handler.Failure.empty()) throw SheetError(handler.Failure);
    return found;
}

// Escapes of the form _x000D_ stand for the control characters XML cannot carry; other text
// that merely looks like one stays as written.
std::string Unescape(const std::string& text) {
    if (text.find("_x") == std::string::npos) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape is "_x", four characters and "_", seven in all. It is decoded only when strtol
        // reads all four as a hex number below 0x20, so "_x000D_" becomes a carriage return while
        // "_x0041_" stays as written.
        if (text.compare(i, 2, "_x") == 0 && i + 7 <= text.size() && text[i + 6] == '_') {
            char* end = nullptr;
            std::string hex = text.substr(i + 2, 4);
            long code = std::strtol(hex.c_str(), &end, 16);
            if (end == hex.c_str() + 4 && code < 0x20) {
                out += static_cast<char>(code);
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The first sheet's relationship id in xl/workbook.xml.
struct WorkbookHandler : XmlHandler {
    void Start(std::string_view name, const char** attributes) override {
        // Only the first sheet element counts. Done is set even when it has no id, and the empty
        // SheetId then leads to the default sheet path.
        if (name != "sheet") return;
        if (auto id = Attribute(attributes, "id")) SheetId = *id;
        Done = true;
    }
    void End(std::string_view) override {}
    std::string SheetId;
};

// Targets of xl/_rels/workbook.xml.rels by id, and the shared strings part.
struct RelationsHandler : XmlHandler {
    void Start(std::string_view name, const char** attributes) override {
        if (name != "Relationship") return;
        auto id = Attribute(attributes, "Id");
        auto target = Attribute(attributes, "Target");
        auto type = Attribute(attributes, "Type");
        if (!target) return;
        // Every relation in the part is read, so when several match, the last one wins.
        if (id && *id == WantedId) SheetTarget = *target;
        // The shared strings part is found by its relation type, whatever its file name.
        if (type && type->ends_with("/sharedStrings")) SharedTarget = *target;
    }
    void End(std::string_view) override {}
    std::string WantedId;
    std::string SheetTarget;
    std::string SharedTarget;
};

std::string PartPath(std::string_view target) {
    // Targets are relative to the xl folder: "worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml", and an absolute target only loses its leading slash.
    if (target.starts_with('/')) return std::string(target.substr(1));
    return "xl/" + std::string(target);
}

// xl/sharedStrings.xml: the texts of <si> items; phonetic runs (<rPh>) are not part of them.
struct SharedStringsHandler : XmlHandler {
    void Start(std::string_view name, const char**) override {
        if (name == "si") {
            // Rich text keeps each run in its own t element, and every such text inside one si is
            // joined into Current.
            Current.clear();
            InItem = true;
        } else if (name == "rPh") {
            // While the counter is above zero, t elements belong to a phonetic run and their text
            // is left out.
            ++Phonetic;
        } else if (name == "t") {
            InText = InItem && Phonetic == 0;
        }
    }
    void End(std::string_view name) override {
        if (name == "t")
            InText = false;
        else if (name == "rPh")
            --Phonetic;
        else if (name == "si" && InItem) {
            InItem = false;
            // Unescape runs on the whole joined item, so an escape split across runs or text
            // pieces is still decoded.
            if (Strings.size() < MaxSharedStrings) Strings.push_back(Unescape(Current));
        }
    }
    void Text(const char* text, std::size_t length) override {
        // expat may deliver one element's text in several calls; AppendCellText joins them and
        // keeps the MaxCellBytes cap.
        if (InText) AppendCellText(Current, text, length);
    }
    std::vector<std::string> Strings;
    std::string Current;
    bool InItem = false;
    bool InText = false;
    int Phonetic = 0;
};

// The column of a cell reference ("C12" -> 2); nullopt when it names no column.
std::optional<std::size_t> ColumnOf(std::string_view reference) {
    std::size_t column = 0;
    std::size_t letters = 0;
    for (char c : reference) {
        if (c >= 'A' && c <= 'Z') {
            // Column letters count in base 26 with A as 1, so "C12" gives 3 and "AA1" gives 27,
            // each less one for the 0-based column.
            column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
            if (++letters > 3) return std::nullopt;
        } else {
            break;
        }
    }
    // A reference without leading capital letters, lower case included, names no column, as does
    // one with more than three letters.
    if (letters == 0) return std::nullopt;
    return column - 1;
}

// The worksheet: rows of cells, values as the sheet shows them.
struct SheetHandler : XmlHandler {
    explicit SheetHandler(const std::vector<std::string>& shared)
        : Shared(shared) {}

    void Start(std::string_view name, const char** attributes) override {
        if (name == "row") {
            Row = SheetRow{};
            auto r = Attribute(attributes, "r");
            long number = r ? std::strtol(std::string(*r).c_str(), nullptr, 10) : 0;
            // Row numbers only rise. An r attribute is used when it is above the last number and
            // at most 1048576, otherwise the row follows the last, so rows r="1", r="5" and one
            // without r become 1, 5 and 6.
            Row.Number = number > LastNumber && number <= 1048576 ? static_cast<int>(number)
                                                                  : LastNumber + 1;
            LastNumber = Row.Number;
            NextColumn = 0;
        } else if (name == "c") {
            auto r = Attribute(attributes, "r");
            auto column = r ? ColumnOf(*r) : std::nullopt;
            // A cell without a usable reference takes the column after the row's previous cell, or
            // column 0 when it is the first.
            Column = column ? *column : NextColumn;
            NextColumn = Column + 1;
            auto t = Attribute(attributes, "t");
            Type = t ? std::string(*t) : std::string();
            Value.clear();
            Inline.clear();
            HasFormula = false;
        } else if (name == "v") {
            InValue = true;
        } else if (name == "is") {
            InInline = true;
        } else if (name == "rPh") {
            ++Phonetic;
        } else if (name == "t") {
            InInlineText = InInline && Phonetic == 0;
        } else if (name == "f") {
            HasFormula = true;
        }
    }

    void End(std::string_view name) override {
        if (name == "v")
            InValue = false;
        else if (name == "t")
            InInlineText = false;
        else if (name == "is")
            InInline = false;
        else if (name == "rPh")
            --Phonetic;
        else if (name == "c")
            EndCell();
        else if (name == "row")
            EndRow();
    }

    void Text(const char* text, std::size_t length) override {
        // Only text inside v, or inside a t of an inline string, is kept; formula text in f is
        // ignored.
        if (InValue)
            AppendCellText(Value, text, length);
        else if (InInlineText)
            AppendCellText(Inline, text, length);
    }

    void EndCell() {
        if (HasFormula) Formulas = true;
        std::string text;
        if (Type == "s") {
            char* end = nullptr;
            // The shared string index must be read whole by strtoul and lie within the kept
            // strings, or the cell stays empty.
            unsigned long index = std::strtoul(Value.c_str(), &end, 10);
            if (!Value.empty() && *end == '\0' && index < Shared.size()) text = Shared[index];
        } else if (Type == "inlineStr") {
            text = Unescape(Inline);
        } else if (Type == "str" || Type == "d") {
            text = Unescape(Value);
        } else if (Type == "b") {
            // Booleans become "WAAR" or "ONWAAR"; any other stored value leaves the cell empty.
            text = Value == "1" ? "WAAR" : Value == "0" ? "ONWAAR" : "";
        } else if (Type == "e") {
            text.clear();
        } else {
            // Number cells, and cells without a type, go through NumberCellText.
            text = NumberCellText(Value);
        }
        // Empty texts are not put, so a row of only empty cells stays without cells; PutCell fills
        // a gap before a later cell with empty strings.
        if (!text.empty()) PutCell(Row, Column, std::move(text));
    }

    void EndRow() {
        // Blank rows are dropped, but their number stays in LastNumber, so later rows keep the
        // sheet's numbering.
        if (RowIsBlank(Row)) return;
        // The 5001st non-blank row sets Failure and stops the parse, and ParsePart then refuses
        // the whole workbook.
        if (Rows.size() == MaxSheetRows) {
            Failure = TooManyRowsText;
            Done = true;
            return;
        }
        Rows.push_back(std::move(Row));
    }

    // Refers to the shared strings handler's vector, which ReadXlsxSheet fills before this handler
    // is made and keeps alive while the sheet is parsed.
    const std::vector<std::string>& Shared;
    std::vector<SheetRow> Rows;
    SheetRow Row;
    int LastNumber = 0;
    std::size_t Column = 0;
    std::size_t NextColumn = 0;
    std::string Type;
    std::string Value;
    std::string Inline;
    bool InValue = false;
    bool InInline = false;
    bool InInlineText = false;
    bool HasFormula = false;
    // Set once any cell had a formula; it makes ReadXlsxSheet add its notice.
    bool Formulas = false;
    int Phonetic = 0;
};

} // namespace

std::string NumberCellText(std::string_view stored) {
    std::string text(stored);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // An empty text, text that strtod does not read whole, and infinity or NaN are returned as
    // stored.
    if (text.empty() || *end != '\0' || !std::isfinite(value)) return text;
    char buffer[64];
    // Whole numbers below 1e15 lose their decimal point and exponent, so "1.0E+3" gives "1000".
    // Other values keep 15 significant digits, so "0.30000000000000004" gives "0.3".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

SheetTable ReadXlsxSheet(std::string_view bytes) {
    ZipArchive zip(bytes);

    WorkbookHandler workbook;
    // The workbook part is required; an archive without it is no workbook.
    if (!ParsePart(zip, "xl/workbook.xml", MaxSmallPartBytes, workbook))
        throw SheetError(DamagedText);
    RelationsHandler relations;
    relations.WantedId = workbook.SheetId;
    // The relations part may be missing, and the default paths below then apply.
    ParsePart(zip, "xl/_rels/workbook.xml.rels", MaxSmallPartBytes, relations);
    std::string sheetPath = relations.SheetTarget.empty() ? "xl/worksheets/sheet1.xml"
                                                          : PartPath(relations.SheetTarget);
    std::string sharedPath =
        relations.SharedTarget.empty() ? "xl/sharedStrings.xml" : PartPath(relations.SharedTarget);

    SharedStringsHandler shared;
    // The shared strings part may be missing, as in a sheet of only numbers; the list then stays
    // empty.
    ParsePart(zip, sharedPath, MaxSheetPartBytes, shared);
    SheetHandler sheet(shared.Strings);
    // The sheet part is required as well; its own Failure, such as too many rows, is raised inside
    // ParsePart.
    if (!ParsePart(zip, sheetPath, MaxSheetPartBytes, sheet)) throw SheetError(DamagedText);

    SheetTable table;
    // Only Format is set: Separator and Encoding describe CSV files and stay empty.
    table.Source.Format = "xlsx";
    table.Rows = std::move(sheet.Rows);
    if (sheet.Formulas)
        table.Notices.push_back("Het werkblad bevat formules: van elke formule is de laatst "
                                "berekende waarde gebruikt.");
    return table;
}
