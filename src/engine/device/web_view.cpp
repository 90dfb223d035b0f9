#include "engine/device/web_view.h"

#include "engine/base/log.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

class StandInWebView final : public WebView {
public:
    void Load(const std::string& address) override {
        url = address;
        open = true;
        Log::Info("the web view stand-in shows no page: {}", address);
        // Held weakly, so a view released before the next frame gets no notice.
        Frame::Post([self = WeakRef<WebView>(this), address] {
            if (self && self->onPageStarted) self->onPageStarted(self, address);
        });
    }
};

}  // namespace

Ref<WebView> WebView::Create() {
    return Make<StandInWebView>();
}

void WebView::RequestClose() {
    if (!open) return;
    // Keeps the view alive should the callback drop the last other reference.
    const Ref<WebView> self = this;
    if (!onShouldClose || onShouldClose(self)) open = false;
}

}  // namespace Engine
