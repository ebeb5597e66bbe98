// The virtual table positions of every WebView2 method the shell calls, against the order of the
// SDK header (WebView2.h, SDK 1.0.x, in the order Microsoft's reference lists the members). A
// method out of place calls another method on real Windows: a crash Wine cannot show.

#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "windows/webview2.h"

namespace {

using namespace brevanta::wv2;

// GCC (whose C++ ABI MinGW uses) keeps a pointer to a virtual member function as one plus the
// byte offset of its virtual table entry.
template <class Class, class Method>
std::size_t slot(Method Class::*method) {
    struct {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    } raw;
    static_assert(sizeof method == sizeof raw);
    std::memcpy(&raw, &method, sizeof raw);
    EXPECT_EQ(raw.pointer % sizeof(void*), 1u) << "not a virtual method";
    return (raw.pointer - 1) / sizeof(void*);
}

// IUnknown's QueryInterface, AddRef and Release come first: the n-th method (from 1) of the SDK's
// list for an interface deriving straight from IUnknown sits at slot n + 2.
constexpr std::size_t nth(std::size_t n) { return n + 2; }

TEST(WebView2Slots, Environment) {
    EXPECT_EQ(slot(&ICoreWebView2Environment::CreateCoreWebView2Controller), nth(1));
    EXPECT_EQ(slot(&ICoreWebView2Environment::CreateWebResourceResponse), nth(2));
}

TEST(WebView2Slots, Controller) {
    EXPECT_EQ(slot(&ICoreWebView2Controller::put_IsVisible), nth(2));
    EXPECT_EQ(slot(&ICoreWebView2Controller::put_Bounds), nth(4));
    EXPECT_EQ(slot(&ICoreWebView2Controller::MoveFocus), nth(10));
    EXPECT_EQ(slot(&ICoreWebView2Controller::NotifyParentWindowPositionChanged), nth(21));
    EXPECT_EQ(slot(&ICoreWebView2Controller::Close), nth(22));
    EXPECT_EQ(slot(&ICoreWebView2Controller::get_CoreWebView2), nth(23));
}

TEST(WebView2Slots, WebView) {
    EXPECT_EQ(slot(&ICoreWebView2::get_Settings), nth(1));
    EXPECT_EQ(slot(&ICoreWebView2::Navigate), nth(3));
    EXPECT_EQ(slot(&ICoreWebView2::add_NavigationStarting), nth(5));
    EXPECT_EQ(slot(&ICoreWebView2::add_FrameNavigationStarting), nth(15));
    EXPECT_EQ(slot(&ICoreWebView2::add_ProcessFailed), nth(23));
    EXPECT_EQ(slot(&ICoreWebView2::Reload), nth(29));
    EXPECT_EQ(slot(&ICoreWebView2::add_NewWindowRequested), nth(42));
    EXPECT_EQ(slot(&ICoreWebView2::add_WebResourceRequested), nth(53));
    EXPECT_EQ(slot(&ICoreWebView2::AddWebResourceRequestedFilter), nth(55));
}

TEST(WebView2Slots, Settings) {
    EXPECT_EQ(slot(&ICoreWebView2Settings::put_IsWebMessageEnabled), nth(4));
    EXPECT_EQ(slot(&ICoreWebView2Settings::put_IsStatusBarEnabled), nth(8));
    EXPECT_EQ(slot(&ICoreWebView2Settings::put_AreDevToolsEnabled), nth(10));
    EXPECT_EQ(slot(&ICoreWebView2Settings::put_AreDefaultContextMenusEnabled), nth(12));
    EXPECT_EQ(slot(&ICoreWebView2Settings::put_AreHostObjectsAllowed), nth(14));
    EXPECT_EQ(slot(&ICoreWebView2Settings::put_IsZoomControlEnabled), nth(16));
    EXPECT_EQ(slot(&ICoreWebView2Settings::put_IsBuiltInErrorPageEnabled), nth(18));
}

// ICoreWebView2Settings2 to 7 add 2, 2, 4, 2, 2 and 2 methods after the 18 of the first: the
// reputation check's pair comes 33rd and 34th after IUnknown (slots 35 and 36).
TEST(WebView2Slots, Settings8) {
    EXPECT_EQ(slot(&ICoreWebView2Settings7::put_HiddenPdfToolbarItems), nth(32));
    EXPECT_EQ(slot(&ICoreWebView2Settings8::get_IsReputationCheckingRequired), nth(33));
    EXPECT_EQ(slot(&ICoreWebView2Settings8::put_IsReputationCheckingRequired), nth(34));
}

TEST(WebView2Slots, EventArguments) {
    EXPECT_EQ(slot(&ICoreWebView2WebResourceRequestedEventArgs::get_Request), nth(1));
    EXPECT_EQ(slot(&ICoreWebView2WebResourceRequestedEventArgs::put_Response), nth(3));
    EXPECT_EQ(slot(&ICoreWebView2WebResourceRequest::get_Uri), nth(1));
    EXPECT_EQ(slot(&ICoreWebView2NavigationStartingEventArgs::get_Uri), nth(1));
    EXPECT_EQ(slot(&ICoreWebView2NavigationStartingEventArgs::put_Cancel), nth(6));
    EXPECT_EQ(slot(&ICoreWebView2NewWindowRequestedEventArgs::put_Handled), nth(4));
    EXPECT_EQ(slot(&ICoreWebView2ProcessFailedEventArgs::get_ProcessFailedKind), nth(1));
}

// The runtime calls the handlers the shell implements: Invoke right after IUnknown.
TEST(WebView2Slots, HandlersInvoke) {
    EXPECT_EQ(slot(&ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler::Invoke), nth(1));
    EXPECT_EQ(slot(&ICoreWebView2CreateCoreWebView2ControllerCompletedHandler::Invoke), nth(1));
    EXPECT_EQ(slot(&ICoreWebView2WebResourceRequestedEventHandler::Invoke), nth(1));
    EXPECT_EQ(slot(&ICoreWebView2NavigationStartingEventHandler::Invoke), nth(1));
    EXPECT_EQ(slot(&ICoreWebView2NewWindowRequestedEventHandler::Invoke), nth(1));
    EXPECT_EQ(slot(&ICoreWebView2ProcessFailedEventHandler::Invoke), nth(1));
}

}  // namespace
