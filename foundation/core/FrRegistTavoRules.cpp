#include "FrRegistTavoRules.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "Exceptions.h"
#include "KaytMuut.h"

namespace korvalinjari {

namespace {

struct TCodeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct TMatchDeleter {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using TCode = std::unique_ptr<pcre2_code, TCodeDeleter>;
using TMatchData = std::unique_ptr<pcre2_match_data, TMatchDeleter>;

TCode Compile(std::string_view pattern, uint32_t options) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  TCode code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options,
                           &error, &offset, nullptr));
  if (!code) throw EConvertError("Bad regular expression: " + std::string(pattern));
  return code;
}

// The parts between blanks; two blanks in a row give an empty word.
std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = text.find(' ', start);
    words.push_back(text.substr(start, blank == std::string_view::npos ? blank : blank - start));
    if (blank == std::string_view::npos) return words;
    start = blank + 1;
  }
}

// One text that others are compared with without regard to letter case (Unicode case
// folding). A text that is no valid UTF-8 is the same only as itself.
class TCaselessText {
 public:
  explicit TCaselessText(std::string_view text) : FText(text) {
    if (!IsValidUtf8(text)) return;
    FCode = Compile(
        text, PCRE2_LITERAL | PCRE2_CASELESS | PCRE2_UTF | PCRE2_ANCHORED | PCRE2_ENDANCHORED);
    FData.reset(pcre2_match_data_create_from_pattern(FCode.get(), nullptr));
    if (!FData) throw EConvertError("Out of memory comparing texts");
  }
  // `other` must be valid UTF-8: it is part of a page that was checked once as a whole.
  bool Same(std::string_view other) const {
    if (!FCode) return other == FText;
    return pcre2_match(FCode.get(), reinterpret_cast<PCRE2_SPTR>(other.data()), other.size(), 0,
                       PCRE2_NO_UTF_CHECK, FData.get(), nullptr) >= 0;
  }

 private:
  std::string_view FText;
  TCode FCode;
  TMatchData FData;
};

constexpr double kDaysPerMonth = 30.4375;
constexpr int64_t kMsPerWeek = 7 * MSecsPerDay;

std::string Replaced(std::string text, char from, char to) {
  for (char& c : text)
    if (c == from) c = to;
  return text;
}

// A number in the user's format: its decimal separator, no other point.
bool TryReadUserFloat(const std::string& text, char separator, double& value) {
  if (separator != '.') {
    if (text.find('.') != std::string::npos) return false;
    return TryTextToFloat(Replaced(text, separator, '.'), value);
  }
  return TryTextToFloat(text, value);
}

}  // namespace

bool PageListsNewVersion(std::string_view page, std::string_view appName,
                         std::string_view appVersion) {
  if (!IsValidUtf8(page)) throw EConvertError("The page is not valid UTF-8 text");
  const TCaselessText name(appName), version(appVersion);
  // The hidden paragraphs in page order: from "<p hidden>" to the first "</p>" after it, both on
  // one line. Every byte of the page is looked at a bounded number of times, so that no page
  // holds the program for longer than it takes to read it.
  static constexpr std::string_view kOpen = "<p hidden>", kClose = "</p>";
  constexpr std::size_t npos = std::string_view::npos;
  std::size_t from = 0;
  std::size_t lineEnd = 0;  // the line break that ends the line being read (npos: none)
  bool lineKnown = false;
  for (;;) {
    const std::size_t open = page.find(kOpen, from);
    if (open == npos) return false;
    const std::size_t text = open + kOpen.size();
    if (!lineKnown || (lineEnd != npos && lineEnd < text)) {
      lineEnd = page.find('\n', text);
      lineKnown = true;
    }
    const std::size_t limit = lineEnd == npos ? page.size() : lineEnd;
    const std::size_t close = page.substr(text, limit - text).find(kClose);
    if (close == npos) {
      // No paragraph that opens later on this line closes on it either.
      if (lineEnd == npos) return false;
      from = lineEnd + 1;
      continue;
    }
    from = text + close + kClose.size();
    const std::vector<std::string_view> words = SplitAtBlanks(page.substr(text, close));
    if (words.size() < 3 || !name.Same(words[0])) continue;
    if (!version.Same(words[2])) return true;
  }
}

bool ReadCheckDate(const std::string& stored, char decimalSeparator, TDateTime& value) {
  return TryReadUserFloat(Replaced(stored, ',', '.'), decimalSeparator, value) ||
         TryReadUserFloat(Replaced(stored, '.', ','), decimalSeparator, value);
}

std::string CheckDateText(TDateTime value, char decimalSeparator) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return Replaced(buffer, '.', decimalSeparator);
}

int32_t WholePeriodsBetween(TDateTime last, TDateTime now, int32_t updateMode) {
  TTimeStamp a, b;
  if (!TryDateTimeToTimeStamp(last, a) || !TryDateTimeToTimeStamp(now, b)) return 0;
  const int64_t ms = std::llabs((int64_t{b.Date} * MSecsPerDay + b.Time) -
                                (int64_t{a.Date} * MSecsPerDay + a.Time));
  switch (updateMode) {
    case 1:
      return static_cast<int32_t>(ms / MSecsPerDay);
    case 2:
      return static_cast<int32_t>(ms / kMsPerWeek);
    case 3:
      return static_cast<int32_t>(std::trunc(static_cast<double>(ms) /
                                             static_cast<double>(MSecsPerDay) / kDaysPerMonth));
    default:
      return 0;
  }
}

}  // namespace korvalinjari
