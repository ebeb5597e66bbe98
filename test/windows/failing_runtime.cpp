// Test helper: a WebView2 runtime library that fails, for brevanta.exe under Wine, installed as
// <folder>\EBWebView\x64\EmbeddedBrowserWebView.dll. BREVANTA_TEST_FAILURE says what fails, at
// once (inside the call, as a runtime may):
//   environment   the environment cannot be created (E_ACCESSDENIED), before the window exists
//   controller    the environment is made, its controller cannot be (E_ACCESSDENIED)

#include <windows.h>

#include <string>

#include "windows/webview2.h"

namespace {

using namespace brevanta::wv2;

// Lives as long as the process: its references are not counted.
struct Environment final : ICoreWebView2Environment {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE
    CreateCoreWebView2Controller(HWND, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) override {
        handler->Invoke(E_ACCESSDENIED, nullptr);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE CreateWebResourceResponse(IStream*, int, LPCWSTR, LPCWSTR,
                                                        ICoreWebView2WebResourceResponse**) override {
        return E_NOTIMPL;
    }
};

Environment environment;

std::wstring failure() {
    wchar_t value[64] = L"";
    GetEnvironmentVariableW(L"BREVANTA_TEST_FAILURE", value, 64);
    return value;
}

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE
    CreateWebViewEnvironmentWithOptionsInternal(bool, int, PCWSTR, IUnknown*,
                                                ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler) {
    if (failure() == L"environment") return handler->Invoke(E_ACCESSDENIED, nullptr), S_OK;
    handler->Invoke(S_OK, &environment);
    return S_OK;
}
