/*
 * Implements what is done with declared types at run time: choosing overloads, finding members,
 * applying settings from files, copying them to clones and looking types up. Member lookup walks
 * from a type to its bases, so the most derived declaration wins, while applying and copying
 * settings run from the bases down. The registry and the cache of TypeRegistry::Of are
 * program-wide state. Types have to be added before objects are looked up, because a cached answer
 * is not computed again.
 */
#include "engine/base/type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/base/table.h"

namespace Engine {
namespace {

constexpr int unsuitable = -1;

// Extra arguments that are all nil do not count: for two parameters, (1, 2, nil) passes and (1, 2,
// 3) is surplus.
bool HasSurplus(const Overload& overload, Arguments arguments) {
    if (overload.variadic || arguments.size() <= overload.parameters.size()) return false;
    return !std::ranges::all_of(arguments.subspan(overload.parameters.size()), &Value::IsNil);
}

/// Higher is better. Every loose or omitted argument costs a point.
int Score(const Overload& overload, Arguments arguments) {
    if (HasSurplus(overload, arguments)) return unsuitable;
    int score = 1000;
    for (std::size_t i = 0; i < overload.parameters.size(); ++i) {
        const bool given = i < arguments.size();
        const Fit fit = overload.parameters[i]->match(given ? arguments[i] : Value());
        if (fit == Fit::None) return unsuitable;
        if (fit == Fit::Loose || !given) --score;
    }
    return score;
}

const Overload* BestOverload(const Method& method, Arguments arguments) {
    const Overload* best = nullptr;
    int bestScore = unsuitable;
    for (const Overload& overload : method.overloads) {
        // The strict comparison lets the form declared first win a tie, so the order of
        // declarations matters.
        if (const int score = Score(overload, arguments); score > bestScore) {
            best = &overload;
            bestScore = score;
        }
    }
    return best;
}

// The returned pointer goes into a deque, which keeps its elements in place when more are
// appended.
template <class Member>
const Member* FindMember(const Type* type, std::deque<Member> Type::*members,
                         std::string_view name) {
    for (; type; type = type->base) {
        for (const Member& member : type->*members) {
            if (member.name == name) return &member;
        }
    }
    return nullptr;
}

std::string_view NameOfType(const Type* type) {
    return type->name;
}

}  // namespace

// Sorts by the original's address, which the binary search in Translate relies on.
void CloneMap::Seal() {
    std::ranges::sort(pairs);
}

// Null comes back as null, since Add takes references and so never stores a null original.
Object* CloneMap::Translate(Object* object) const {
    const auto found =
        std::ranges::lower_bound(pairs, object, {}, &decltype(pairs)::value_type::first);
    return found != pairs.end() && found->first == object ? found->second : object;
}

// Scores even a single form, unlike Resolve, which hands its arguments straight to the conversion.
bool Method::Accepts(Arguments arguments) const {
    return BestOverload(*this, arguments) != nullptr;
}

Value Method::Resolve(Object* self, Arguments arguments) const {
    // With one form, converting the arguments gives the better message.
    const Overload* form = overloads.size() == 1 ? &overloads[0] : BestOverload(*this, arguments);
    // A single form was not scored above, so its surplus arguments have to be caught here.
    if (!form || HasSurplus(*form, arguments)) {
        std::string given;
        for (const Value& argument : arguments) {
            given += (given.empty() ? "" : ", ") + argument.KindName();
        }
        throw Error("no form takes ({})", given);
    }
    if (arguments.size() >= form->parameters.size()) return form->call(self, arguments);
    // `call` reads one value per parameter, so a short list is filled up with nil values first.
    std::vector<Value> padded(arguments.begin(), arguments.end());
    padded.resize(form->parameters.size());
    return form->call(self, padded);
}

std::string_view Type::ShortName() const {
    // Without a dot, rfind gives npos and adding 1 wraps to 0, which keeps the whole name. For
    // "Engine.Ray" the dot is at 6 and the result starts at 7.
    return std::string_view(name).substr(name.rfind('.') + 1);
}

const Property* Type::FindProperty(std::string_view member) const {
    return FindMember(this, &Type::properties, member);
}

const Method* Type::FindMethod(std::string_view member) const {
    return FindMember(this, &Type::methods, member);
}

std::string Type::EnumeratorName(std::int64_t value) const {
    // When several names share a value, the one declared first is returned.
    for (const Property& enumerator : properties) {
        if (enumerator.constant.Number() == static_cast<double>(value)) return enumerator.name;
    }
    return std::to_string(value);
}

Object* Type::Create() const {
    if (!create) throw Error("{} cannot be created", name);
    return create();
}

void Type::SetSaved(void* self, std::string_view setting, const Value& value) const {
    const Property* property = FindProperty(setting);
    if (!property || !(property->access & Saved) || !property->set) {
        throw Error("{} has no setting \"{}\"", name, setting);
    }
    try {
        // Whatever the conversion or the setter throws is thrown again with the type and setting
        // in front.
        property->set(self, value);
    } catch (const std::exception& error) {
        throw Error("{}.{}: {}", name, setting, error.what());
    }
}

// Works in two passes. The first checks every member and sets nothing, so an unknown name leaves
// the object untouched. The second sets values, and if one of them fails, those set before it
// stay.
void Type::ApplyMembers(void* self, const Table& members,
                        std::span<const std::string_view> own) const {
    const bool record = kind == Kind::Record;
    // Points into `entries`, which therefore has to live, unchanged, as long as `given` does.
    struct Given {
        std::string_view setting;
        const Value* key;
        const Value* value;
    };
    const std::vector<Table::Entry> entries = members.Entries();
    std::vector<Given> given;
    given.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        if (!key.Is(Value::Kind::Text)) {
            if (record) throw Error("{} has no field \"{}\"", name, key.ToString());
            throw Error("settings must be a JSON object");
        }
        std::string_view setting = key.Text();
        // The "$" is taken off before the search in `own`, which such a member skips: with "id" in
        // `own`, "id" is passed over but "$id" is a setting.
        if (setting.starts_with('$')) {
            setting.remove_prefix(1);
        } else if (std::ranges::find(own, setting) != own.end()) {
            continue;
        }
        for (const Given& earlier : given) {
            if (earlier.setting != setting) continue;
            throw Error("\"{}\" is set twice, as \"{}\" and \"${}\"", setting, setting, setting);
        }
        const Property* property = FindProperty(setting);
        // Records take any declared field that has a setter, while classes also demand the Saved
        // flag.
        if (record) {
            if (!property) throw Error("{} has no field \"{}\"", name, key.Text());
            // What a record reads as, and cannot be given, is left as it is.
            if (!property->set) continue;
        } else if (!property || !property->set || !(property->access & Saved)) {
            throw Error("{} has no setting \"{}\"", name, setting);
        }
        given.push_back({setting, &key, &value});
    }
    if (given.empty()) return;

