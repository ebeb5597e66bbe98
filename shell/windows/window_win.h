// The main window's place and what its moves and sizes tell the web view, decided without a live
// window or web view.
#pragma once

#include <windows.h>

#include "windows/webview2.h"

namespace brevanta::win {

// Where the main window opens: its outer size `outer` (for the monitor's DPI), no larger than
// `work`, the work area of the monitor it opens on, and centred in it. A window larger than the
// work area would hide its title bar or its lower edge behind the taskbar.
RECT initial_window_rect(SIZE outer, const RECT& work);

// Tells the web view what a message of its parent window changed: its bounds (`client`, the
// window's client area) on WM_SIZE, the window's new place on WM_MOVE and WM_MOVING, so that
// drop-down lists and other pop-ups open where the page now is. True when it was one of them.
bool tell_web_view(wv2::ICoreWebView2Controller& controller, UINT message, const RECT& client);

}  // namespace brevanta::win
