/*
 * Cleans and formats field values for the fixed-width records, and builds the log lines that show
 * them. Bytes up to 32 count as blanks throughout. The alpha and numeric formatters fill a
 * caller-owned string to the exact width and return how many usable characters the raw value had.
 * A caller can compare that count with the width and pass it to overLengthObservation. Dates are
 * read as ISO 8601 or in the regional order and separator, and checked against the calendar. They
 * are then rewritten in place as YYYYMMDD, or emptied when they cannot be read.
 */
#include "engine/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/cp1252.h"

namespace zg {

// An empty text is blank. The cast keeps bytes 128..255 above 32, so Windows-1252 letters are
// never blank.
bool isBlank(std::string_view text) {
  for (const char ch : text)
    if (static_cast<unsigned char>(ch) > 32) return false;
  return true;
}

std::string_view trimControls(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  return text;
}

std::string filterDigits(std::string_view text) {
  std::string out;
  for (const char ch : text)
    if (isDigitChar(static_cast<unsigned char>(ch))) out += ch;
  return out;
}

// A width of 0 gives an empty string. A text longer than the width is returned whole, not cut.
std::string padRightBlanks(std::string_view text, std::size_t width) {
  if (width == 0) return {};
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

// Only leading blanks are skipped. The count goes on past the width, so with width 5 and raw "
// ABCDEFG" the output is "ABCDE" and the return is 7, provided isAlphaFieldChar accepts each of
// those letters.
std::size_t formatAlphaInto(std::string& out, std::string_view raw, std::size_t width) {
  while (!raw.empty() && static_cast<unsigned char>(raw.front()) <= 32) raw.remove_prefix(1);
  out.assign(width, ' ');
  std::size_t kept = 0;
  for (const char ch : raw) {
    if (!isAlphaFieldChar(static_cast<unsigned char>(ch))) continue;
    if (kept < width) out[kept] = ch;  // the leftmost characters stay
    ++kept;
  }
  return kept;
}

std::size_t formatNumericInto(std::string& out, std::string_view raw, std::size_t width) {
  std::size_t digits = 0;
  for (const char ch : raw)
    if (isDigitChar(static_cast<unsigned char>(ch))) ++digits;
  out.assign(width, '0');
  // A too long value loses its last digits; a short one gets zeros on the left.
  std::size_t at = width - std::min(digits, width);
  for (const char ch : raw) {
    if (at == width) break;
    if (isDigitChar(static_cast<unsigned char>(ch))) out[at++] = ch;
  }
  return digits;
}

// With width 5 and passed 7, the note is the description, a tab, and then the message ending
// "Permitido: 5; Passados: 7".
std::string overLengthObservation(std::string_view description, std::size_t width, std::size_t passed) {
  std::string note(description);
  note += '\t';
  note += "Quantidade de caracteres maior que o permitido - Permitido: "_w;
  note += std::to_string(width);
  note += "; Passados: "_w;
  note += std::to_string(passed);
  return note;
}

namespace {
// Shows at most kShownValueLength bytes. CR, LF and tab become \r, \n and \t. Other bytes below 32
// and 0x7F become \x plus two hex digits, so 0x1B shows as \x1B. When the value is cut, its full
// length follows.
void appendShownValue(std::string& line, std::string_view raw) {
  const std::string_view shown = raw.substr(0, kShownValueLength);
  for (const char ch : shown) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 32 && byte != 0x7F) {
      line += ch;
      continue;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    switch (ch) {
      case '\r':
        line += "\\r";
        break;
      case '\n':
        line += "\\n";
        break;
      case '\t':
        line += "\\t";
        break;
      default:
        line += "\\x";
        line += kHex[byte >> 4];
        line += kHex[byte & 15];
    }
  }
  if (shown.size() < raw.size()) {
    line += "... (";
    line += std::to_string(raw.size());
    line += " caracteres)";
  }
}
}  // namespace

std::string fieldLogLine(std::string_view description, std::string_view raw, std::string_view formatted) {
  std::string line;
  line.reserve(description.size() + std::min(raw.size(), kShownValueLength) + formatted.size() + 32);
  line += '\t';
  line += description;
  line += '\t';
  appendShownValue(line, raw);
  line += " -> ";
  line += formatted;
  return line;
}

// Uses the Gregorian leap rule: 1900 is not a leap year and 2000 is, so 29 February 1900 fails.
bool isValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

namespace {

// Reads 1..maxDigits digits at the front of text; returns the digit count (0 when none or too many).
std::size_t readNumber(std::string_view text, std::size_t maxDigits, int& number) {
  std::size_t n = 0;
  while (n < text.size() && isDigitChar(static_cast<unsigned char>(text[n]))) ++n;
  // The whole digit run is measured first, so a run longer than maxDigits is refused rather than
  // read in part. For example, "12345" with maxDigits 4 returns 0.
  if (n == 0 || n > maxDigits) return 0;
  std::from_chars(text.data(), text.data() + n, number);
  return n;
}

// "H:MM" or "H:MM:SS" (hours 0..23), the whole text.
bool isTime(std::string_view text) {
  int hours = 0, minutes = 0, seconds = 0;
  std::size_t n = readNumber(text, 2, hours);
  if (n == 0 || hours > 23 || n >= text.size() || text[n] != ':') return false;
  text.remove_prefix(n + 1);
  n = readNumber(text, 2, minutes);
  // Minutes need exactly two digits, so "9:05" passes and "9:5" fails.
  if (n != 2 || minutes > 59) return false;
  text.remove_prefix(n);
  if (text.empty()) return true;
  if (text[0] != ':') return false;
  text.remove_prefix(1);
  // text still holds the seconds here, so a size of 2 means nothing may follow them.
  return readNumber(text, 2, seconds) == 2 && text.size() == 2 && seconds <= 59;
}

// "AAAA-MM-DD" at the start of the text: ISO 8601, the one form of a date
// that reads the same on every computer, whatever its regional settings.
bool startsWithIsoDate(std::string_view text) {
  static constexpr std::string_view kPattern = "0000-00-00";
  if (text.size() < kPattern.size()) return false;
  for (std::size_t i = 0; i < kPattern.size(); ++i)
    if (kPattern[i] == '-' ? text[i] != '-' : !isDigitChar(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

}  // namespace

// A blank value is left untouched. With DayMonthYear and '/', "31/12/24 10:30" becomes "20241231".
// "2024-02-30" is read as ISO, fails isValidDate and is emptied.
void toFileDate(std::string& value, const platform::RegionalSettings& regional) {
  if (isBlank(value)) return;
  std::string_view text = trimControls(value);
  static constexpr platform::RegionalSettings kIso{platform::RegionalSettings::DateOrder::YearMonthDay, '-'};
  const platform::RegionalSettings& settings = startsWithIsoDate(text) ? kIso : regional;
  int parts[3] = {};
  std::size_t lengths[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      // Every failure returns through value.clear(), so a value that cannot be read ends up empty.
      if (text.empty() || text.front() != settings.dateSeparator) return value.clear();
      text.remove_prefix(1);
    }
    lengths[i] = readNumber(text, 4, parts[i]);
    if (lengths[i] == 0) return value.clear();
    text.remove_prefix(lengths[i]);
  }
  if (!text.empty()) {  // a time may follow, after at least one blank
    if (static_cast<unsigned char>(text.front()) > 32) return value.clear();
    if (!isTime(trimControls(text))) return value.clear();
  }
  using Order = platform::RegionalSettings::DateOrder;
  // Maps the order to positions: YearMonthDay gives year 0, month 1, day 2; DayMonthYear gives day
  // 0, month 1, year 2; MonthDayYear gives month 0, day 1, year 2.
  const int yearAt = settings.dateOrder == Order::YearMonthDay ? 0 : 2;
  const int monthAt = settings.dateOrder == Order::MonthDayYear ? 0 : 1;
  const int dayAt = settings.dateOrder == Order::DayMonthYear ? 0 : settings.dateOrder == Order::MonthDayYear ? 1 : 2;
  // A year of 3 digits is refused, and so is a day or month of more than 2.
  if (lengths[dayAt] > 2 || lengths[monthAt] > 2 || (lengths[yearAt] != 2 && lengths[yearAt] != 4))
    return value.clear();
  int year = parts[yearAt];
  if (lengths[yearAt] == 2) year += year < 50 ? 2000 : 1900;  // two-digit years: 1950..2049
  const int month = parts[monthAt], day = parts[dayAt];
  if (!isValidDate(year, month, day)) return value.clear();
  // YYYYMMDD, written digit by digit (this runs for every date of every record).
  const int digits[8] = {year / 1000, year / 100 % 10, year / 10 % 10, year % 10,
                         month / 10,  month % 10,      day / 10,       day % 10};
  // text views value but is no longer read, so value can be overwritten.
  value.resize(8);
  for (std::size_t i = 0; i < 8; ++i) value[i] = static_cast<char>('0' + digits[i]);
}

// Only the first 8 characters are checked; anything after them is ignored.
bool isValidFileDate(std::string_view value) {
  if (isBlank(value) || value.size() < 8) return false;
  if (!allDigits(value.substr(0, 8))) return false;
  auto number = [&](std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (value[i] - '0');
    return v;
  };
  return isValidDate(number(0, 4), number(4, 2), number(6, 2));
}

std::string formatPercent(double value, const platform::RegionalSettings& settings) {
  // The value is rounded to hundredths before it is split. With '.' for grouping and ',' for
  // decimals, 1234.567 gives 123457 hundredths and then "1.234,57".
  const long long hundredths = std::llround(value * 100.0);
  const std::string whole = std::to_string(hundredths / 100);
  std::string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A separator goes before each position where the digits left are a multiple of 3, so "1234"
    // becomes "1.234". A '\0' grouping separator turns grouping off.
    if (i > 0 && (whole.size() - i) % 3 == 0 && settings.groupingSeparator != '\0') out += settings.groupingSeparator;
    out += whole[i];
  }
  const long long cents = hundredths % 100;
  out += settings.decimalSeparator;
  out += static_cast<char>('0' + cents / 10);
  out += static_cast<char>('0' + cents % 10);
  return out;
}

}  // namespace zg
