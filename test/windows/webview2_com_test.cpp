// The COM objects the shell makes are freed once the runtime lets go of them: the handlers it
// registers and the stream of every answer. A reference too many keeps every handler and every
// file body for the life of the process, again on every reload: a leak no other test sees.

#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>
#include <shlwapi.h>
#include <wrl/client.h>

#include "common/platform.h"
#include "windows/webhost_win.h"
#include "windows/webview2_handler.h"

namespace brevanta {
FileTable fixture_files();  // generated from test/shell/fixtures
}

namespace {

using Microsoft::WRL::ComPtr;
using namespace brevanta::wv2;

// What an object's count of references is now (an AddRef and a Release leave it as it was).
ULONG references(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

// A COM object of the test's own, counting its references as the runtime's objects do.
template <class Interface>
class Fake : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~Fake() = default;

private:
    ULONG references_ = 1;
};

TEST(Handlers, FreedWithTheirLastReference) {
    // The function's captures go with the handler: `alive` counts what still holds one.
    const auto alive = std::make_shared<int>(0);
    const struct {
        const char* name;
        void (*use)(ICoreWebView2NavigationStartingEventHandler*);
    } cases[] = {
        {"made and dropped", [](ICoreWebView2NavigationStartingEventHandler*) {}},
        {"held and let go, as the runtime does with a registered handler",
         [](ICoreWebView2NavigationStartingEventHandler* handler) {
             handler->AddRef();
             handler->Release();
         }},
        {"asked for its own interface and for IUnknown",
         [](ICoreWebView2NavigationStartingEventHandler* handler) {
             void* own = nullptr;
             void* unknown = nullptr;
             ASSERT_EQ(handler->QueryInterface(ICoreWebView2NavigationStartingEventHandler::iid, &own), S_OK);
             ASSERT_EQ(handler->QueryInterface(__uuidof(IUnknown), &unknown), S_OK);
             static_cast<IUnknown*>(own)->Release();
             static_cast<IUnknown*>(unknown)->Release();
         }},
        {"asked for an interface it does not have",
         [](ICoreWebView2NavigationStartingEventHandler* handler) {
             void* other = reinterpret_cast<void*>(1);
             EXPECT_EQ(handler->QueryInterface(ICoreWebView2NewWindowRequestedEventHandler::iid, &other),
                       E_NOINTERFACE);
             EXPECT_EQ(other, nullptr);
         }},
    };
    for (const auto& c : cases) {
        {
            const auto handler = NavigationStarting::make([held = alive](auto*, auto*) { return S_OK; }, nullptr);
            EXPECT_EQ(references(handler.Get()), 1u) << c.name;
            c.use(handler.Get());
            EXPECT_EQ(references(handler.Get()), 1u) << c.name;
        }
        EXPECT_EQ(alive.use_count(), 1) << c.name << ": the handler was never freed";
    }
}

// An exception must not unwind into the runtime: the runtime is told E_FAIL and the exception goes
// to the handler's failure report, as it was thrown (or as a std::runtime_error when it was no
// std::exception), so that the one failure path can take it.
TEST(Handlers, ExceptionsStopAtInvokeAndAreReported) {
    const struct {
        const char* name;
        HRESULT (*function)();
        HRESULT answer;
        const char* reported;  // what() of the reported exception, nullptr: nothing reported
        bool start_error;
    } cases[] = {
        {"returns", [] { return S_FALSE; }, S_FALSE, nullptr, false},
        {"throws a StartError", []() -> HRESULT { throw brevanta::StartError("the page is gone", "Halaman hilang"); },
         E_FAIL, "the page is gone", true},
        {"throws bad_alloc", []() -> HRESULT { throw std::bad_alloc(); }, E_FAIL, "std::bad_alloc", false},
        {"throws a number", []() -> HRESULT { throw 42; }, E_FAIL, "a WebView2 callback threw something unknown",
         false},
    };
    for (const auto& c : cases) {
        std::exception_ptr reported;
        const auto handler = ProcessFailed::make([&](auto*, auto*) { return c.function(); },
                                                 [&](std::exception_ptr error) { reported = std::move(error); });
        HRESULT answer = S_OK;
        EXPECT_NO_THROW(answer = handler->Invoke(nullptr, nullptr)) << c.name;
        EXPECT_EQ(answer, c.answer) << c.name;
        if (!c.reported) {
            EXPECT_FALSE(reported) << c.name;
            continue;
        }
        ASSERT_TRUE(reported) << c.name;
        try {
            std::rethrow_exception(reported);
        } catch (const brevanta::StartError& error) {
            EXPECT_TRUE(c.start_error) << c.name;
            EXPECT_STREQ(error.what(), c.reported) << c.name;
            EXPECT_EQ(error.for_user(), "Halaman hilang") << c.name;
        } catch (const std::exception& error) {
            EXPECT_FALSE(c.start_error) << c.name;
            EXPECT_STREQ(error.what(), c.reported) << c.name;
        }
    }
}

TEST(Adopt, TakesTheReferenceItWasMadeWith) {
    IStream* made = SHCreateMemStream(reinterpret_cast<const BYTE*>("x"), 1);
    ASSERT_TRUE(made);
    ComPtr<IStream> owned = adopt(made);
    EXPECT_EQ(references(made), 1u);
    made->AddRef();  // one of the test's own, to see what the adopter leaves
    owned.Reset();
    EXPECT_EQ(made->Release(), 0u);
}

// ---------------------------------------------------------------- one request answered

// The runtime's response: it holds the body's stream until it is freed itself, then says how many
// references the stream had left (0: freed).
struct Response final : Fake<ICoreWebView2WebResourceResponse> {
    IStream* body;
    ULONG* left_after;
    Response(IStream* stream, ULONG* left) : body(stream), left_after(left) { body->AddRef(); }
    ~Response() override { *left_after = body->Release(); }
};

struct Environment final : Fake<ICoreWebView2Environment> {
    ULONG body_left = 99;  // the stream's references once the response is gone
    std::string body;      // what the stream held
    std::wstring headers;
    int status = 0;

