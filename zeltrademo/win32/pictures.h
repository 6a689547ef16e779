// The pictures of the demonstration window, drawn with GDI: the side panel
// (version, a register file and a fiscal printer) and the folder glyph of
// the small buttons beside the directory edits.
#pragma once

#include <windows.h>

namespace zeltrademo::win32 {

// Paints the whole side panel into the rectangle.
void PaintSidePanel(HDC dc, const RECT& area, HFONT textFont);

// A 16 by 16 folder picture on the button face colour; the caller deletes it.
HBITMAP CreateFolderBitmap();

}  // namespace zeltrademo::win32
