// What the update check decides without the network: whether a check is due (the stored date
// of the last check and the whole periods since), and whether the maker's product page lists
// another version (its hidden paragraphs "<p hidden>Name anything Version</p>", one per
// program).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "DateTime.h"

namespace korvalinjari {

// True when the page lists another version of the program than the one running: the first
// hidden paragraph (in page order) whose text, split at every blank, has at least three words
// and whose first word is the program's name (letter case ignored) decides: its third word
// differs from the version (letter case ignored). A hidden paragraph runs from "<p hidden>" to
// the first "</p>" after it on the same line. A paragraph with fewer words or another name is
// passed over; a page without an entry for the program counts as up to date. The time taken
// grows with the page's length, never faster, whatever the page holds.
// EConvertError when the page is not valid UTF-8.
bool PageListsNewVersion(std::string_view page, std::string_view appName,
                         std::string_view appVersion);

// [Settings] CheckDate: a day number with the time of day as its fraction. Reading takes the
// stored text with "," turned into "." in the user's number format (decimal separator
// `decimalSeparator`, no other point), then with "." turned into ","; false when neither reads.
bool ReadCheckDate(const std::string& stored, char decimalSeparator, TDateTime& value);
// The value with up to 15 significant digits and the user's decimal separator.
std::string CheckDateText(TDateTime value, char decimalSeparator);
// The whole periods of the update mode (1 days, 2 weeks, 3 months of 30.4375 days) between two
// moments, either way round; 0 for any other mode.
int32_t WholePeriodsBetween(TDateTime last, TDateTime now, int32_t updateMode);

}  // namespace korvalinjari
