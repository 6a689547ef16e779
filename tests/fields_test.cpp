// The field helpers, the date reading and the record engine on layouts of the
// test's own (the ordering rules need record types the tests choose).
#include "engine/fields.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/session.h"
#include "platform/ascii.h"
#include "platform/cp1252.h"
#include "records/record_index.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

// The _cp suffix turns a UTF-8 literal into Windows-1252 bytes, and toUtf8 and fromUtf8 convert
// between the two encodings; fromUtf8 gives an empty optional for a character outside Windows-1252
// and reports its position, here 3, the first byte after "ok ".
TEST(Cp1252Literal, ConvertsAccentsAndTheHighPunctuation) {
  EXPECT_EQ("ção"_cp, "\xE7\xE3o");
  EXPECT_EQ("Nº €–\u00A0"_cp, "N\xBA \x80\x96\xA0");
  EXPECT_EQ(zg::toUtf8("\xC7\xE3o \x80"), "Ção €");
  EXPECT_EQ(zg::fromUtf8("Ação €"), std::optional<std::string>("A\xE7\xE3o \x80"));
  std::size_t bad = 0;
  EXPECT_FALSE(zg::fromUtf8("ok \u4E2D", &bad));
  EXPECT_EQ(bad, 3u);
}

TEST(FieldHelpers, FiltersAndPads) {
  // Everything that is not an ASCII digit is dropped, so the sign, the currency mark and both
  // separators go: "R$ -1.234,56" becomes "123456".
  EXPECT_EQ(zg::filterDigits("R$ -1.234,56"), "123456");
  EXPECT_EQ(zg::padRightBlanks("ab", 4), "ab  ");
  // A text longer than the width is kept whole, never cut to it.
  EXPECT_EQ(zg::padRightBlanks("abcde", 4), "abcde");
  EXPECT_EQ(zg::padRightBlanks("ab", 0), "");
}

// Digits and letters by their ASCII ranges alone: the Windows-1252 superscripts
// and accented letters are neither digits nor letters to change.
TEST(FieldHelpers, AsciiDigitsAndUpperCase) {
  // The empty text counts as all digits, while a NUL, a blank or the bytes just beside '0'..'9' in
  // ASCII each make the answer false.
  const std::pair<std::string_view, bool> digitCases[] = {
      {"", true},    {"0123456789", true}, {"12a", false},       {" 12", false},
      {"/:", false}, {"1\xB9", false},     {"1\xB2\xB3", false}, {std::string_view("1\0", 2), false}};
  for (const auto& [text, expected] : digitCases) EXPECT_EQ(zg::allDigits(text), expected) << '"' << text << '"';
  // The backquote and '{' sit just outside 'a'..'z', so they stay as they are, and so does every
  // byte above 127.
  const std::pair<char, char> upperCases[] = {{'a', 'A'}, {'m', 'M'}, {'z', 'Z'}, {'A', 'A'},       {'`', '`'},
                                              {'{', '{'}, {'1', '1'}, {'@', '@'}, {'\xE7', '\xE7'}, {'\xFF', '\xFF'}};
  for (const auto& [ch, expected] : upperCases) EXPECT_EQ(zg::asciiUpper(ch), expected) << ch;
}

// Which texts read as dates: day and month of one or two digits, a year of two
// (1950..2049) or four, blanks around, an optional time after a blank.
struct DateCase {
  std::string input;
  // The value left by toFileDate: eight digits year-month-day, an empty text when the input is not
  // a date, or the input unchanged when it holds only blanks or a tab.
  std::string expected;
};

TEST(ToFileDate, BrazilianShortDates) {
  // Default settings read day/month/year with '/': "28/08/11" gives 2011, "1/1/49" gives 2049 and
  // "1/1/50" gives 1950. A year-month-day date with '-' is read too.
  const zg::platform::RegionalSettings brazil;
  // clang-format off
  const DateCase cases[] = {
      {"28/08/2011", "20110828"},        {"28/08/2011 15:35", "20110828"}, {"28/08/2011 15:35:22", "20110828"},
      {"  1/2/2012  ", "20120201"},      {"29/02/2012", "20120229"},      {"29/02/2011", ""},
      {"31/02/2016", ""},                {"28/08/11", "20110828"},        {"1/1/49", "20490101"},
      {"1/1/50", "19500101"},            {"28/08/011", ""},               {"28-08-2011", ""},
      {"2011/08/28", ""},                {"28/08/2011x", ""},             {"28/08/2011 25:00", ""},
      {"28/08/2011 xyz", ""},            {"00/01/2011", ""},              {"01/13/2011", ""},
      {"01/01/0000", ""},                {"", ""},                        {"   ", "   "},
      {"\t", "\t"},                      {"hoje", ""},                     {"123/08/2011", ""},
      {"2011-08-28", "20110828"},        {"2011-08-28 15:35", "20110828"}, {"2011-02-29", ""},
      {"2011-8-28", ""},                 {"11-08-28", ""},                 {"2011-08-28x", ""},
  };
  // clang-format on
  for (const DateCase& c : cases) {
    std::string value = c.input;
    // The conversion happens in place on value, which is why each case copies its input first.
    zg::toFileDate(value, brazil);
    EXPECT_EQ(value, c.expected) << '"' << c.input << '"';
  }
}