    HRESULT STDMETHODCALLTYPE
    CreateCoreWebView2Controller(HWND, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE CreateWebResourceResponse(IStream* content, int code, LPCWSTR, LPCWSTR lines,
                                                        ICoreWebView2WebResourceResponse** response) override {
        char buffer[4096];
        ULONG read = 0;
        body.clear();
        while (SUCCEEDED(content->Read(buffer, sizeof buffer, &read)) && read > 0) body.append(buffer, read);
        status = code;
        headers = lines;
        *response = new Response(content, &body_left);
        return S_OK;
    }
};

struct Request final : Fake<ICoreWebView2WebResourceRequest> {
    std::wstring uri;
    explicit Request(std::wstring address) : uri(std::move(address)) {}
    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* out) override {
        const std::size_t bytes = (uri.size() + 1) * sizeof(wchar_t);
        *out = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));  // freed by the caller
        std::memcpy(*out, uri.c_str(), bytes);
        return S_OK;
    }
};

struct Arguments final : Fake<ICoreWebView2WebResourceRequestedEventArgs> {
    ComPtr<ICoreWebView2WebResourceRequest> request;
    ComPtr<ICoreWebView2WebResourceResponse> response;
    explicit Arguments(const std::wstring& uri) : request(adopt<ICoreWebView2WebResourceRequest>(new Request(uri))) {}
    HRESULT STDMETHODCALLTYPE get_Request(ICoreWebView2WebResourceRequest** out) override {
        return request.CopyTo(out);
    }
    HRESULT STDMETHODCALLTYPE get_Response(ICoreWebView2WebResourceResponse**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Response(ICoreWebView2WebResourceResponse* given) override {
        response = given;
        return S_OK;
    }
};

TEST(ServeRequest, TheBodyIsServedAndFreedWithTheResponse) {
    const brevanta::AppConfig web = brevanta::win::with_virtual_host(brevanta::AppConfig{});
    const struct {
        const wchar_t* uri;
        const char* path;  // the file answered, or nullptr: not found
    } cases[] = {
        {L"https://app.brevanta.example/index.html", "/index.html"},
        {L"https://app.brevanta.example/style.css", "/style.css"},
        {L"https://app.brevanta.example/missing.js", nullptr},
    };
    for (const auto& c : cases) {
        const std::string uri = brevanta::win::utf8(c.uri);
        const auto environment = adopt(new Environment);
        {
            const auto args = adopt(new Arguments(c.uri));
            ASSERT_EQ(brevanta::win::serve_request(web, brevanta::fixture_files(), *environment.Get(), *args.Get()),
                      S_OK)
                << uri;
            ASSERT_TRUE(args->response) << uri;
            const auto expected = brevanta::respond(brevanta::fixture_files(), c.path ? c.path : "/missing.js");
            EXPECT_EQ(environment->status, c.path ? 200 : 404) << uri;
            EXPECT_TRUE(environment->body == expected.body) << uri;
        }
        EXPECT_EQ(environment->body_left, 0u) << uri << ": the body's stream was never freed";
    }
}

}  // namespace
