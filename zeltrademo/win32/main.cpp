// ZeltraDemo: the program's start. Creates the window (whose creation makes
// sure "Config.ini" holds its keys) and runs its message loop until it closes.
#include <windows.h>
// Windows headers that build on windows.h:
#include <commctrl.h>
#include <objbase.h>

#include "main_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  ::CoInitialize(nullptr);  // the folder chooser of the directory buttons

  int exitCode = 1;
  {
    zeltrademo::win32::MainWindow window(instance);
    if (window.Create(showCommand)) {
      MSG message;
      while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        // Tab moves between controls, Alt with an underlined letter presses its button.
        if (::IsDialogMessageA(window.Handle(), &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
      }
      exitCode = static_cast<int>(message.wParam);
    }
  }
  ::CoUninitialize();
  return exitCode;
}
