#include "host/luautil/util_http.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/transport/web_request.h"
#include "host/core/main.h"
#include "host/luautil/util.h"

namespace Corvane::Util {
namespace {

/// The persistent host of every request task, made again when its object is gone.
DontDestroyObj& Host() {
    auto& host = Engine::Global<Engine::WeakRef<DontDestroyObj>>();
    if (!host) host = Engine::SceneObject::Create()->AddComponent<DontDestroyObj>().Get();
    return *host;
}

Engine::Task Post(Engine::Ref<Engine::WebRequest> request, std::string url, std::string posts,
                  Engine::LuaFunction luafunc) {
    request->Send();
    co_await request;
    if (request->GetResult() == Engine::WebRequest::Result::ConnectionError) {
        Engine::Log::Info("url:{}\nPostData:{}\nwebRequest.error:{}", url, posts,
                          request->ErrorText());
    }
    if (luafunc) luafunc.Call(request);
    luafunc.Release();
    request->Destroy();
}

Engine::Task Picture(Engine::Ref<Engine::WebRequest> request, Engine::LuaFunction luafunc) {
    request->Send();
    co_await request;
    if (request->GetResult() != Engine::WebRequest::Result::Success) {
        Engine::Log::Info(request->ErrorText());
        co_return;
    }
    Engine::Ref<Engine::Texture> texture;
    try {
        texture = Engine::Texture::Decode(request->Data());
    } catch (const std::exception& error) {
        Engine::Log::Info("{} is no picture: {}", request->Url(), error.what());
        co_return;
    }
    const Engine::Ref<Engine::Sprite> sprite = Engine::Sprite::Create(texture);
    luafunc.Call(texture, sprite);
    luafunc.Release();
}

}  // namespace

void RequestImageFromUrl(const std::string& url, const Engine::LuaFunction& luafunc) {
    Host().StartTask(Picture(Engine::WebRequest::Get(url), luafunc));
}

void CreateHttpDelegate(const std::string& url, const std::string& posts,
                        const Engine::Table& headers, const Engine::LuaFunction& luafunc) {
    Engine::Ref<Engine::WebRequest> request =
        Engine::WebRequest::Post(url, posts, "application/json");
    if (headers) {
        for (const auto& [name, value] : TableToDic(headers)) {
            request->SetRequestHeader(name, value);
        }
    }
    Host().StartTask(Post(std::move(request), url, posts, luafunc));
}

}  // namespace Corvane::Util
