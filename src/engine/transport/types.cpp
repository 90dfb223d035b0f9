/*
 * Declares the web request to scripts as a class of six properties, each backed by a getter.
 */
#include "engine/transport/types.h"

#include "engine/script/declare.h"
#include "engine/transport/web_request.h"

namespace Engine {
namespace {

// `Data` throws until the request is done, so `data` cannot be read early, whereas `error` is then
// empty.
Bytes DataOf(const WebRequest& request) {
    return {request.Data()};
}

}  // namespace

void DeclareTransportTypes(Declarations& types) {
    types.Class<WebRequest>("Engine.WebRequest")
        .Property<&WebRequest::Url>("url")
        .Property<&WebRequest::IsDone>("isDone")
        .Property<&WebRequest::ResponseCode>("responseCode")
        .Property<&WebRequest::ErrorText>("error")
        .Property<&WebRequest::Text>("text")
        .Property<&DataOf>("data");
}

}  // namespace Engine
