// The shell's side of WebView2's callbacks: one small COM object per handler, holding a function.
#pragma once

#include <atomic>
#include <functional>
#include <utility>

#include <wrl/client.h>

#include "windows/webview2.h"

namespace brevanta::wv2 {

// Takes over the one reference `object` was made with (a `new` COM object, a stream the system made).
// MinGW-w64's ComPtr::Attach adds a reference of its own (Microsoft's does not), so an attached
// object is never freed: the shell never calls Attach.
template <class Interface>
Microsoft::WRL::ComPtr<Interface> adopt(Interface* object) {
    Microsoft::WRL::ComPtr<Interface> owned;
    *owned.GetAddressOf() = object;
    return owned;
}

template <class Interface, class... Args>
class Handler final : public Interface {
public:
    using Function = std::function<HRESULT(Args...)>;

    static Microsoft::WRL::ComPtr<Interface> make(Function function) {
        return adopt<Interface>(new Handler(std::move(function)));
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (iid != __uuidof(IUnknown) && iid != Interface::iid) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *object = static_cast<Interface*>(this);
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE Invoke(Args... args) override { return function_(args...); }

private:
    explicit Handler(Function function) : function_(std::move(function)) {}
    std::atomic<ULONG> references_{1};
    Function function_;
};

using EnvironmentCompleted =
    Handler<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler, HRESULT, ICoreWebView2Environment*>;
using ControllerCompleted =
    Handler<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler, HRESULT, ICoreWebView2Controller*>;
using WebResourceRequested =
    Handler<ICoreWebView2WebResourceRequestedEventHandler, ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs*>;
using NavigationStarting =
    Handler<ICoreWebView2NavigationStartingEventHandler, ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs*>;
using ProcessFailed =
    Handler<ICoreWebView2ProcessFailedEventHandler, ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs*>;
using NewWindowRequested =
    Handler<ICoreWebView2NewWindowRequestedEventHandler, ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs*>;

}  // namespace brevanta::wv2
