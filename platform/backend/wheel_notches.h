#pragma once
// What one turn of the desktop's mouse wheel means to the app, apart from the window: notches turned
// away from the user (> 0: what lies above comes into view) or towards them (< 0: what lies below).

namespace frk {

// SDL reports the turn as whole clicks and, where the device has them, as a precise fraction; both
// count away from the user as positive, already following the system's choice of scrolling direction.
inline double wheelNotches(int clicks, float precise) { return precise != 0 ? double(precise) : double(clicks); }

}  // namespace frk
