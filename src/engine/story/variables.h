#pragma once

#include <variant>

#include "engine/base/ordered_map.h"
#include "engine/base/value.h"

namespace Engine::Story {

/// The value of a custom variable: text, a number or a flag.
using Variable = std::variant<std::string, double, bool>;

/// "12", "0.5", "true", or the text itself.
std::string TextOf(const Variable& value);
/// A number or flag when the text reads as one ("3", "-0.5", "true", "false"), else the text.
Variable ParseVariable(std::string_view text);

/// The story's custom variables, by name in the order they were first set. Main thread only.
class CustomVariables {
public:
    /// Stores strings, numbers and booleans, and says whether it did; anything else is refused.
    bool TrySet(const std::string& name, const Value& value);
    void Set(const std::string& name, Variable value) { variables[name] = std::move(value); }
    const Variable* Get(const std::string& name) const { return Find(variables, name); }
    bool Has(const std::string& name) const { return variables.contains(name); }

    const OrderedMap<std::string, Variable>& All() const { return variables; }
    /// Back to `initial`, each read with `ParseVariable`.
    void Reset(const OrderedMap<std::string, std::string>& initial);

private:
    OrderedMap<std::string, Variable> variables;
};

}  // namespace Engine::Story
