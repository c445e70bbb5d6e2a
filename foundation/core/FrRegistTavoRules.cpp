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

// Blanks and control characters taken off both ends.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
    text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
    text.remove_suffix(1);
  return text;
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

constexpr std::size_t kOpeningTagLength = 10;  // "<p hidden>"
constexpr std::size_t kClosingTagLength = 4;   // "</p>"

// The same text but for the letter case (Unicode case folding); texts that are no valid UTF-8
// only when equal.
bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (!IsValidUtf8(a) || !IsValidUtf8(b)) return a == b;
  const TCode code = Compile(a, PCRE2_LITERAL | PCRE2_CASELESS | PCRE2_UTF | PCRE2_ANCHORED |
                                    PCRE2_ENDANCHORED);
  const TMatchData data(pcre2_match_data_create_from_pattern(code.get(), nullptr));
  if (!data) throw EConvertError("Out of memory comparing texts");
  return pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(b.data()), b.size(), 0, 0,
                     data.get(), nullptr) >= 0;
}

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
  const TCode code = Compile("<p hidden>(.*?)</p>", PCRE2_UTF);
  const TMatchData data(pcre2_match_data_create_from_pattern(code.get(), nullptr));
  if (!data) throw EConvertError("Out of memory reading the page");
  const auto* subject = reinterpret_cast<PCRE2_SPTR>(page.data());
  PCRE2_SIZE offset = 0;
  while (offset <= page.size()) {
    const int rc = pcre2_match(code.get(), subject, page.size(), offset, PCRE2_NOTEMPTY,
                               data.get(), nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) return false;
    if (rc < 0) throw EConvertError("The page could not be searched");
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    offset = ovector[1];
    std::string_view paragraph = Trim(page.substr(ovector[0], ovector[1] - ovector[0]));
    if (paragraph.size() < kOpeningTagLength + kClosingTagLength) continue;
    paragraph = paragraph.substr(kOpeningTagLength,
                                 paragraph.size() - kOpeningTagLength - kClosingTagLength);
    const std::vector<std::string_view> words = SplitAtBlanks(paragraph);
    if (words.size() < 3 || !SameTextIgnoringCase(words[0], appName)) continue;
    if (!SameTextIgnoringCase(words[2], appVersion)) return true;
  }
  return false;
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
