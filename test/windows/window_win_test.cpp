// The main window's place on its monitor and what its moves and sizes tell the web view.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "windows/window_win.h"

namespace {

using namespace brevanta::wv2;
using brevanta::win::initial_window_rect;
using brevanta::win::tell_web_view;

TEST(InitialWindow, NoLargerThanTheWorkAreaAndCentredInIt) {
    const struct {
        const char* name;
        SIZE outer;
        RECT work;
        RECT expected;
    } cases[] = {
        // 1376 x 899: the inner 1360 x 860 with a frame, at 100 %; (1920 - 1376) / 2 = 272, (1040 - 899) / 2 = 70.
        {"fits, 1080p", {1376, 899}, {0, 0, 1920, 1040}, {272, 70, 1648, 969}},
        // 125 % on a 1080p laptop: 1720 x 1124 is taller than the 1040 pixels above the taskbar.
        {"too tall at 125 %", {1720, 1124}, {0, 0, 1920, 1040}, {100, 0, 1820, 1040}},
        // 150 % on 1366 x 768 with a 40-pixel taskbar: too wide and too tall, the whole work area.
        {"too large both ways", {2060, 1310}, {0, 0, 1366, 728}, {0, 0, 1366, 728}},
        // The taskbar on the left: the work area starts at 48.
        {"taskbar on the left", {1376, 899}, {48, 0, 1920, 1080}, {296, 90, 1672, 989}},
        // A second monitor left of the primary one: negative coordinates.
        {"monitor left of the primary", {1376, 899}, {-1920, 0, 0, 1040}, {-1648, 70, -272, 969}},
        // A monitor above the primary one, too small for the window.
        {"small monitor above", {1720, 1124}, {0, -900, 1600, -40}, {0, -900, 1600, -40}},
        // An odd remainder: (1920 - 1375) / 2 = 272.5, the half pixel dropped.
        {"odd remainder", {1375, 899}, {0, 0, 1920, 1040}, {272, 70, 1647, 969}},
    };
    for (const auto& c : cases) {
        const RECT r = initial_window_rect(c.outer, c.work);
        EXPECT_EQ(r.left, c.expected.left) << c.name;
        EXPECT_EQ(r.top, c.expected.top) << c.name;
        EXPECT_EQ(r.right, c.expected.right) << c.name;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.name;
    }
}

// A controller that records the calls the window makes; everything else is not called.
struct Controller final : ICoreWebView2Controller {
    std::vector<std::string> calls;
    RECT bounds{};

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE get_IsVisible(BOOL*) override { return called("get_IsVisible"); }
    HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL) override { return called("put_IsVisible"); }
    HRESULT STDMETHODCALLTYPE get_Bounds(RECT*) override { return called("get_Bounds"); }
    HRESULT STDMETHODCALLTYPE put_Bounds(RECT given) override {
        bounds = given;
        return called("put_Bounds");
    }
    HRESULT STDMETHODCALLTYPE get_ZoomFactor(double*) override { return called("get_ZoomFactor"); }
    HRESULT STDMETHODCALLTYPE put_ZoomFactor(double) override { return called("put_ZoomFactor"); }
    HRESULT STDMETHODCALLTYPE add_ZoomFactorChanged(IUnknown*, EventRegistrationToken*) override {
        return called("add_ZoomFactorChanged");
    }
    HRESULT STDMETHODCALLTYPE remove_ZoomFactorChanged(EventRegistrationToken) override {
        return called("remove_ZoomFactorChanged");
    }
    HRESULT STDMETHODCALLTYPE SetBoundsAndZoomFactor(RECT, double) override { return called("SetBoundsAndZoomFactor"); }
    HRESULT STDMETHODCALLTYPE MoveFocus(MoveFocusReason) override { return called("MoveFocus"); }
    HRESULT STDMETHODCALLTYPE add_MoveFocusRequested(IUnknown*, EventRegistrationToken*) override {
        return called("add_MoveFocusRequested");
    }
    HRESULT STDMETHODCALLTYPE remove_MoveFocusRequested(EventRegistrationToken) override {
        return called("remove_MoveFocusRequested");
    }
    HRESULT STDMETHODCALLTYPE add_GotFocus(IUnknown*, EventRegistrationToken*) override {
        return called("add_GotFocus");
    }
    HRESULT STDMETHODCALLTYPE remove_GotFocus(EventRegistrationToken) override { return called("remove_GotFocus"); }
    HRESULT STDMETHODCALLTYPE add_LostFocus(IUnknown*, EventRegistrationToken*) override {
        return called("add_LostFocus");
    }
    HRESULT STDMETHODCALLTYPE remove_LostFocus(EventRegistrationToken) override { return called("remove_LostFocus"); }
    HRESULT STDMETHODCALLTYPE add_AcceleratorKeyPressed(IUnknown*, EventRegistrationToken*) override {
        return called("add_AcceleratorKeyPressed");
    }
    HRESULT STDMETHODCALLTYPE remove_AcceleratorKeyPressed(EventRegistrationToken) override {
        return called("remove_AcceleratorKeyPressed");
    }
    HRESULT STDMETHODCALLTYPE get_ParentWindow(HWND*) override { return called("get_ParentWindow"); }
    HRESULT STDMETHODCALLTYPE put_ParentWindow(HWND) override { return called("put_ParentWindow"); }
    HRESULT STDMETHODCALLTYPE NotifyParentWindowPositionChanged() override {
        return called("NotifyParentWindowPositionChanged");
    }
    HRESULT STDMETHODCALLTYPE Close() override { return called("Close"); }
    HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2**) override { return called("get_CoreWebView2"); }

private:
    HRESULT called(const char* name) {
        calls.emplace_back(name);
        return S_OK;
    }
};

TEST(TellWebView, SizeSetsTheBoundsAndAMoveNotifiesThePosition) {
    const RECT client{0, 0, 1360, 860};
    const struct {
        UINT message;
        const char* call;  // nullptr: the web view is not told
    } cases[] = {
        {WM_SIZE, "put_Bounds"},
        {WM_MOVE, "NotifyParentWindowPositionChanged"},
        {WM_MOVING, "NotifyParentWindowPositionChanged"},
        {WM_PAINT, nullptr},
        {WM_SETFOCUS, nullptr},  // the window moves the focus itself
        {WM_WINDOWPOSCHANGED, nullptr},
    };
    for (const auto& c : cases) {
        Controller controller;
        EXPECT_EQ(tell_web_view(controller, c.message, client), c.call != nullptr) << c.message;
        EXPECT_EQ(controller.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{})
            << c.message;
        if (c.message == WM_SIZE) {
            EXPECT_EQ(controller.bounds.right, 1360);
            EXPECT_EQ(controller.bounds.bottom, 860);
        }
    }
}

}  // namespace
