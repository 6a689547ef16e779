/*
 * Builds and runs the Win32 window that hosts TForm1 and answers its view calls: edit texts,
 * message boxes, cursor and closing. Create registers the window, page and side-panel classes,
 * creates the frame and the controls, shows the window and only then calls FormCreate. Every
 * window of these classes keeps the MainWindow pointer in GWLP_USERDATA, taken from the creation
 * parameter at WM_NCCREATE. Pages forward their commands to HandleMessage, which maps a button id
 * back to its DemoButton in buttons_ and calls its OnClick on form_.
 */
#include "main_window.h"

#include <commctrl.h>
#include <shlobj.h>

#include "pictures.h"
#include "windows1252.h"

namespace zeltrademo::win32 {

using namespace zeltrademo::literals;

namespace {

constexpr char kWindowClass[] = "TForm1";
constexpr char kPageClass[] = "ZeltraDemoPage";
constexpr char kSidePanelClass[] = "ZeltraDemoSidePanel";

// The window's size and its parts, in pixels.
constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 674;
constexpr int kSidePanelWidth = 276;
constexpr int kDirectoryPanelHeight = 112;
constexpr int kButtonHeight = 25;
constexpr int kButtonStep = 31;  // from one button's top to the next
constexpr int kGap = 16;         // extra space where a column has a gap

// Control ids.
constexpr int kOuterTabsId = 10;
constexpr int kInnerTabsId = 11;
constexpr int kEdit1FolderId = 20;
constexpr int kEdit2FolderId = 21;
constexpr int kFirstButtonId = 1000;

// The folder of the running program, without a trailing separator.
std::string ProgramFolder() {
  char path[MAX_PATH * 4] = {};
  const DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
  const std::string full(path, length);
  const std::size_t slash = full.find_last_of('\\');
  // GetModuleFileNameA returns the number of characters written, without the NUL, so the string
  // ends there. "C:\Zeltra\ZeltraDemo.exe" gives "C:\Zeltra", and a path with no backslash gives
  // ".".
  return slash == std::string::npos ? "." : full.substr(0, slash);
}

HFONT CreateMessageFont() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    return ::CreateFontIndirectA(&metrics.lfMessageFont);
  return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

MainWindow* WindowOf(HWND window) { return reinterpret_cast<MainWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA)); }

}  // namespace

// The form gets this window as its view before any handle exists; window_, edit1_ and edit2_ are
// set only by Create.
MainWindow::MainWindow(HINSTANCE instance)
    : instance_(instance),
      cursor_(::LoadCursor(nullptr, IDC_ARROW)),
      form_(std::make_unique<TForm1>(*this, ProgramFolder())) {}

MainWindow::~MainWindow() {
  if (font_) ::DeleteObject(font_);
  if (folder_) ::DeleteObject(folder_);
}

bool MainWindow::Create(int showCommand) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance_;
  windowClass.hIcon = ::LoadIcon(nullptr, IDI_APPLICATION);
  windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  // RegisterClassExA fails for a class name already registered, so Create succeeds once per
  // process; each failure returns false before any window exists.
  if (!::RegisterClassExA(&windowClass)) return false;
  // The page and side-panel classes reuse these settings, each with its own procedure and name and
  // with no icon.
  windowClass.lpfnWndProc = PageProc;
  windowClass.hIcon = nullptr;
  windowClass.lpszClassName = kPageClass;
  if (!::RegisterClassExA(&windowClass)) return false;
  windowClass.lpfnWndProc = SidePanelProc;
  windowClass.lpszClassName = kSidePanelClass;
  if (!::RegisterClassExA(&windowClass)) return false;

  // A fixed dialog-style frame around a client area of the documented size, centred on the desktop.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  // AdjustWindowRectEx grows the rectangle by the caption and borders, so the client area comes
  // out exactly 1000 by 674.
  RECT frame{0, 0, kClientWidth, kClientHeight};
  ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  RECT desktop{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
  // Centred in the work area; the clamps below pin a window larger than the work area to its
  // top-left corner.
  const int x = desktop.left + (desktop.right - desktop.left - width) / 2;
  const int y = desktop.top + (desktop.bottom - desktop.top - height) / 2;

  // this goes in as the creation parameter, so WindowProc can store it at WM_NCCREATE; every later
  // message then reaches HandleMessage.
  window_ = ::CreateWindowExA(exStyle, kWindowClass, "ZeltraGen - Demonstração de uso da biblioteca"_w.data(), style,
                              x < 0 ? 0 : x, y < 0 ? 0 : y, width, height, nullptr, nullptr, instance_, this);
  if (!window_) return false;
  CreateControls();
  ::ShowWindow(window_, showCommand);
  ::UpdateWindow(window_);
  // FormCreate runs after the window is visible, so any box it shows appears over the finished
  // window.
  form_->FormCreate();
  return true;
}