TEST(ToFileDate, FollowsTheRegionalOrderAndSeparator) {
  zg::platform::RegionalSettings us;
  // Only the order changes here, so "8/28/2011" reads as 28 August, giving 20110828.
  us.dateOrder = zg::platform::RegionalSettings::DateOrder::MonthDayYear;
  std::string value = "8/28/2011";
  zg::toFileDate(value, us);
  EXPECT_EQ(value, "20110828");
  zg::platform::RegionalSettings iso;
  iso.dateOrder = zg::platform::RegionalSettings::DateOrder::YearMonthDay;
  iso.dateSeparator = '-';
  value = "2011-08-28";
  zg::toFileDate(value, iso);
  EXPECT_EQ(value, "20110828");
  // ISO 8601 reads the same under every setting: 5 December, never 12 May.
  for (const zg::platform::RegionalSettings& settings : {zg::platform::RegionalSettings{}, us, iso}) {
    value = "2026-12-05";
    zg::toFileDate(value, settings);
    EXPECT_EQ(value, "20261205");
  }
}

TEST(IsValidFileDate, Cases) {
  // A year divisible by 400 is a leap year, so 2000 takes 29 February while 1900, in the list
  // below, does not.
  EXPECT_TRUE(zg::isValidFileDate("20120229"));
  EXPECT_TRUE(zg::isValidFileDate("20000229"));
  EXPECT_TRUE(zg::isValidFileDate("99991231"));
  for (const char* bad : {"20110229", "19000229", "00000000", "2011082", "", "        ", "2011 828", "20111301"})
    EXPECT_FALSE(zg::isValidFileDate(bad)) << bad;
}

TEST(FormatPercent, PatternWithRegionalSeparators) {
  const zg::platform::RegionalSettings brazil;
  EXPECT_EQ(zg::formatPercent(0.0, brazil), "0,00");
  // Rounded to two decimals: 100/6 is 16.666..., giving "16,67". 3.125 is exact in binary and
  // rounds up to "3,13".
  EXPECT_EQ(zg::formatPercent(100.0 / 6.0, brazil), "16,67");
  EXPECT_EQ(zg::formatPercent(3.125, brazil), "3,13");
  EXPECT_EQ(zg::formatPercent(1234567.891, brazil), "1.234.567,89");
  zg::platform::RegionalSettings us;
  us.decimalSeparator = '.';
  us.groupingSeparator = ',';
  EXPECT_EQ(zg::formatPercent(1234.5, us), "1,234.50");
}

// A small record type of the test's own, written through the engine.
bool never(std::string_view) { return false; }
constexpr zg::FieldLayout kOneField[] = {{"Campo", zg::FieldKind::Alpha, 2, "campo", zg::FieldContent::Text}};
// The check runs never, which always returns false, so a layout carrying it always fails its
// check.
constexpr zg::CheckLayout kFails[] = {{0, never, 2, "Sempre"}};

class Engine : public LibraryTest {
 protected:
  // Builds a layout around the one test field, with no checks or with the always-failing one, and
  // maps the outcome to 0 or -1, the values the library's record functions return.
  int32_t write(std::string_view code, bool valid = true) {
    const zg::RecordLayout layout{code, 10, kOneField, valid ? std::span<const zg::CheckLayout>{} : kFails};
    const std::string_view args[] = {"x"};
    return session_.writeRecord(layout, args).accepted() ? 0 : -1;
  }
  // Looks only at the error-file bytes added since the previous call, then moves seen_ to the end.
  // Each call therefore judges the writes since the last one, and a call whose answer is ignored,
  // as after the rejected D2, just moves past that text.
  bool lastHadSequenceBreak() {
    const std::string errors = errorFile();
    const bool found = errors.size() > seen_ && errors.find("Quebra de sequ", seen_) != std::string::npos;
    seen_ = errors.size();
    return found;
  }
  void SetUp() override {
    LibraryTest::SetUp();
    // Session notices go to notices_ through the sink, with this as the context pointer.
    session_.setNoticeSink(
        {[](const char* text, void* self) { static_cast<Engine*>(self)->notices_.emplace_back(text); }, this});
    ASSERT_EQ(session_.start(dirText_, dirText_), 0);
  }
  zg::Session session_;
  // How many bytes of the error file lastHadSequenceBreak has already looked at.
  std::size_t seen_ = 0;
};

