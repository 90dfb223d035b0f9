#pragma once

#include "engine/assets/bundle.h"
#include "engine/assets/importer.h"
#include "engine/base/convert.h"

namespace Engine {

/// How a bundle makes assets from its files. Internal to the bundle.
class BundleImport {
public:
    /// The types that a file can give, in the order in which they are tried.
    static std::vector<const Type*> TypesOf(Bundle& bundle, const std::string& path);

    /// Makes the asset that a file gives as `made`, with the file's ".meta" settings applied, while
    /// references in it resolve against `bundle` and the other open bundles. Errors name the file.
    static Ref<Object> Run(Bundle& bundle, const std::string& path, const Type& made);
};

/// While one exists, references to assets resolve against `bundle` and the other open bundles.
/// Scopes nest, as imports do when one file needs another, up to `maxDepth`: a longer chain of
/// files, each referring to the next, is refused before it can use up the stack.
class ImportScope final : public ReferenceResolver {
public:
    static constexpr int maxDepth = 64;

    explicit ImportScope(Bundle& bundle);
    ~ImportScope() override;

    Ref<Object> Resolve(const std::string& name, const Type& wanted) override;
    /// 1 for an import that no other needs.
    int Depth() const { return depth; }

    Bundle& bundle;

private:
    friend Ref<Object> ResolveAssetReference(const std::string&, const Type&);

    ImportScope* const outer;
    const int depth;
};

/// Resolves a reference to an asset in the file being imported: "@name" in its own bundle,
/// "@bundle:name" in another open one. Throws outside an `ImportScope` and when nothing is found.
Ref<Object> ResolveAssetReference(const std::string& reference, const Type& wanted);

/// The saved settings of a JSON object, applied to a new `type`; `skipped` names the file's own
/// members, which are not settings. A member whose name begins with "$" is always the setting
/// named by the rest, so that a setting may share its name with one of the file's own members:
/// no name of a setting is reserved.
Ref<Object> CreateWithSettings(const Type& type, const Value& settings,
                               std::span<const std::string_view> skipped = {});
void ApplySettings(Object& object, const Value& settings,
                   std::span<const std::string_view> skipped = {});
/// The member that a setting is written as, beside the file's own members `skipped`.
std::string SettingMember(std::string_view setting, std::span<const std::string_view> skipped);

}  // namespace Engine
