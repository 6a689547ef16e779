// The Windows window of the demonstration: it lays out the pages and buttons
// that TForm1 describes, passes every click to TForm1's handler, and serves
// TForm1 as its view (edits, message boxes, cursor). Texts go through the
// ANSI functions, in Windows-1252.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"

namespace zeltrademo::win32 {

class MainWindow final : public DemoView {
 public:
  explicit MainWindow(HINSTANCE instance);
  ~MainWindow() override;

  // Creates and shows the window, then runs the form's start (Config.ini).
  bool Create(int showCommand);
  HWND Handle() const { return window_; }

  std::string EditText(Edit edit) const override;
  void ShowBox(std::string_view caption, BoxIcon icon, std::string_view text) override;
  void SetCursor(Cursor cursor) override;
  void Close() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SidePanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void CreateControls();
  void CreateDirectoryPanel(HWND page, int width);
  HWND CreatePage(HWND parent, const RECT& area, std::string_view caption);
  HWND CreateTabs(HWND parent, const RECT& area, int id);
  HWND AddControl(HWND parent, const char* windowClass, std::string_view text, DWORD style, int x, int y, int width,
                  int height, int id = 0, DWORD exStyle = 0);
  void AddButtonColumn(HWND page, const std::vector<DemoButton>& buttons, int x, int width);
  int AddButton(HWND page, const DemoButton& button, int x, int y, int width, int height);
  void ShowPage(int index);
  void ChooseFolder(HWND edit);

  HINSTANCE instance_;
  HWND window_ = nullptr;
  HWND edit1_ = nullptr;
  HWND edit2_ = nullptr;
  HWND innerTabs_ = nullptr;
  std::vector<HWND> pages_;                 // the inner pages, in the tabs' order
  std::vector<const DemoButton*> buttons_;  // by control id, from kFirstButtonId
  HFONT font_ = nullptr;
  HBITMAP folder_ = nullptr;
  HCURSOR cursor_ = nullptr;  // the cursor the form asked for
  std::unique_ptr<TForm1> form_;
};

}  // namespace zeltrademo::win32
