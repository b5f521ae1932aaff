// Window messages and key codes, with the values the controls speak of.
#pragma once

#include "foundation/runtime/Types.h"

struct TMessage
{
  Cardinal Msg = 0;
  Int64 WParam = 0;
  Int64 LParam = 0;
  Int64 Result = 0;
};

inline constexpr Cardinal WM_USER = 0x0400;
inline constexpr Cardinal WM_COMMAND = 0x0111;
inline constexpr Cardinal WM_SYSCOMMAND = 0x0112;
inline constexpr Cardinal WM_KEYFIRST = 0x0100;
inline constexpr Cardinal WM_KEYDOWN = 0x0100;
inline constexpr Cardinal WM_KEYUP = 0x0101;
inline constexpr Cardinal WM_CHAR = 0x0102;
inline constexpr Cardinal WM_KEYLAST = 0x0109;
inline constexpr Cardinal WM_MOUSEMOVE = 0x0200;
inline constexpr Cardinal WM_LBUTTONDOWN = 0x0201;
inline constexpr Cardinal WM_LBUTTONUP = 0x0202;
inline constexpr Cardinal WM_LBUTTONDBLCLK = 0x0203;
inline constexpr Cardinal WM_RBUTTONDOWN = 0x0204;
inline constexpr Cardinal WM_MOUSEWHEEL = 0x020A;
inline constexpr Cardinal WM_MOUSEHWHEEL = 0x020E;
inline constexpr Cardinal WM_NCMOUSEMOVE = 0x00A0;
inline constexpr Cardinal WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr Cardinal WM_NCLBUTTONUP = 0x00A2;
inline constexpr Cardinal WM_NCLBUTTONDBLCLK = 0x00A3;

inline constexpr Cardinal CM_BASE = 0xB000;
inline constexpr Cardinal CM_ACTIVATE = CM_BASE + 0;
inline constexpr Cardinal CM_DEACTIVATE = CM_BASE + 1;
inline constexpr Cardinal CM_ENABLEDCHANGED = CM_BASE + 12;
inline constexpr Cardinal CM_APPKEYDOWN = CM_BASE + 22;
inline constexpr Cardinal CM_APPSYSCOMMAND = CM_BASE + 23;
inline constexpr Cardinal CM_BUTTONPRESSED = CM_BASE + 24;
inline constexpr Cardinal CM_SHOWINGCHANGED = CM_BASE + 25;

// System commands.
inline constexpr Cardinal SC_CLOSE = 0xF060;
inline constexpr Cardinal SC_MOVE = 0xF010;
inline constexpr Cardinal SC_MAXIMIZE = 0xF030;
inline constexpr Cardinal SC_RESTORE = 0xF120;

// Non-client hit-test codes.
inline constexpr Integer HTCLIENT = 1;
inline constexpr Integer HTCAPTION = 2;
inline constexpr Integer HTLEFT = 10;
inline constexpr Integer HTRIGHT = 11;
inline constexpr Integer HTTOP = 12;
inline constexpr Integer HTBOTTOM = 15;
inline constexpr Integer HTBOTTOMRIGHT = 17;
inline constexpr Integer HTBORDER = 18;
inline constexpr Integer HTOBJECT = 19;

// Key codes.
inline constexpr Word VK_BACK = 0x08;
inline constexpr Word VK_TAB = 0x09;
inline constexpr Word VK_RETURN = 0x0D;
inline constexpr Word VK_SHIFT = 0x10;
inline constexpr Word VK_CONTROL = 0x11;
inline constexpr Word VK_MENU = 0x12;
inline constexpr Word VK_CAPITAL = 0x14;
inline constexpr Word VK_ESCAPE = 0x1B;
inline constexpr Word VK_SPACE = 0x20;
inline constexpr Word VK_PRIOR = 0x21;
inline constexpr Word VK_NEXT = 0x22;
inline constexpr Word VK_END = 0x23;
inline constexpr Word VK_HOME = 0x24;
inline constexpr Word VK_LEFT = 0x25;
inline constexpr Word VK_UP = 0x26;
inline constexpr Word VK_RIGHT = 0x27;
inline constexpr Word VK_DOWN = 0x28;
inline constexpr Word VK_INSERT = 0x2D;
inline constexpr Word VK_DELETE = 0x2E;
inline constexpr Word VK_F1 = 0x70;
