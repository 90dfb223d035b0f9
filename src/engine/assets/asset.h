#pragma once

#include "engine/base/object.h"

namespace Engine {

/// Content that is loaded or made at run time and shared by reference: a texture, a clip, a table
/// of data. It ends with its last reference, or when it is destroyed.
class Asset : public Object {
public:
    std::string name;

    std::string ToString() const override;

protected:
    Asset() = default;
};

class TextAsset final : public Asset {
public:
    std::string bytes;

    /// The bytes as UTF-8, without a byte-order mark.
    std::string Text() const;
};

}  // namespace Engine
