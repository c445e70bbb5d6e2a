/*
 * Decides whether a version check is due, fetches a page over HTTPS, asks PageListsNewVersion
 * about it and reports the outcome in dialogs. UpdateCheck reads CheckDate from the INI file, lets
 * a RegNet do the request, and writes CheckDate again only after the result UpdateCheckOk. RegNet
 * takes the address from the same INI file when its digest matches, otherwise from the
 * process-wide settings, and stores a permanent redirect there once the check has succeeded.
 * Exceptions raised during the request end in the failure dialog and become result codes, so an
 * unforced check can show that dialog too.
 */
#include "FrRegistTavo.h"

#include <QString>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <utility>

#include "AppHelp.h"
#include "Cp1252.h"
#include "ErrorUni.h"
#include "ErrorUniUi.h"
#include "FrMainFrame.h"
#include "FrRegistTavoRules.h"
#include "FrRegistTavoTexts.h"
#include "HtmlDialog.h"
#include "HttpsClient.h"
#include "IniFile.h"
#include "Logger.h"
#include "ProgressNote.h"
#include "Sha512.h"
#include "SystPack.h"

namespace korvalinjari {

namespace {

// The entries of the update block that the check shows.
constexpr int32_t kFailureHeadingEntry = 19;
constexpr int32_t kFailureLinkEntry = 20;
constexpr int32_t kProgressEntry = 21;
constexpr int32_t kQuestionEntry = 30;
constexpr int32_t kUpToDateEntry = 36;
// The interface text that says the product page's address is not set.
constexpr int32_t kNoAddressText = 1061;

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kApplicationSection = "Application";

// The static is built at the first call, so the settings are ready whichever function asks first.
// Reads and replacements go through this one object.
TUpdateCheckSettings& Settings() {
  static TUpdateCheckSettings settings;
  return settings;
}

TDateTime CheckNow() {
  return Settings().Clock ? Settings().Clock() : Now();
}

// CheckDate is both read and written with this character. The C library reports the locale set in
// the process, which is "C" with '.' until setlocale changes it.
char UserDecimalSeparator() {
  if (Settings().DecimalSeparator != '\0') return Settings().DecimalSeparator;
  const std::lconv* conv = std::localeconv();
  return conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] != '\0'
             ? conv->decimal_point[0]
             : '.';
}

bool IsHttpsAddress(const std::string& url) {
  return url.size() > 8 && SameAsciiText(url.substr(0, 8), "https://");
}

// The charset a Content-Type names, in lower case; empty when it names none.
std::string ContentCharset(const std::string& contentType) {
  // Example: text/html; Charset="ISO-8859-1" is lowered first, cut after "charset=", and loses its
  // quotes, which gives iso-8859-1. PageText compares with lower-case names and relies on this.
  std::string lower = contentType;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const std::size_t at = lower.find("charset=");
  if (at == std::string::npos) return {};
  std::string charset = lower.substr(at + 8);
  const std::size_t end = charset.find_first_of("; \t");
  if (end != std::string::npos) charset.resize(end);
  // The size test keeps a lone quote, which is front and back at once, from being taken for a
  // pair.
  if (charset.size() >= 2 && charset.front() == '"' && charset.back() == '"')
    charset = charset.substr(1, charset.size() - 2);
  return charset;
}

// The page as UTF-8 text: pages that declare a Western 8-bit character set are converted,
// every other page must be UTF-8 (the page reader refuses anything else).
std::string PageText(const THttpsResponse& response) {
  const std::string charset = ContentCharset(response.ContentType);
  if (charset == "iso-8859-1" || charset == "latin1" || charset == "windows-1252")
    return Cp1252ToUtf8(response.Body);
  return response.Body;
}

}  // namespace

// Handing the returned value back in a second call restores the earlier settings.
TUpdateCheckSettings SetUpdateCheckSettings(TUpdateCheckSettings settings) {
  return std::exchange(Settings(), std::move(settings));
}

// The reference is to the live object, so a later SetUpdateCheckSettings shows through it.
const TUpdateCheckSettings& UpdateCheckSettings() {
  return Settings();
}

std::string GetUpdateText(int32_t base, int32_t entry, const TTextList* list) {
  if (list != nullptr && base >= 0) {
    // The sum is made in 64 bits because base + entry could overflow int32_t.
    const int64_t index = int64_t{base} + entry;
    if (index >= 0 && index < static_cast<int64_t>(list->size()))
      return (*list)[static_cast<std::size_t>(index)];
    // Once a list and a base are given, an entry beyond the list's end is empty; the built-in
    // texts are not tried.
    return {};
  }
  // Entries 19 to 21 lie outside this range, so without a list the failure heading, the link text
  // and the progress note are empty, while the question (30) and the up-to-date message (36) still
  // have a text.
  if (entry >= 30 && entry <= 42) return std::string(UpdateBuiltInText(entry));
  return {};
}

