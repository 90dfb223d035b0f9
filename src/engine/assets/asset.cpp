/*
 * Describes an asset by name and type, and decodes a text asset anew on each call.
 */
#include "engine/assets/asset.h"

#include "engine/base/text.h"
#include "engine/base/type.h"

namespace Engine {

std::string Asset::ToString() const {
    return name + " (" + GetType().name + ")";
}

std::string TextAsset::Text() const {
    return DecodeUtf8(WithoutByteOrderMark(bytes));
}

}  // namespace Engine