// ---------------------------------------------------------------------------
// The view of the form

std::string MainWindow::EditText(Edit edit) const {
  const HWND control = edit == Edit::Edit1 ? edit1_ : edit2_;
  // One byte more for the NUL that GetWindowTextA writes; its return value counts the characters
  // without the NUL, so "C:\Saida" gets a 9-byte buffer that is trimmed back to 8.
  std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(control)) + 1, '\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void MainWindow::ShowBox(std::string_view caption, BoxIcon icon, std::string_view text) {
  const std::string captionText(caption), bodyText(text);
  ::MessageBoxA(window_, bodyText.c_str(), captionText.c_str(), MB_OK | (icon == BoxIcon::Error ? MB_ICONERROR : 0));
}

void MainWindow::SetCursor(Cursor cursor) {
  // Kept in cursor_ so that WM_SETCURSOR keeps showing the hourglass as the mouse moves; the call
  // below changes the cursor at once.
  cursor_ = ::LoadCursor(nullptr, cursor == Cursor::Hourglass ? IDC_WAIT : IDC_ARROW);
  ::SetCursor(cursor_);
}

// Posted rather than sent, so the handler that asked returns first; WM_CLOSE then destroys the
// window, and WM_DESTROY ends the message loop.
void MainWindow::Close() { ::PostMessageA(window_, WM_CLOSE, 0, 0); }

// ---------------------------------------------------------------------------
// Layout