    // The chain is collected from the derived type upwards and then walked backwards, which gives
    // the bases first.
    std::vector<const Type*> chain;
    for (const Type* type = this; type; type = type->base) chain.push_back(type);
    // Counts the settings still to be set, so that the walk ends once all are done.
    std::size_t left = given.size();
    for (auto type = chain.rbegin(); type != chain.rend() && left > 0; ++type) {
        for (const Property& property : (*type)->properties) {
            const auto found = std::ranges::find(given, property.name, &Given::setting);
            // A setting that a derived type declares again is set where that one stands.
            if (found == given.end() || FindProperty(property.name) != &property) continue;
            try {
                // `set` cannot be null: this is the same property that the first pass found and
                // checked.
                property.set(self, *found->value);
            } catch (const std::exception& error) {
                if (record) throw Error("[{}]: {}", found->key->Text(), error.what());
                throw Error("{}.{}: {}", name, property.name, error.what());
            }
            --left;
        }
    }
}

// Looks only at `copy`, not at the access flags. A base property that a derived type declares
// again is copied as well, but earlier, so the derived one has the last word.
void Type::CopySaved(const void* from, void* to, const CloneMap& clones) const {
    if (base) base->CopySaved(from, to, clones);
    for (const Property& property : properties) {
        if (property.copy) property.copy(from, to, clones);
    }
}

void TypeRegistry::Add(Type& type, std::string_view name, Type::Kind kind) {
    // A name that is already filled in means that this C++ type was declared before; Find catches
    // a second type under the same name.
    if (!type.name.empty() || Find(name)) throw Error("{} is declared twice", name);
    type.name = name;
    type.kind = kind;
    // Inserting at the lower bound keeps the list sorted, which Find needs.
    types.insert(std::ranges::lower_bound(types, name, {}, NameOfType), &type);
}

Type* TypeRegistry::Find(std::string_view name) const {
    const auto found = std::ranges::lower_bound(types, name, {}, NameOfType);
    return found != types.end() && (*found)->name == name ? *found : nullptr;
}

const Type& TypeRegistry::Of(const Object& object) const {
    using Known = std::unordered_map<const std::type_info*, const Type*>;
    // The reference goes straight into the cache, so assigning `best` below also stores the
    // answer. It stays valid because nothing is inserted during the loop.
    const Type*& best = Global<Known>()[&typeid(object)];
    if (best) return *best;
    best = &TypeOf<Object>();
    for (const Type* type : types) {
        // The list is in order of name, not of inheritance. A candidate must derive from the best
        // so far, so the result only ever moves down the hierarchy, and a base that comes later
        // cannot replace it.
        if (type->isInstance && type->IsA(*best) && type->isInstance(&object)) best = type;
    }
    return *best;
}

TypeRegistry& Types() {
    return Global<TypeRegistry>();
}

std::string ClassName(const std::type_info& type) {
    // The demangled text is allocated with malloc, so it is copied and then freed with std::free.
    // On failure it is null, and the raw name serves instead.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    return name.substr(name.rfind(':') + 1);
}

}  // namespace Engine