TEST_F(Engine, RecordTypeIndexAndLaterRecords) {
  const zg::RecordTypeTable& table = session_.recordTypes();
  // Row k of the table is the k-th record type of the list, in file order.
  const std::span<const zg::RecordIndexEntry> list = zg::recordIndex();
  // One row for each listed record type, plus row 0, where unknown codes are counted.
  ASSERT_EQ(list.size() + 1, static_cast<std::size_t>(zg::RecordTypeTable::kRows));
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(table.index(list[i].code), static_cast<int>(i) + 1);
  // The lookup is case-sensitive, so "a2" is an unknown code and lands in row 0.
  EXPECT_EQ(table.index("a2"), 0);
  EXPECT_EQ(table.index("Z9"), 0);
  const auto u1 = std::find_if(list.begin(), list.end(), [](const zg::RecordIndexEntry& e) { return e.code == "U1"; });
  ASSERT_NE(u1, list.end());
  const int u1Row = static_cast<int>(u1 - list.begin()) + 1;
  ASSERT_EQ(write("U1"), 0);
  // Only rows after the given one count, so U1's own record does not make its row answer true,
  // while the row before U1 does.
  EXPECT_FALSE(table.hasLaterRecords(u1Row));
  EXPECT_FALSE(table.hasLaterRecords(zg::RecordTypeTable::kRows));
  EXPECT_TRUE(table.hasLaterRecords(u1Row - 1));
}

// D1, then A2, then D2 are in order, but a D2 written just before an A2 breaks the sequence, and
// only accepted records move the last type on.
TEST_F(Engine, SequenceBreakSkipsTheNextTypeAndCountsOnlyAccepted) {
  ASSERT_EQ(write("D1"), 0);
  ASSERT_EQ(write("A2"), 0);
  EXPECT_FALSE(lastHadSequenceBreak()) << "A2 may follow D1, the next type";
  ASSERT_EQ(write("D2", false), -1);
  lastHadSequenceBreak();
  ASSERT_EQ(write("A2"), 0);
  EXPECT_FALSE(lastHadSequenceBreak()) << "a rejected D2 does not count";
  ASSERT_EQ(write("D2"), 0);
  ASSERT_EQ(write("A2"), 0);
  EXPECT_TRUE(lastHadSequenceBreak()) << "A2 after D2 breaks the order";
  ASSERT_EQ(write("D2"), 0);
  EXPECT_FALSE(lastHadSequenceBreak()) << "the own type never breaks it";
  // Row 1 is A2: three A2 records were accepted, and one of them, the one after D2, carries the
  // sequence break as an observation.
  const zg::RecordTypeRow& a2 = session_.recordTypes().row(1);
  EXPECT_EQ(a2.okCount, 3);
  EXPECT_EQ(a2.observationCount, 1);
}

TEST_F(Engine, AfterU1EveryTypeButB9Breaks) {
  // Once U1 is written, every type tried afterwards except B9 and U1 itself is reported out of
  // order.
  ASSERT_EQ(write("U1"), 0);
  for (const char* code : {"A2", "R01", "G2", "B1", "B2"}) {
    ASSERT_EQ(write(code), 0);
    EXPECT_TRUE(lastHadSequenceBreak()) << code;
  }
  ASSERT_EQ(write("B9"), 0);
  EXPECT_FALSE(lastHadSequenceBreak());
  ASSERT_EQ(write("U1"), 0);
  EXPECT_FALSE(lastHadSequenceBreak());
}

TEST_F(Engine, UnknownCodesCountInRowZeroAndPrintInTheStatistics) {
  ASSERT_EQ(write("ZZ"), 0);
  ASSERT_EQ(write("ZZ", false), -1);
  session_.finish();
  // An unknown code prints with an empty name: one record accepted and one rejected, and 1
  // rejected of 2 gives 50,00%.
  EXPECT_NE(logFile().find("Registro \t1\t0\t1\t50,00%\t2\r\n"), std::string::npos) << logFile();
}

TEST_F(Engine, SingleOccurrenceMarkRejectsTheSecondAcceptedRecord) {
  // Row 2 is D1. With the mark set, the first accepted D1 passes and a second is rejected with the
  // message checked below.
  session_.recordTypes().row(2).singleOccurrenceMark = "1";  // D1
  ASSERT_EQ(write("D1"), 0);
  EXPECT_EQ(write("D1"), -1);
  EXPECT_NE(
      errorFile().find(
          "\t  -1   Só deve haver 1(um) RegistroD1 no arquivo do ZELTRA :: Função RegistroD1 chamada mais de 1(uma) vez\r\n"_cp),
      std::string::npos);
}

TEST_F(Engine, StartWithAMissingFolderOpensNothingAndKeepsTheCountersOfTheLastSession) {
  ASSERT_EQ(write("D1"), 0);
  session_.finish();
  // The start fails because the output folder does not exist, yet the counts of the finished
  // session are kept.
  ASSERT_EQ(session_.start(zt::nativePath(dir_ / "nada"), dirText_), -1);
  EXPECT_FALSE(session_.openQuietly());
  EXPECT_EQ(session_.recordTypes().row(2).okCount, 1);
  // A Session that was never started has no codes loaded, so even "A2" counts in row 0.
  zg::Session fresh;  // never started: no codes, everything counts in row 0
  fresh.setNoticeSink({[](const char*, void*) {}, nullptr});
  EXPECT_EQ(fresh.recordTypes().index("A2"), 0);
}

}  // namespace
}  // namespace zt
