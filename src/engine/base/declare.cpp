/*
 * Turns what the header's templates work out about C++ types into plain entries of a `Type`:
 * overloads grouped under one method per name, and properties for fields, accessors and constants.
 * Modules are looked up by name first, so separate declarations can fill the same type.
 */
#include "engine/base/declare.h"

#include <algorithm>

#include "engine/base/text.h"

namespace Engine {

void Detail::AddMethod(Type& type, std::string_view signature, const Form& form, Road road,
                       bool isStatic, Access access) {
    const std::string_view name = signature.substr(0, signature.find('('));
    Overload overload{
        .parameters = form.parameters, .result = form.result, .call = form.call, .road = road};
    // A null last parameter marks a variadic form. It is cut off so that `parameters` lists only
    // real ones.
    if (!form.parameters.empty() && form.parameters.back() == nullptr) {
        overload.parameters = form.parameters.first(form.parameters.size() - 1);
        overload.variadic = true;
    }
    // For "SetActive(on)" the name has 9 characters and the signature 13, so 13 - 9 - 2 = 2
    // characters are taken from position 10: "on". "SetActive()" has 11, which is not above 9 + 2,
    // and gives no names.
    if (signature.size() > name.size() + 2) {
        const auto names = signature.substr(name.size() + 1, signature.size() - name.size() - 2);
        for (const auto each : Split(names, ',')) overload.parameterNames.emplace_back(Trim(each));
    }

    auto method = std::ranges::find(type.methods, name, &Method::name);
    if (method == type.methods.end()) {
        // The first declaration of a name sets the access for all its overloads.
        method = type.methods.insert(method, {std::string(name), access, isStatic, {}, &type});
    } else if (method->isStatic != isStatic) {
        throw Error("{}.{} is declared both static and not", type.name, name);
    }
    method->overloads.push_back(std::move(overload));
}

void Detail::AddProperty(Type& type, std::string_view name, const Accessors& accessors,
                         PropertyRoads roads, bool isStatic, Access access) {
    // When the read-only getter is chosen, the direct get road is left null too, since it would go
    // around that getter.
    const bool readOnlyView = (access & ReadOnly) && accessors.getReadOnly;
    const bool copied =
        ((access & Saved) || type.kind == Type::Kind::Record) && !(access & Derived);
    type.properties.push_back({.name = std::string(name),
                               .access = access,
                               .isStatic = isStatic,
                               .type = accessors.type,
                               .get = readOnlyView ? accessors.getReadOnly : accessors.get,
                               .set = accessors.set,
                               .copy = copied ? accessors.copy : nullptr,
                               .owner = &type,
                               .getRoad = readOnlyView ? nullptr : roads.get,
                               .setRoad = roads.set});
}

void Detail::AddConstant(Type& type, std::string_view name, const ValueType& valueType,
                         Value value) {
    type.properties.push_back({.name = std::string(name),
                               .isStatic = true,
                               .type = &valueType,
                               .constant = std::move(value),
                               .owner = &type});
}

Type& Detail::ModuleType(std::string_view name) {
    Type* type = Types().Find(name);
    if (!type) {
        type = new Type();
        Types().Add(*type, name, Type::Kind::Module);
    }
    return *type;
}

}  // namespace Engine
