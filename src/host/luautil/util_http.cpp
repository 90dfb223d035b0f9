#include "host/luautil/util_http.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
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

}  // namespace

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
