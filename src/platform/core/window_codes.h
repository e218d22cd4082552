#pragma once
// Codes that windows pass to their handlers: scroll-bar notifications, mouse
// key flags, size types and show commands. The numbers are the ones the
// handlers compare with.

#include <cstdint>

namespace kv {

// ---- Scroll bars: which bar, and what happened to it.
inline constexpr int32_t SB_HORZ = 0;
inline constexpr int32_t SB_VERT = 1;

inline constexpr uint32_t SB_LINEUP = 0;  // the arrow at the top or left
inline constexpr uint32_t SB_LINELEFT = 0;
inline constexpr uint32_t SB_LINEDOWN = 1;  // the arrow at the bottom or right
inline constexpr uint32_t SB_LINERIGHT = 1;
inline constexpr uint32_t SB_PAGEUP = 2;  // the shaft before the thumb
inline constexpr uint32_t SB_PAGELEFT = 2;
inline constexpr uint32_t SB_PAGEDOWN = 3;  // the shaft after the thumb
inline constexpr uint32_t SB_PAGERIGHT = 3;
inline constexpr uint32_t SB_THUMBPOSITION = 4;  // the thumb released at a position
inline constexpr uint32_t SB_THUMBTRACK = 5;     // the thumb being dragged
inline constexpr uint32_t SB_TOP = 6;
inline constexpr uint32_t SB_LEFT = 6;
inline constexpr uint32_t SB_BOTTOM = 7;
inline constexpr uint32_t SB_RIGHT = 7;
inline constexpr uint32_t SB_ENDSCROLL = 8;  // the mouse button released over the bar

// ---- Mouse: buttons held and modifier keys, in the flags of every mouse handler.
inline constexpr uint32_t MK_LBUTTON = 0x0001;
inline constexpr uint32_t MK_RBUTTON = 0x0002;
inline constexpr uint32_t MK_SHIFT = 0x0004;
inline constexpr uint32_t MK_CONTROL = 0x0008;
inline constexpr uint32_t MK_MBUTTON = 0x0010;

// ---- Size types of OnSize.
inline constexpr uint32_t SIZE_RESTORED = 0;
inline constexpr uint32_t SIZE_MINIMIZED = 1;
inline constexpr uint32_t SIZE_MAXIMIZED = 2;

// ---- Show commands.
inline constexpr int32_t SW_HIDE = 0;
inline constexpr int32_t SW_SHOWNORMAL = 1;
inline constexpr int32_t SW_SHOWMINIMIZED = 2;
inline constexpr int32_t SW_SHOWMAXIMIZED = 3;
inline constexpr int32_t SW_SHOW = 5;
inline constexpr int32_t SW_MINIMIZE = 6;
inline constexpr int32_t SW_RESTORE = 9;

}  // namespace kv
