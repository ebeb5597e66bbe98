// Start-up settings of the GTK + WebKitGTK window that do not change what it shows.
#pragma once

#include <webkit2/webkit2.h>

namespace brevanta {

// Points fontconfig (this process and the web processes it starts) at the application's own
// configuration beside the executable, if it is there and the user has not chosen one.
void use_app_fonts();

// Turns off what the pages never use (media, Web Audio, WebGL, WebRTC, the back-forward page
// cache), so the web process neither loads nor keeps it.
void keep_unused_off(WebKitSettings* settings);

}  // namespace brevanta