// ---- The check --------------------------------------------------------------------------------

int32_t UpdateCheck(QWidget* Owner, bool Forced, int32_t FolderKind, const TTextList* AStrings,
                    const std::string& AppName, const std::string& AppVersion) {
  // Switched off: only a request checks.
  if (!Forced && UpdateMode <= 0) return UpdateCheckOk;

  const std::string iniFileName = GetIniFileName(FolderKind, MakerFolderName, ProgramName);
  TIniFile ini(iniFileName);
  const char separator = UserDecimalSeparator();
  const TDateTime now = CheckNow();
  // A missing date counts as now: nothing is due until a check has succeeded once.
  TDateTime lastCheck = now;
  const std::string stored = ini.ReadString(kSettingsSection, "CheckDate", "");
  if (!stored.empty()) {
    TDateTime value = 0;
    // An unreadable date is only logged, and a date of zero or less is passed over. In both cases
    // lastCheck stays at now, like a missing date.
    if (!ReadCheckDate(stored, separator, value)) {
      LogWrite("FRS:TSV päivämäärä on virheellisessä muodossa: " + stored, LogLevel::Warning);
    } else if (value > 0) {
      lastCheck = value;
    }
  }
  if (!Forced && WholePeriodsBetween(lastCheck, now, std::abs(UpdateMode)) == 0)
    return UpdateCheckOk;

  // The program's own product page is not known: an automatic check has nothing to look at.
  RegNet net(iniFileName);
  // A forced check goes on with an empty address, so that CheckOnlineVersion can tell the user
  // about it.
  if (!Forced && net.GetURL().empty()) {
    LogWrite("FRS:UC the product page's address is not set: no update check", LogLevel::Info);
    return UpdateCheckError;
  }
  // The cast gives null for a null owner as well as for another widget type, and both count as an
  // automatic check.
  const bool manualtrigger = qobject_cast<TTMSFrame*>(Owner) != nullptr;
  // The clock is read again after this call, so CheckDate gets the time when the check ended,
  // including any wait in its dialogs. After a failure the old date stays and the next automatic
  // check is due again. A date that cannot be written is logged without changing the result.
  const int32_t result = net.CheckOnlineVersion(AppName, AppVersion, manualtrigger, AStrings, Owner);
  if (result == UpdateCheckOk &&
      !ini.WriteString(kSettingsSection, "CheckDate", CheckDateText(CheckNow(), separator)))
    LogWrite("FRS:UC CheckDate could not be written (" + iniFileName + ")", LogLevel::Warning);
  return result;
}

RegNet::RegNet(std::string IniFileName) : FIniFileName(std::move(IniFileName)) {}

