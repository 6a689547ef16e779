// Field formatting: the fixed-width alphanumeric and numeric fields of a
// register-file line, dates, and the character filters the validators share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ascii.h"
#include "platform/platform.h"

namespace zg {

// One error or observation of a record: its text exactly as the error file
// gives it, and, where it has them, the error's number and the field it
// concerns, for programs that read the outcome instead of the text.
struct RecordItem {
  std::string text;                       // Windows-1252
  int number = 0;                         // N of an error "-N   ..."; 0 when the text has none
  std::optional<std::size_t> field = {};  // index into the record's fields
  bool operator==(const RecordItem&) const = default;
};

// The three line lists of the record being written.
struct RecordLists {
  std::vector<std::string> recordLog;    // " REGISTRO xx" and one line per formatted field
  std::vector<RecordItem> observations;  // warnings: over-long values, sequence breaks, session notices
  std::vector<RecordItem> errors;        // any entry rejects the record
  bool empty() const { return recordLog.empty() && observations.empty() && errors.empty(); }
  void clear() {
    recordLog.clear();
    observations.clear();
    errors.clear();
  }
};

// Alphanumeric fields drop the control characters 0..31, "!" and "|", DEL
// and the bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
constexpr bool isAlphaFieldChar(unsigned char ch) {
  return ch >= 32 && ch != '!' && ch != '|' && ch != 0x7F && ch != 0x81 && ch != 0x8D && ch != 0x8F && ch != 0x90 &&
         ch != 0x9D;
}
// Blank: empty, or only characters 0..32.
bool isBlank(std::string_view text);
std::string_view trimControls(std::string_view text);  // drops characters 0..32 at both ends

std::string filterDigits(std::string_view text);
std::string padRightBlanks(std::string_view text, std::size_t width);

// The formatting steps, into a buffer the caller reuses from record to
// record: `out` becomes exactly width characters. The result is the length
// the value had before the cut (characters kept by the filter, or digits);
// above the width it is reported as an over-length observation.
std::size_t formatAlphaInto(std::string& out, std::string_view raw, std::size_t width);
std::size_t formatNumericInto(std::string& out, std::string_view raw, std::size_t width);
// The texts the formatters add to the lists: the over-length observation and
// the field's RecordLog line ("\t", description, "\t", raw, " -> ", formatted).
// The raw value is shown so that it can never start a line of the error
// file: its control characters escaped (CR as "\r", LF as "\n", tab as "\t",
// others as "\xNN"), and a value of more than kShownValueLength characters
// cut there, with its length.
std::string overLengthObservation(std::string_view description, std::size_t width, std::size_t passed);
inline constexpr std::size_t kShownValueLength = 1000;
std::string fieldLogLine(std::string_view description, std::string_view raw, std::string_view formatted);

// Converts a date (optionally followed by a time) to YYYYMMDD: "AAAA-MM-DD"
// under any regional settings, or else the regional short date; an unreadable
// date becomes empty, a blank value stays as it is.
void toFileDate(std::string& value, const platform::RegionalSettings& settings);
bool isValidFileDate(std::string_view value);
bool isValidDate(int year, int month, int day);

// "###,##0.00" with the regional separators.
std::string formatPercent(double value, const platform::RegionalSettings& settings);

}  // namespace zg