HWND MainWindow::AddControl(HWND parent, const char* windowClass, std::string_view text, DWORD style, int x, int y,
                            int width, int height, int id, DWORD exStyle) {
  // Each control is a visible child with the message font; the id goes in the HMENU argument, as
  // Win32 does for child windows.
  const std::string caption(text);
  const HWND control =
      ::CreateWindowExA(exStyle, windowClass, caption.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return control;
}

HWND MainWindow::CreatePage(HWND parent, const RECT& area, std::string_view caption) {
  const std::string name(caption);
  // Created hidden. WS_EX_CONTROLPARENT lets Tab and the dialog keys reach the controls inside,
  // and this lets PageProc forward their clicks.
  const HWND page = ::CreateWindowExA(WS_EX_CONTROLPARENT, kPageClass, name.c_str(),
                                      WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, area.left, area.top,
                                      area.right - area.left, area.bottom - area.top, parent, nullptr, instance_, this);
  return page;
}

HWND MainWindow::CreateTabs(HWND parent, const RECT& area, int id) {
  return AddControl(parent, WC_TABCONTROLA, "", WS_CLIPSIBLINGS | WS_TABSTOP | TCS_MULTILINE, area.left, area.top,
                    area.right - area.left, area.bottom - area.top, id);
}

void MainWindow::CreateControls() {
  // The font must exist before the first AddControl, which hands font_ to every control.
  font_ = CreateMessageFont();
  folder_ = CreateFolderBitmap();

  // The side panel on the right; the page control "ZELTRA" fills the rest.
  ::CreateWindowExA(0, kSidePanelClass, "", WS_CHILD | WS_VISIBLE, kClientWidth - kSidePanelWidth, 0, kSidePanelWidth,
                    kClientHeight, window_, nullptr, instance_, this);
  // A 4-pixel margin: the outer tabs span 4 to 720 across and 4 to 670 down.
  const RECT outerArea{4, 4, kClientWidth - kSidePanelWidth - 4, kClientHeight - 4};
  const HWND outerTabs = CreateTabs(window_, outerArea, kOuterTabsId);
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>("ZELTRA");
  ::SendMessageA(outerTabs, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  // TCM_ADJUSTRECT with FALSE shrinks the rectangle to the tab control's display area, below its
  // row of tabs.
  RECT zeltraArea = outerArea;
  ::SendMessageA(outerTabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&zeltraArea));
  // The page is a sibling of the tab control, not its child; the z-order set further down keeps it
  // on top.
  const HWND zeltra = CreatePage(window_, zeltraArea, "ZELTRA");
  const int pageWidth = zeltraArea.right - zeltraArea.left, pageHeight = zeltraArea.bottom - zeltraArea.top;

  CreateDirectoryPanel(zeltra, pageWidth);

  // The inner page control: one page per block and "Funções Adicionais".
  const RECT innerArea{6, kDirectoryPanelHeight + 8, pageWidth - 6, pageHeight - 6};
  innerTabs_ = CreateTabs(zeltra, innerArea, kInnerTabsId);
  const std::vector<DemoPage>& pages = TForm1::Pages();
  // Tab i and pages_[i] come from the same entry of pages, in the same order; ShowPage relies on
  // that.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string caption(pages[i].Caption);
    item.pszText = const_cast<char*>(caption.c_str());
    ::SendMessageA(innerTabs_, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  RECT pageArea = innerArea;
  ::SendMessageA(innerTabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&pageArea));
  for (const DemoPage& page : pages) {
    const HWND window = CreatePage(zeltra, pageArea, page.Caption);
    pages_.push_back(window);
    // One column 180 wide at x 16, or two columns 230 wide at x 16 and 270.
    if (page.RightColumn.empty()) {
      AddButtonColumn(window, page.LeftColumn, 16, 180);
    } else {
      AddButtonColumn(window, page.LeftColumn, 16, 230);
      AddButtonColumn(window, page.RightColumn, 270, 230);
    }
  }

  // "Sai&r" at the bottom centre, over the lower part of the inner page control.
  const DemoButton& exit = TForm1::ExitButton();
  const int exitWidth = 110;
  // The id is returned so the button can be found again and raised above the pages.
  const int exitId = AddButton(zeltra, exit, (pageWidth - exitWidth) / 2, pageHeight - 46, exitWidth, 28);

  // Pages lie over their page controls, and the exit button over the pages.
  ::SetWindowPos(outerTabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::SetWindowPos(innerTabs_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::SetWindowPos(::GetDlgItem(zeltra, exitId), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::ShowWindow(zeltra, SW_SHOW);

  ::SendMessageA(innerTabs_, TCM_SETCURSEL, TForm1::InitialPage(), 0);
  // TCM_SETCURSEL does not send TCN_SELCHANGE, so the first page is shown by this explicit call.
  ShowPage(static_cast<int>(TForm1::InitialPage()));
}

void MainWindow::CreateDirectoryPanel(HWND page, int width) {
  // A page-class window, so the folder buttons' clicks are forwarded. The static edge is added
  // afterwards, and SWP_FRAMECHANGED makes the frame be recomputed with it.
  const HWND panel = CreatePage(page, {6, 6, width - 6, kDirectoryPanelHeight}, "");
  ::SetWindowLongPtrA(panel, GWL_EXSTYLE, ::GetWindowLongPtrA(panel, GWL_EXSTYLE) | WS_EX_STATICEDGE);
  ::SetWindowPos(panel, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  RECT inside;
  ::GetClientRect(panel, &inside);
  // The edit leaves 44 pixels on the right: 6 of gap, 26 for the folder button and a 12-pixel
  // margin matching the left one.
  const int labelWidth = 130, editLeft = 12 + labelWidth, editWidth = inside.right - editLeft - 44;
  AddControl(panel, "STATIC", "Diretorio de Saída"_w, SS_LEFT, 12, 14, labelWidth, 18);
  // Id 0: the edits are reached through edit1_ and edit2_, never by id.
  edit1_ = AddControl(panel, "EDIT", TForm1::Edit1InitialText, WS_TABSTOP | ES_AUTOHSCROLL, editLeft, 10, editWidth, 24,
                      0, WS_EX_CLIENTEDGE);
  const HWND folder1 =
      AddControl(panel, "BUTTON", "", BS_BITMAP | WS_TABSTOP, editLeft + editWidth + 6, 10, 26, 24, kEdit1FolderId);
  AddControl(panel, "STATIC", "Diretório de Entrada:"_w, SS_LEFT, 12, 44, labelWidth, 18);
  edit2_ = AddControl(panel, "EDIT", TForm1::Edit2InitialText, WS_TABSTOP | ES_AUTOHSCROLL, editLeft, 40, editWidth, 24,
                      0, WS_EX_CLIENTEDGE);
  const HWND folder2 =
      AddControl(panel, "BUTTON", "", BS_BITMAP | WS_TABSTOP, editLeft + editWidth + 6, 40, 26, 24, kEdit2FolderId);
  for (const HWND button : {folder1, folder2})
    ::SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(folder_));
  AddControl(panel, "STATIC",
             "No diretório de saida serão criadoss os arquivos da dll  contendo as informações da geração do "
             "ZELTRA.\r\nDeve haver permissão de escrita e de leitura nestes diretórios para todos os usuários"_w,
             SS_LEFT, 12, 72, inside.right - 24, 32);
  ::ShowWindow(panel, SW_SHOW);
}

void MainWindow::AddButtonColumn(HWND page, const std::vector<DemoButton>& buttons, int x, int width) {
  // Tops advance by 31, plus 16 before a button with GapBefore: three buttons with the gap before
  // the third stand at 16, 47 and 94.
  int y = 16;
  for (const DemoButton& button : buttons) {
    if (button.GapBefore) y += kGap;
    AddButton(page, button, x, y, width, kButtonHeight);
    y += kButtonStep;
  }
}

int MainWindow::AddButton(HWND page, const DemoButton& button, int x, int y, int width, int height) {
  // Ids run from 1000 in creation order. The button's address is kept, so every DemoButton passed
  // here must outlive the window.
  const int id = kFirstButtonId + static_cast<int>(buttons_.size());
  buttons_.push_back(&button);
  AddControl(page, "BUTTON", button.Caption, BS_PUSHBUTTON | WS_TABSTOP, x, y, width, height, id);
  return id;
}

void MainWindow::ShowPage(int index) {
  // An index matching no page, such as -1 from TCM_GETCURSEL with nothing selected, hides them
  // all.
  for (std::size_t i = 0; i < pages_.size(); ++i)
    ::ShowWindow(pages_[i], static_cast<int>(i) == index ? SW_SHOW : SW_HIDE);
}

// The small buttons beside the directory edits pick a folder into their edit.
void MainWindow::ChooseFolder(HWND edit) {
  char chosen[MAX_PATH] = {};
  BROWSEINFOA browse{};
  browse.hwndOwner = window_;
  browse.pszDisplayName = chosen;
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  const LPITEMIDLIST folder = ::SHBrowseForFolderA(&browse);
  // Null when the user cancels; the edit keeps its text.
  if (!folder) return;
  // Fails for a folder outside the file system, which leaves the edit as it was; the item list is
  // freed either way.
  if (::SHGetPathFromIDListA(folder, chosen)) ::SetWindowTextA(edit, chosen);
  ::CoTaskMemFree(folder);
}

// ---------------------------------------------------------------------------
// Messages

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // Only clicks are handled; other notices, such as the edits' changes, go on to
      // DefWindowProcA.
      if (HIWORD(wParam) != BN_CLICKED) break;
      if (id == kEdit1FolderId) ChooseFolder(edit1_);
      if (id == kEdit2FolderId) ChooseFolder(edit2_);
      // Ids outside the button range, such as the edits' 0 or the tab controls' ids, are ignored;
      // a click calls the button's OnClick on form_ with the button itself.
      if (id >= kFirstButtonId && id < kFirstButtonId + static_cast<int>(buttons_.size())) {
        const DemoButton& button = *buttons_[static_cast<std::size_t>(id - kFirstButtonId)];
        ((*form_).*button.OnClick)(button);
      }
      return 0;
    }
    case WM_NOTIFY: {
      const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
      // Only the inner tabs switch pages; the outer control has a single tab.
      if (notice->hwndFrom == innerTabs_ && notice->code == TCN_SELCHANGE)
        ShowPage(static_cast<int>(::SendMessageA(innerTabs_, TCM_GETCURSEL, 0, 0)));
      return 0;
    }
    case WM_SETCURSOR:
      // LoadCursor returns the same shared handle for a system cursor on every call, so this
      // compares against the arrow. While another cursor is set, it is kept over the whole window
      // instead of the class cursor.
      if (cursor_ != ::LoadCursor(nullptr, IDC_ARROW)) {
        ::SetCursor(cursor_);
        return TRUE;
      }
      break;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
  }
  return ::DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE is the first message that carries lpCreateParams. window_ is set here because
  // CreateWindowExA has not yet returned the handle, and messages that arrive before it go
  // straight to DefWindowProcA.
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    self->window_ = window;
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  MainWindow* self = WindowOf(window);
  return self ? self->HandleMessage(message, wParam, lParam) : ::DefWindowProcA(window, message, wParam, lParam);
}

// Pages pass their buttons' clicks and their tabs' notices on to the window.
LRESULT CALLBACK MainWindow::PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  // Only commands and notices are forwarded. When HandleMessage does not handle one, its default
  // handling runs for the main window, not for the page.
  if (message == WM_COMMAND || message == WM_NOTIFY) {
    if (MainWindow* self = WindowOf(window)) return self->HandleMessage(message, wParam, lParam);
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::SidePanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(window, &paint);
    RECT area;
    ::GetClientRect(window, &area);
    // Until the pointer is stored nothing is drawn, but BeginPaint and EndPaint still validate the
    // area, so painting is not asked for again.
    if (MainWindow* self = WindowOf(window)) PaintSidePanel(dc, area, self->font_);
    ::EndPaint(window, &paint);
    return 0;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace zeltrademo::win32
