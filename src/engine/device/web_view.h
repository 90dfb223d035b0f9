#pragma once

#include "engine/base/callback.h"

namespace Engine {

/// A page of the web shown over the game. Main thread only.
///
/// This build has no browser: `Create` gives the stand-in, which draws nothing, logs each page
/// that it is asked for, and tells `onPageStarted` about it at the beginning of the next frame.
class WebView : public Object {
public:
    Callback<void(Ref<WebView>, std::string)> onPageStarted;
    /// Asked when the page wants to close; without one, it closes.
    Callback<bool(Ref<WebView>)> onShouldClose;

    static Ref<WebView> Create();

    virtual void Load(const std::string& url) = 0;
    const std::string& Url() const { return url; }
    bool IsOpen() const { return open; }

    /// What the page's close button does: closes unless `onShouldClose` says no.
    void RequestClose();

protected:
    std::string url;
    bool open = true;
};

}  // namespace Engine
