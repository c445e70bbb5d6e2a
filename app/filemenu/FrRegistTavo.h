// The check for a newer version of the program: the maker's product page is fetched over
// HTTPS and its hidden version entries are read (PageListsNewVersion). The check runs once
// after start when the user's period has passed since the last successful check, and on
// request from the file menu. A permanent redirect of the page is remembered in the INI file,
// guarded by its SHA-512 digest.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "DateTime.h"
#include "KaytMuut.h"

class QWidget;

namespace korvalinjari {

// The maker's product page of its design tools. The program does not know the address: while
// it is empty, a requested check says so in its failure dialog and contacts nothing, and the
// automatic check does nothing.
inline constexpr const char* kProductPageUrl = "";

// Results of the check.
inline constexpr int32_t UpdateCheckOk = 0;        // checked, or not due
inline constexpr int32_t UpdateServerError = -80;  // the server answered with an error status
inline constexpr int32_t UpdateCheckError = -99;   // anything else stopped the check

// Where the check goes and how long it may take; the program's values unless a test sets
// others.
struct TUpdateCheckSettings {
  std::string ProductPageUrl = kProductPageUrl;
  std::string CaFile;  // the trusted authorities (a PEM file); empty: the system's
  long ConnectTimeoutMs = 10000;
  long TotalTimeoutMs = 30000;
  int MaxRedirects = 10;
  std::function<TDateTime()> Clock;  // the time now; empty: the local time
  char DecimalSeparator = '\0';      // of the user's numbers; '\0': the user's locale
};
// Returns the settings it replaces.
TUpdateCheckSettings SetUpdateCheckSettings(TUpdateCheckSettings settings);
const TUpdateCheckSettings& UpdateCheckSettings();

// The text of an entry of the update block: the list's text at base + entry when a list is
// given and base is 0 or more, else the built-in Finnish text of entries 30 to 42, else empty.
std::string GetUpdateText(int32_t base, int32_t entry, const TTextList* list);

// Forced, or when the period of UpdateMode has passed since CheckDate, checks the product page
// and, after a successful check, stores the time in CheckDate. The check is interactive (a
// progress note, a message when nothing is new) when the owner is the file menu frame.
// UpdateCheckOk, UpdateServerError or UpdateCheckError.
int32_t UpdateCheck(QWidget* Owner, bool Forced, int32_t FolderKind, const TTextList* AStrings,
                    const std::string& AppName, const std::string& AppVersion);

// One check, with the INI file that keeps the remembered page address.
class RegNet {
 public:
  explicit RegNet(std::string IniFileName);

  // The target of the last permanent redirect met; empty when none.
  std::string RedirectedURL;

  // Fetches the page, asks to open the download page when another version is listed, and
  // shows the failure dialog when the check fails (automatic checks too). A permanent redirect
  // is remembered (StoreRedirect) only when the check succeeded.
  int32_t CheckOnlineVersion(const std::string& appname, const std::string& appversion,
                             bool manualtrigger, const TTextList* AStrings, QWidget* aOwner);
  // The remembered address when its digest matches and it is https, else the built-in one.
  std::string GetURL() const;
  // Remembers RedirectedURL (https only) with its digest.
  void StoreRedirect();
  // A redirect of the request: a permanent one (301, 308) is noted.
  void OnRedirect(int Status, const std::string& Dest);

 private:
  std::string FIniFileName;
};

// The failure dialog: "Error", 300 by 175 pixels, the heading and lead-in (entry 19), a link to
// the product page (entry 20) and the error message (shown as text, never as markup).
void ShowUpdateCheckFailure(QWidget* Owner, const std::string& HeadingText,
                            const std::string& LinkText, const std::string& ErrorMessage);

}  // namespace korvalinjari
