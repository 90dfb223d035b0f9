/*
 * Converts between JSON text and Value. ParseJson lets the nlohmann parser drive a Builder, which
 * collects the values of each open container on a stack and turns them into a Table when it
 * closes. WriteJson goes the other way by recursion between Write and WriteTable. Both directions
 * stop at maxDepth levels.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

using Json = nlohmann::json;
using Kind = Value::Kind;

constexpr std::size_t maxDepth = 200;

// Receives the parser's events in text order. A callback returns true to go on; errors leave as
// exceptions thrown straight through the parser.
class Builder final : public Json::json_sax_t {
public:
    explicit Builder(JsonMembers members) : unique(members == JsonMembers::Unique) {}

    Value result;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(Value(flag)); }
    bool number_integer(std::int64_t number) override { return Add(Value(number)); }
    bool number_unsigned(std::uint64_t number) override {
        // Numbers past the signed range become doubles and may lose digits: 9223372036854775807
        // stays an integer, 9223372036854775808 becomes a double.
        return Add(number <= INT64_MAX ? Value(std::int64_t(number)) : Value(double(number)));
    }
    bool number_float(double number, const std::string&) override { return Add(Value(number)); }
    bool string(std::string& text) override { return Add(Value(std::move(text))); }
    bool binary(Json::binary_t&) override { return false; }
    bool key(std::string& name) override {
        // insert copies the name, which has to happen before string() below moves it away.
        if (unique && !names.back().insert(name).second) {
            const std::string place = Place();
            throw Error("{}{}\"{}\" is given twice", place, place.empty() ? "" : ": ", name);
        }
        // The key is stored like a value, so an open object's list alternates between keys and
        // values until end_object pairs them.
        return string(name);
    }
    bool start_array(std::size_t) override { return Open(false); }
    bool start_object(std::size_t) override { return Open(true); }
    // Close runs before Add, so the finished table lands in its parent, or in `result` if it was
    // the outermost.
    bool end_array() override { return Add(ToValue(Table::List(Close()))); }

    bool end_object() override {
        std::vector<Value> keysAndValues = Close();
        std::vector<Table::Entry> entries;
        entries.reserve(keysAndValues.size() / 2);
        for (std::size_t i = 0; i < keysAndValues.size(); i += 2) {
            entries.emplace_back(std::move(keysAndValues[i]), std::move(keysAndValues[i + 1]));
        }
        return Add(ToValue(Table::Map(std::move(entries))));
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        // Cuts the library's tag: "[json.exception.parse_error.101] parse error at..." becomes
        // "parse error at...".
        throw Error("JSON {}", message.substr(message.find("] ") + 2));
    }

private:
    bool Add(Value value) {
        if (open.empty()) {
            result = std::move(value);
        } else {
            open.back().push_back(std::move(value));
        }
        return true;
    }
    bool Open(bool object) {
        // 200 containers may be open at once; the next one throws.
        if (open.size() == maxDepth) throw Error("JSON is nested too deeply");
        open.emplace_back();
        objects.push_back(object);
        // Arrays get a set too, though they don't use it, so that Close can pop all the stacks
        // alike and names.back() belongs to the innermost object.
        if (unique) names.emplace_back();
        return true;
    }
    std::vector<Value> Close() {
        std::vector<Value> values = std::move(open.back());
        open.pop_back();
        objects.pop_back();
        if (unique) names.pop_back();
        return values;
    }

    /// Where the innermost open object lies, as "components[1].sizeDelta".
    std::string Place() const {
        std::string place;
        // Stops short of the innermost container, whose parents say where it lies. For
        // "components[1].sizeDelta", level 0 ends in the key "components", level 1 is an array
        // with one finished item, hence [1], and level 2 ends in the key "sizeDelta". The last
        // entry of an outer object is a key, because its value is still open.
        for (std::size_t level = 0; level + 1 < open.size(); ++level) {
            if (objects[level]) {
                place += (place.empty() ? "" : ".") + open[level].back().Text();
            } else {
                place += fmt::format("[{}]", open[level].size());
            }
        }
        return place;
    }

    const bool unique;
    // The containers being read, outermost first; `objects` runs parallel to it and tells objects
    // from arrays.
    std::vector<std::vector<Value>> open;
    std::vector<bool> objects;
    std::vector<std::unordered_set<std::string>> names;  ///< Of each open object, when unique.
};

void Write(std::string& out, const Value& value, std::size_t depth);

void WriteTable(std::string& out, const Table& table, std::size_t depth) {
    // The outermost table has depth 0, so 200 levels can be written. A table that holds itself
    // reaches the limit too, which ends the recursion.
    if (depth == maxDepth) throw Error("the table holds itself or is nested too deeply");
    const std::vector<Value> items = table.Items();
    const std::vector<Table::Entry> entries = table.Entries();
    // A table marked as a list or a map keeps that form even when empty. For any other, each entry
    // must also be an item; with no items it is written as an object.
    const bool isArray =
        table.GetForm() == Table::Form::List ||
        (table.GetForm() != Table::Form::Map && !items.empty() && items.size() == entries.size());
    out += isArray ? '[' : '{';
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) out += ',';
        if (!isArray) {
            // Member names must be strings in JSON, so other keys are converted first.
            Write(out, Value(entries[i].first.As<std::string>()), depth);
            out += ':';
        }
        Write(out, isArray ? items[i] : entries[i].second, depth + 1);
    }
    out += isArray ? ']' : '}';
}

void Write(std::string& out, const Value& value, std::size_t depth) {
    switch (value.GetKind()) {
        case Kind::Nil: out += "null"; break;
        case Kind::Bool:
        case Kind::Integer: out += value.ToString(); break;
        case Kind::Number:
            // Infinities and NaN can't be written in JSON.
            if (!std::isfinite(value.Number())) throw Error("JSON has no {}", value.ToString());
            // The shortest digits that read back as the same double.
            out += fmt::format("{}", value.Number());
            break;
        // dump adds the quotes and escapes, and throws on invalid UTF-8.
        case Kind::Text: out += Json(DecodeUtf8(value.Text())).dump(); break;
        case Kind::Table: WriteTable(out, value.As<Table>(), depth); break;
        // Written as an object with one member for each field of the shape, in the layout's order.
        case Kind::Floats: {
            const Floats::Layout& layout = Floats::LayoutOf(value.GetFloats().shape);
            std::vector<Table::Entry> fields;
            for (int i = 0; i < layout.count; ++i) {
                fields.emplace_back(layout.fields[i], ToValue(value.GetFloats().values[i]));
            }
            WriteTable(out, Table::Map(std::move(fields)), depth);
            break;
        }
        default: throw Error("JSON has no form for a {}", value.KindName());
    }
}

}  // namespace

Value ParseJson(std::string_view text, JsonMembers members) {
    Builder builder(members);
    // The returned flag can be ignored, since parse_error throws on malformed text.
    Json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string WriteJson(const Value& value) {
    std::string out;
    Write(out, value, 0);
    return out;
}

Value JsonObject(std::initializer_list<std::pair<std::string_view, Value>> members) {
    std::vector<Table::Entry> entries;
    for (const auto& [name, value] : members) entries.emplace_back(ToValue(name), value);
    // The map form makes an empty list come out as {}.
    return ToValue(Table::Map(std::move(entries)));
}

}  // namespace Engine
