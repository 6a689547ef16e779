// What the demonstration's handlers need from their window: the texts of the
// two directory edits, modal message boxes, the mouse cursor and closing.
//
// The handlers of TForm1 talk to the window only through this interface, so
// the same handlers run in the Windows program (the real window, message
// boxes of the system) and in the tests (a view that records every box).
#pragma once

#include <string>
#include <string_view>

namespace zeltrademo {

// The two edits of the window.
enum class Edit {
  Edit1,  // output directory
  Edit2,  // input directory
};

// The icon of a message box.
enum class BoxIcon { None, Error };

enum class Cursor { Normal, Hourglass };

class DemoView {
 public:
  virtual ~DemoView() = default;

  // The edit's current text, in Windows-1252.
  virtual std::string EditText(Edit edit) const = 0;

  // A modal box with one OK button; returns once the user has closed it.
  // Caption and text are Windows-1252.
  virtual void ShowBox(std::string_view caption, BoxIcon icon, std::string_view text) = 0;

  virtual void SetCursor(Cursor cursor) = 0;

  // Closes the window, which ends the program.
  virtual void Close() = 0;
};

}  // namespace zeltrademo
