#include "windows/window_win.h"

#include <algorithm>

namespace brevanta::win {

RECT initial_window_rect(SIZE outer, const RECT& work) {
    const LONG width = std::min(outer.cx, work.right - work.left);
    const LONG height = std::min(outer.cy, work.bottom - work.top);
    const LONG left = work.left + (work.right - work.left - width) / 2;
    const LONG top = work.top + (work.bottom - work.top - height) / 2;
    return {left, top, left + width, top + height};
}

bool tell_web_view(wv2::ICoreWebView2Controller& controller, UINT message, const RECT& client) {
    switch (message) {
        case WM_SIZE: controller.put_Bounds(client); return true;
        case WM_MOVE:
        case WM_MOVING: controller.NotifyParentWindowPositionChanged(); return true;
    }
    return false;
}

}  // namespace brevanta::win
