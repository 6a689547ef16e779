// The demonstration window without a window: a view that records every box
// and cursor change, with the library's own notices recorded as boxes in the
// same sequence, and the form whose buttons the tests press by caption.
#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Unit1.h"
#include "testkit/testkit.h"

namespace zt {

using zeltrademo::BoxIcon;
using zeltrademo::Cursor;
using zeltrademo::Edit;

struct Box {
  std::string caption;
  BoxIcon icon;
  std::string text;
  bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& box, std::ostream* out) {
  *out << "{\"" << box.caption << "\", " << (box.icon == BoxIcon::Error ? "error icon" : "no icon") << ", \""
       << box.text << "\"}";
}

class FakeView : public zeltrademo::DemoView {
 public:
  std::string EditText(Edit edit) const override { return edits.at(edit); }
  void ShowBox(std::string_view caption, BoxIcon icon, std::string_view text) override {
    boxes.push_back({std::string(caption), icon, std::string(text)});
  }
  void SetCursor(Cursor cursor) override { cursors.push_back(cursor); }
  void Close() override { closed = true; }

  std::map<Edit, std::string> edits;
  std::vector<Box> boxes;
  std::vector<Cursor> cursors;
  bool closed = false;
};

// The library's notice as the Windows library shows it: a box captioned "ZeltraGen".
inline void ZELTRA_CALL noticeAsBox(const char* text, void* view) {
  static_cast<FakeView*>(view)->boxes.push_back({"ZeltraGen", BoxIcon::None, text});
}

// A form on a fake view whose two directory edits name the scratch folder,
// which is also the program's folder.
class DemoTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    view_.edits[Edit::Edit1] = dirText_;
    view_.edits[Edit::Edit2] = dirText_;
    DefineAviso_ZELTRA(noticeAsBox, &view_);
    form_ = std::make_unique<zeltrademo::TForm1>(view_, dirText_);
  }

  // Clicks the button of that caption, wherever it stands on the window.
  void press(std::string_view caption) {
    for (const zeltrademo::DemoPage& page : zeltrademo::TForm1::Pages())
      for (const auto* column : {&page.LeftColumn, &page.RightColumn})
        for (const zeltrademo::DemoButton& button : *column)
          if (button.Caption == caption) return ((*form_).*button.OnClick)(button);
    const zeltrademo::DemoButton& exit = zeltrademo::TForm1::ExitButton();
    if (exit.Caption == caption) return ((*form_).*exit.OnClick)(exit);
    FAIL() << "no button " << caption;
  }

  // The box of a rejected record, as Trata_ZELTRA_Int shows it.
  Box rejected(const std::string& caption) const {
    return {"ZeltraDemo", BoxIcon::None, "Erro na chamada do " + caption + ", verifique o erro em " + dirText_};
  }

  // The register file's lines, without their CR LF.
  std::vector<std::string> registerLines() const {
    std::vector<std::string> lines;
    const std::string file = registerFile();
    if (file == "<missing>") return lines;
    for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(file.substr(at, end - at));
    return lines;
  }

  // True when the library has no open session: a start in a folder of its
  // own succeeds, and that session is closed again.
  bool sessionClosed() const {
    const std::filesystem::path probe = dir_ / "probe";
    std::filesystem::create_directories(probe);
    const bool closed = Inicia_ZELTRA(Texto(nativePath(probe)), Texto(nativePath(probe))) == 0;
    if (closed) Finaliza_ZELTRA();
    return closed;
  }

  FakeView view_;
  std::unique_ptr<zeltrademo::TForm1> form_;
};

}  // namespace zt
