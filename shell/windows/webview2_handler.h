// The shell's side of WebView2's callbacks: one small COM object per handler, holding a function.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <stdexcept>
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

// Where a handler reports an exception its function threw (the runtime is told E_FAIL instead).
using Failed = std::function<void(std::exception_ptr)>;

// A C++ exception must never unwind into the runtime, which is not C++ and would be left in an
// unknown state (or end the process): Invoke catches it, hands it to `failed`, which takes it to
// the one failure path, and tells the runtime E_FAIL. Anything thrown that is no std::exception
// is reported as a std::runtime_error, so the failure path's catch takes it too.
template <class Interface, class... Args>
class Handler final : public Interface {
public:
    using Function = std::function<HRESULT(Args...)>;

    static Microsoft::WRL::ComPtr<Interface> make(Function function, Failed failed) {
        return adopt<Interface>(new Handler(std::move(function), std::move(failed)));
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
    HRESULT STDMETHODCALLTYPE Invoke(Args... args) override {
        try {
            return function_(args...);
        } catch (const std::exception&) {
            report(std::current_exception());
        } catch (...) {
            report(std::make_exception_ptr(std::runtime_error("a WebView2 callback threw something unknown")));
        }
        return E_FAIL;
    }

private:
    Handler(Function function, Failed failed) : function_(std::move(function)), failed_(std::move(failed)) {}
    void report(std::exception_ptr error) noexcept {
        try {
            if (failed_) failed_(std::move(error));
        } catch (...) {  // nothing more can be done from inside the runtime's call
        }
    }
    std::atomic<ULONG> references_{1};
    Function function_;
    Failed failed_;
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
