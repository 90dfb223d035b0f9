/*
 * Takes the oldest text off the queue before calling a copy of the handler, so a failing handler
 * does not get that text again.
 */
#include "host/net/text_client.h"

#include "engine/base/log.h"

namespace Corvane {

void TextClient::DeliverOne(std::deque<std::string>& pending) {
    if (pending.empty()) return;
    const std::string text = std::move(pending.front());
    pending.pop_front();
    const Engine::LuaFunction callback = onmesage;
    try {
        if (callback) callback.Call(text);
    } catch (const std::exception& error) {
        Engine::Log::Info("E:{}", error.what());
    }
}

}  // namespace Corvane
