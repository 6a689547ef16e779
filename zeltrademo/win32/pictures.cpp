/*
 * Draws the demonstration window's pictures with GDI into a device context that the caller
 * supplies. Small helpers fill rectangles, draw outlined boxes, write transparent text and derive
 * resized or bold fonts from a base font. The two scene functions build a register-file sheet and
 * a fiscal printer out of these helpers, and PaintSidePanel stacks both under a title at fixed
 * offsets. Each brush, pen or font created here is swapped into the DC only for its own drawing,
 * and the old object is selected back before the new one is deleted. CreateFolderBitmap draws into
 * a memory DC and hands the finished bitmap to its caller.
 */
#include "pictures.h"

#include <string_view>

#include "windows1252.h"

namespace zeltrademo::win32 {

using namespace zeltrademo::literals;

namespace {

// FillRect takes the brush as an argument and does not select it, so the brush can be deleted at
// once with nothing to restore.
void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
  const HBRUSH brush = ::CreateSolidBrush(colour);
  ::FillRect(dc, &rect, brush);
  ::DeleteObject(brush);
}

// A rectangle with a one-pixel outline.
void Box(HDC dc, int left, int top, int right, int bottom, COLORREF fill, COLORREF outline) {
  // Rectangle fills with the selected brush and outlines with the selected pen. Both are swapped
  // in, and the old ones are put back before deletion, because a GDI object should not be deleted
  // while it is still selected into a DC.
  const HBRUSH brush = ::CreateSolidBrush(fill);
  const HPEN pen = ::CreatePen(PS_SOLID, 1, outline);
  const HGDIOBJ oldBrush = ::SelectObject(dc, brush);
  const HGDIOBJ oldPen = ::SelectObject(dc, pen);
  ::Rectangle(dc, left, top, right, bottom);
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(brush);
  ::DeleteObject(pen);
}

// DT_NOPREFIX is always added, so an ampersand is drawn as itself. The text colour and the
// transparent background mode stay set on the DC after the call.
void Text(HDC dc, std::string_view text, RECT rect, COLORREF colour, UINT format = DT_CENTER | DT_SINGLELINE) {
  ::SetTextColor(dc, colour);
  ::SetBkMode(dc, TRANSPARENT);
  ::DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
}

// Copies the base font's LOGFONT and changes only its height and weight, so the typeface stays the
// same. A negative height, as every caller passes, asks for that character height. The caller
// deletes the returned font.
HFONT ScaledFont(HFONT base, int height, int weight) {
  LOGFONTA font{};
  ::GetObjectA(base, sizeof font, &font);
  font.lfHeight = height;
  font.lfWeight = weight;
  return ::CreateFontIndirectA(&font);
}

// A sheet of the register file: fixed-width fields in coloured columns, one
// record per row, with the file's name on a band at the top.
void DrawRegisterFile(HDC dc, int centreX, int top, HFONT font) {
  // The sheet is 160 wide and 190 tall around centreX. fold is the size of the corner cut from the
  // top right.
  const int left = centreX - 80, right = centreX + 80, bottom = top + 190, fold = 22;
  // The shadow is drawn first and offset 5 right and down, so the sheet painted over it leaves
  // only a strip along its right and bottom edges.
  Box(dc, left + 5, top + 5, right + 5, bottom + 5, RGB(176, 186, 200), RGB(176, 186, 200));  // shadow
  const POINT sheet[] = {{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}};
  const HBRUSH paper = ::CreateSolidBrush(RGB(255, 255, 255));
  const HPEN edge = ::CreatePen(PS_SOLID, 1, RGB(90, 104, 128));
  const HGDIOBJ oldBrush = ::SelectObject(dc, paper);
  const HGDIOBJ oldPen = ::SelectObject(dc, edge);
  ::Polygon(dc, sheet, 5);
  // The edge pen is still selected, so the folded flap gets the same outline as the sheet in a
  // darker fill.
  const POINT corner[] = {{right - fold, top}, {right - fold, top + fold}, {right, top + fold}};
  const HBRUSH folded = ::CreateSolidBrush(RGB(214, 222, 234));
  ::SelectObject(dc, folded);
  ::Polygon(dc, corner, 3);
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(paper);
  ::DeleteObject(folded);
  ::DeleteObject(edge);

  // The name band stops 6 short of the fold, so it does not reach into the cut corner.
  Box(dc, left + 10, top + 12, right - fold - 6, top + 32, RGB(36, 84, 150), RGB(36, 84, 150));
  const HGDIOBJ oldFont = ::SelectObject(dc, font);
  Text(dc, "ZELTRA.txt", {left + 10, top + 12, right - fold - 6, top + 32}, RGB(255, 255, 255),
       DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ::SelectObject(dc, oldFont);

  // Each row: a record code, then fields of fixed widths.
  const COLORREF codeColour = RGB(196, 64, 48);
  const COLORREF fieldColours[] = {RGB(70, 130, 200), RGB(110, 170, 90), RGB(230, 160, 50), RGB(150, 110, 190)};
  // All eight rows add up to 112. Each row's fields therefore end at left + 146 after their
  // 3-pixel gaps, inside the limit of right - 8 = left + 152 used below.
  const int widths[][4] = {{34, 30, 26, 22}, {20, 44, 18, 30}, {30, 20, 40, 22}, {44, 24, 20, 24},
                           {26, 34, 30, 22}, {20, 30, 44, 18}, {38, 26, 22, 26}, {24, 40, 20, 28}};
  int y = top + 44;
  for (const auto& row : widths) {
    Box(dc, left + 10, y, left + 22, y + 8, codeColour, codeColour);
    int x = left + 25;
    for (int field = 0; field < 4; ++field) {
      const int end = x + row[field];
      // A field that would pass the right margin is dropped, along with every field after it in
      // that row.
      if (end > right - 8) break;
      Box(dc, x, y, end, y + 8, fieldColours[field], fieldColours[field]);
      x = end + 3;
    }
    // Rows are 8 tall with their tops 17 apart. The eighth row spans top + 163 to top + 171, above
    // the sheet's bottom at top + 190.
    y += 17;
  }
}

// A fiscal printer with its receipt coming out at the top.
void DrawFiscalPrinter(HDC dc, int centreX, int top) {
  // The receipt: a paper strip with printed lines and a torn edge.
  const int paperLeft = centreX - 42, paperRight = centreX + 42;
  // x steps through offsets 0, 12, ... 84 from paperLeft, giving 8 zigzag points in which odd k
  // sits 6 lower. Together with the two bottom corners that makes n = 10, within the 14 slots.
  POINT receipt[14];
  int n = 0;
  // The strip reaches down to top + 110, below bodyTop at top + 92. The case, drawn later, covers
  // that lower end, so the paper seems to come out of the slot.
  receipt[n++] = {paperLeft, top + 110};
  for (int x = paperLeft, k = 0; x <= paperRight; x += 12, ++k) receipt[n++] = {x, top + (k % 2 ? 6 : 0)};
  receipt[n++] = {paperRight, top + 110};
  const HBRUSH paper = ::CreateSolidBrush(RGB(255, 255, 250));
  const HPEN edge = ::CreatePen(PS_SOLID, 1, RGB(150, 150, 140));
  HGDIOBJ oldBrush = ::SelectObject(dc, paper);
  HGDIOBJ oldPen = ::SelectObject(dc, edge);
  ::Polygon(dc, receipt, n);
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(paper);
  ::DeleteObject(edge);
  // Seven bars, each 3 tall, are spaced 10 apart from top + 18. The last one ends at top + 81,
  // above the case.
  const int lineLengths[] = {50, 64, 40, 58, 30, 64, 46};
  int y = top + 18;
  for (const int length : lineLengths) {
    Box(dc, paperLeft + 8, y, paperLeft + 8 + length, y + 3, RGB(120, 120, 120), RGB(120, 120, 120));
    y += 10;
  }

  // The body: a dark case with a paper slot, a display and keys.
  const int bodyLeft = centreX - 78, bodyRight = centreX + 78, bodyTop = top + 92, bodyBottom = top + 176;
  const HBRUSH body = ::CreateSolidBrush(RGB(62, 70, 84));
  const HPEN bodyEdge = ::CreatePen(PS_SOLID, 1, RGB(36, 40, 50));
  oldBrush = ::SelectObject(dc, body);
  oldPen = ::SelectObject(dc, bodyEdge);
  ::RoundRect(dc, bodyLeft, bodyTop, bodyRight, bodyBottom, 16, 16);
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(body);
  ::DeleteObject(bodyEdge);
  Box(dc, centreX - 50, bodyTop + 8, centreX + 50, bodyTop + 14, RGB(20, 22, 28), RGB(20, 22, 28));  // slot
  Box(dc, bodyLeft + 14, bodyTop + 28, bodyLeft + 84, bodyTop + 50, RGB(120, 200, 120), RGB(30, 60, 30));
  for (int row = 0; row < 2; ++row)
    for (int key = 0; key < 3; ++key) {
      // The keypad is 3 by 2 keys, each 11 by 9, on a 16 by 14 pitch. It spans bodyLeft + 98 to
      // bodyLeft + 141, to the right of the display, which ends at bodyLeft + 84.
      const int x = bodyLeft + 98 + key * 16, y = bodyTop + 28 + row * 14;
      Box(dc, x, y, x + 11, y + 9, RGB(210, 214, 222), RGB(140, 146, 156));
    }
  Box(dc, bodyLeft + 14, bodyTop + 62, bodyRight - 14, bodyTop + 66, RGB(96, 106, 122), RGB(96, 106, 122));
}

}  // namespace

// Every position is a fixed offset from area.top: the sheet at +112, its label at +316, the
// printer at +372 and its label ending at +576. The three derived fonts are created on each paint
// and deleted at the end.
void PaintSidePanel(HDC dc, const RECT& area, HFONT textFont) {
  FillSolid(dc, area, RGB(234, 239, 246));
  // A box only one unit wide, so it shows as a single vertical line at the panel's left edge.
  Box(dc, area.left, area.top, area.left + 1, area.bottom, RGB(160, 170, 186), RGB(160, 170, 186));  // border
  const int centreX = (area.left + area.right) / 2;

  const HFONT title = ScaledFont(textFont, -26, FW_BOLD);
  const HFONT version = ScaledFont(textFont, -16, FW_NORMAL);
  const HFONT small = ScaledFont(textFont, -11, FW_BOLD);
  // oldFont is saved once; the later selects only swap fonts. The final select restores it before
  // the three created fonts are deleted.
  const HGDIOBJ oldFont = ::SelectObject(dc, title);
  Text(dc, "ZeltraGen", {area.left, area.top + 22, area.right, area.top + 56}, RGB(36, 84, 150));
  ::SelectObject(dc, version);
  Text(dc, "v1.00", {area.left, area.top + 58, area.right, area.top + 80}, RGB(70, 80, 96));

  DrawRegisterFile(dc, centreX, area.top + 112, small);
  ::SelectObject(dc, textFont);
  Text(dc, "Arquivo de registros"_w, {area.left, area.top + 316, area.right, area.top + 336}, RGB(50, 58, 72));

  DrawFiscalPrinter(dc, centreX, area.top + 372);
  Text(dc, "Impressora fiscal (ECF)"_w, {area.left, area.top + 556, area.right, area.top + 576}, RGB(50, 58, 72));

  ::SelectObject(dc, oldFont);
  ::DeleteObject(title);
  ::DeleteObject(version);
  ::DeleteObject(small);
}

// The bitmap is made compatible with the screen DC rather than the memory DC. A fresh memory DC
// holds a 1 by 1 monochrome bitmap, so a bitmap made from it would be monochrome.
HBITMAP CreateFolderBitmap() {
  const HDC screen = ::GetDC(nullptr);
  const HDC dc = ::CreateCompatibleDC(screen);
  const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 16, 16);
  ::ReleaseDC(nullptr, screen);
  const HGDIOBJ old = ::SelectObject(dc, bitmap);
  // The background uses the system button face colour, so the glyph blends into the button that
  // shows it.
  FillSolid(dc, {0, 0, 16, 16}, ::GetSysColor(COLOR_BTNFACE));
  const COLORREF edge = RGB(150, 110, 20);
  Box(dc, 1, 3, 7, 6, RGB(240, 200, 90), edge);     // tab
  Box(dc, 1, 5, 15, 14, RGB(250, 214, 110), edge);  // body
  Box(dc, 2, 7, 14, 8, RGB(255, 236, 170), RGB(255, 236, 170));
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  return bitmap;
}

}  // namespace zeltrademo::win32
