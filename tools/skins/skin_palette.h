#pragma once
// The colours the program's windows are drawn in, and the few the skins add.
#include "platform/geometry.h"

namespace palette {

constexpr Color white = 0xFFFFFF;
constexpr Color navy = 0x000080;         // captions and texts
constexpr Color blue = 0x0000C0;         // accents, pressed captions
constexpr Color brightBlue = 0x0000FF;   // highlighted rows, flashing captions
constexpr Color stripe = 0xDCDCDC;       // the darker ruled background lines
constexpr Color grey = 0x808080;
constexpr Color silver = 0xC0C0C0;

// Skin colours: blue-greys that sit between the program's navy and its greys.
constexpr Color edgeReady = 0x3C4CA0;
constexpr Color edgeIdle = 0x7C84AC;
constexpr Color faceTop = 0xFFFFFF;
constexpr Color faceBottom = 0xE2E6F2;
constexpr Color pressedTop = 0xBCC8F0;
constexpr Color pressedBottom = 0xE4E9FA;
constexpr Color disabledEdge = 0xA8A8A8;
constexpr Color disabledTop = 0xCACACA;
constexpr Color disabledBottom = 0xBDBDBD;
constexpr Color paleBlue = 0xE6EAF8;
constexpr Color frameHalo = 0xC6CBE4;
constexpr Color frameLine = 0x4E5CB0;

}  // namespace palette

// The ruled background every window starts from: darker lines on even rows.
inline Color stripedRow(int row) { return row % 2 == 0 ? palette::stripe : palette::white; }