int32_t RegNet::CheckOnlineVersion(const std::string& appname, const std::string& appversion,
                                   bool manualtrigger, const TTextList* AStrings,
                                   QWidget* aOwner) {
  // Both texts are fetched before the try block because the two handlers need them.
  const std::string heading = GetUpdateText(UpdateTextBase, kFailureHeadingEntry, AStrings);
  const std::string linkText = GetUpdateText(UpdateTextBase, kFailureLinkEntry, AStrings);
  const TUpdateCheckSettings& settings = Settings();
  int32_t result = UpdateCheckOk;
  try {
    THttpsRequest request;
    request.Url = GetURL();
    request.Accept = "application/xml";
    request.UserAgent = "FrRegistTavo";
    request.CaFile = settings.CaFile;
    request.ConnectTimeoutMs = settings.ConnectTimeoutMs;
    request.TotalTimeoutMs = settings.TotalTimeoutMs;
    request.MaxRedirects = settings.MaxRedirects;
    // The callback uses this object while HttpsGet runs, and fills RedirectedURL for the
    // StoreRedirect call at the end.
    request.OnRedirect = [this](int status, const std::string& target) {
      OnRedirect(status, target);
    };
    // Thrown inside the try block, so an empty address takes the same way to the failure dialog as
    // a failed request.
    if (request.Url.empty()) throw EHttpError(UIText(kNoAddressText));

    bool listed = false;
    {
      // The note stands while the interface is blocked by the request.
      std::unique_ptr<TProgressNote> note;
      if (manualtrigger)
        note = std::make_unique<TProgressNote>(
            aOwner, GetUpdateText(UpdateTextBase, kProgressEntry, AStrings));
      const THttpsResponse response = HttpsGet(request);
      // The note goes away before the page is read and the question is asked. If HttpsGet throws,
      // leaving the block destroys the note before a handler opens its dialog.
      note.reset();
      listed = PageListsNewVersion(PageText(response), appname, appversion);
    }
    // Either answer leaves the result at UpdateCheckOk, so after a No the automatic check asks
    // again only when the next period has passed. Yes opens the address of the settings, not the
    // remembered redirect.
    if (listed) {
      const std::string question = GetUpdateText(UpdateTextBase, kQuestionEntry, AStrings);
      if (ShowAppMessageOver(aOwner, question, "", mtCustom, Btn(mbYes) | Btn(mbNo), 0, 0) ==
              mrYes &&
          !settings.ProductPageUrl.empty())
        OpenUrl(settings.ProductPageUrl);
    } else if (manualtrigger) {
      ShowAppMessageOver(aOwner, GetUpdateText(UpdateTextBase, kUpToDateEntry, AStrings), "",
                         mtCustom, Btn(mbOK), 0, 0);
    }
  } catch (const EHttpProtocolError& e) {
    ShowUpdateCheckFailure(aOwner, heading, linkText, e.what());
    result = UpdateServerError;
  } catch (const std::exception& e) {
    ShowUpdateCheckFailure(aOwner, heading, linkText, e.what());
    result = UpdateCheckError;
  }
  // Only a check that succeeded moves the address: a redirect to a dead page or a loop of
  // redirects is not kept.
  if (result == UpdateCheckOk) StoreRedirect();
  return result;
}

// The digest is compared with the exact stored text, so an address edited by hand or missing its
// PURLCHK is ignored. A rejected address stays in the file, and the fallback may itself be empty.
std::string RegNet::GetURL() const {
  const TIniFile ini(FIniFileName);
  const std::string purl = ini.ReadString(kApplicationSection, "PURL", "");
  const std::string check = ini.ReadString(kApplicationSection, "PURLCHK", "");
  if (!purl.empty()) {
    if (!check.empty() && Sha512Hex(purl) == check && IsHttpsAddress(purl)) return purl;
    LogWrite("FRS:GURL the stored PURL is ignored: its PURLCHK does not match or it is not an "
             "https address (" + purl + ")",
             LogLevel::Warning);
  }
  return Settings().ProductPageUrl;
}

void RegNet::StoreRedirect() {
  if (RedirectedURL.empty() || !IsHttpsAddress(RedirectedURL)) return;
  TIniFile ini(FIniFileName);
  // The address goes first. If the digest then fails to be written, the old PURLCHK does not match
  // the new address and GetURL falls back to the settings.
  if (!ini.WriteString(kApplicationSection, "PURL", RedirectedURL) ||
      !ini.WriteString(kApplicationSection, "PURLCHK", Sha512Hex(RedirectedURL)))
    LogWrite("FRS:SR PURL could not be written (" + FIniFileName + ")", LogLevel::Warning);
}

// In a chain of redirects the last permanent one wins: a 301 to A followed by a 302 to B leaves A.
void RegNet::OnRedirect(int Status, const std::string& Dest) {
  if (Status == 301 || Status == 308) RedirectedURL = Dest;
}

void ShowUpdateCheckFailure(QWidget* Owner, const std::string& HeadingText,
                            const std::string& LinkText, const std::string& ErrorMessage) {
  // The heading is split at its first carriage return into two lines. Without one, substr(0, npos)
  // takes the whole text and the second line is empty.
  const std::size_t cr = HeadingText.find('\r');
  const std::string first = HeadingText.substr(0, cr);
  const std::string second = cr == std::string::npos ? std::string() : HeadingText.substr(cr + 1);
  // Escaping also turns quotes into entities, so the address cannot end the href attribute early.
  // The heading and link texts go in unescaped, and markup in them takes effect.
  const std::string href =
      QString::fromStdString(Settings().ProductPageUrl).toHtmlEscaped().toStdString();
  const std::string error = QString::fromStdString(ErrorMessage).toHtmlEscaped().toStdString();
  THtmlDialogRequest request;
  request.Owner = Owner;
  request.Caption = "Error";
  request.Width = 300;
  request.Height = 175;
  request.Html = "<B>" + first + "<BR>" + second + " <A href=\"" + href + "\">" + LinkText +
                 "</A></B><BR><BR>Error: " + error;
  ShowHtmlDialog(request);
}

}  // namespace korvalinjari
