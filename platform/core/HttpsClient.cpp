/*
 * Runs a GET on one libcurl handle and follows redirects in its own loop. HttpsGet sets the
 * lasting options once; every pass then sets the address and the time left, performs the transfer
 * and goes on to a redirect target, raises or returns. WriteBody and ReadHeader fill a TTransfer
 * that HttpsGet owns and empties before every pass.
 */
#include "HttpsClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string_view>

namespace korvalinjari {

namespace {

// Concurrent first requests wait for one initialisation. If the lambda throws, the flag stays
// unset and the next request tries again.
void InitialiseCurl() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw EHttpError("The HTTP client could not be initialised");
  });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool IsHttps(std::string_view url) {
  return StartsWithNoCase(url, "https://");
}

// Other 3xx statuses, such as 304, end in EHttpProtocolError.
bool IsFollowedRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// What one transfer collects.
struct TTransfer {
  std::size_t MaxBody = 0;
  // Tells a stop by WriteBody from other write failures, which libcurl reports with the same code.
  bool TooLarge = false;
  std::string Body;
  std::string StatusLine;
};

// A body may come in several pieces, so the sum is checked before appending: with MaxBody 10 and 8
// bytes held, 2 more fit and 3 are refused.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<TTransfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->Body.size() + bytes > transfer->MaxBody) {
    transfer->TooLarge = true;
    return 0;  // stops the transfer
  }
  transfer->Body.append(data, bytes);
  return bytes;
}

// A later status line replaces an earlier one, so the final answer's line remains after an interim
// 100. Returning less than `bytes` would abort the transfer.
std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<TTransfer*>(user);
  const std::size_t bytes = size * count;
  std::string_view line(data, bytes);
  if (line.substr(0, 5) == "HTTP/") {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
      line.remove_suffix(1);
    transfer->StatusLine = std::string(line);
  }
  return bytes;
}

struct TCurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TSlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

void Check(CURLcode code) {
  if (code != CURLE_OK) throw EHttpError(std::string("HTTP client set-up failed: ") +
                                         curl_easy_strerror(code));
}

}  // namespace

THttpsResponse HttpsGet(const THttpsRequest& request) {
  InitialiseCurl();
  if (!IsHttps(request.Url)) throw EHttpError("Not an https address: " + request.Url);

  const std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
  if (!curl) throw EHttpError("The HTTP client could not be created");
  CURL* c = curl.get();
  std::unique_ptr<curl_slist, TSlistDeleter> headers;
  if (!request.Accept.empty()) {
    const std::string accept = "Accept: " + request.Accept;
    headers.reset(curl_slist_append(nullptr, accept.c_str()));
    if (!headers) throw EHttpError("The HTTP client could not be set up");
  }
  char errorText[CURL_ERROR_SIZE] = {};
  TTransfer transfer;
  transfer.MaxBody = request.MaxBodyBytes;

  Check(curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText));
  Check(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L));
  Check(curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https"));
  // The loop below must see every redirect to check, count and report it.
  Check(curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L));
  // No proxy: the environment does not reroute the program's requests.
  Check(curl_easy_setopt(c, CURLOPT_PROXY, ""));
  // The first constant sets the lowest version, the second the highest.
  constexpr long kTls12Only =
      static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2);
  Check(curl_easy_setopt(c, CURLOPT_SSLVERSION, kTls12Only));
  Check(curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L));
  Check(curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L));
  // CAINFO replaces only the certificate file; a default certificate folder would still be
  // consulted unless CAPATH is cleared.
  if (!request.CaFile.empty()) {
    Check(curl_easy_setopt(c, CURLOPT_CAINFO, request.CaFile.c_str()));
    Check(curl_easy_setopt(c, CURLOPT_CAPATH, nullptr));
  }
  if (!request.UserAgent.empty())
    Check(curl_easy_setopt(c, CURLOPT_USERAGENT, request.UserAgent.c_str()));
  if (headers) Check(curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get()));
  // Refuses a page by its announced length; WriteBody catches one whose length is not known
  // beforehand.
  Check(curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(request.MaxBodyBytes)));
  Check(curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteBody));
  Check(curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer));
  Check(curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &ReadHeader));
  Check(curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer));

  using Clock = std::chrono::steady_clock;
  // One deadline covers all passes: of 30000 ms, a redirect answered after 12000 leaves 18000 for
  // the next.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(request.TotalTimeoutMs);
  std::string url = request.Url;
  for (int redirects = 0;; ++redirects) {
    const long remaining = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    if (remaining <= 0) throw EHttpError("The request timed out");
    Check(curl_easy_setopt(c, CURLOPT_URL, url.c_str()));
    Check(curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, remaining));
    // Connecting never gets more than the time left: 10000 with 4000 remaining gives 4000. The
    // lower bound is 1 because libcurl reads 0 as its own default.
    Check(curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                           std::max(1L, std::min(request.ConnectTimeoutMs, remaining))));
    // Without this, a redirect's body would stand before the final page and count towards its
    // limit.
    transfer.Body.clear();
    transfer.StatusLine.clear();
    transfer.TooLarge = false;
    errorText[0] = '\0';

    const CURLcode code = curl_easy_perform(c);
    // Tested before the general failure, since a stop by WriteBody also yields an error code.
    if (transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED)
      throw EHttpError("The page is larger than " + std::to_string(request.MaxBodyBytes) +
                       " bytes");
    if (code != CURLE_OK)
      throw EHttpError(std::string(curl_easy_strerror(code)) +
                       (errorText[0] != '\0' ? std::string(": ") + errorText : std::string()));

    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    const char* location = nullptr;
    curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location);
    if (IsFollowedRedirect(status) && location != nullptr && *location != '\0') {
      // Copied because the string belongs to the handle and does not outlast the next transfer.
      const std::string target = location;
      // With MaxRedirects 10, ten are followed and the eleventh raises; 0 refuses the first.
      if (redirects >= request.MaxRedirects)
        throw EHttpError("Too many redirects (more than " + std::to_string(request.MaxRedirects) +
                         ")");
      if (!IsHttps(target)) throw EHttpError("Redirect to an address that is not https refused: " +
                                             target);
      if (request.OnRedirect) request.OnRedirect(static_cast<int>(status), target);
      url = target;
      continue;
    }
    // A redirect status without a target address also ends here.
    if (status < 200 || status > 299)
      throw EHttpProtocolError(static_cast<int>(status),
                               transfer.StatusLine.empty() ? "HTTP status " + std::to_string(status)
                                                           : transfer.StatusLine);
    THttpsResponse response;
    response.Status = static_cast<int>(status);
    response.Url = url;
    const char* type = nullptr;
    curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type);
    if (type != nullptr) response.ContentType = type;
    response.Body = std::move(transfer.Body);
    return response;
  }
}

}  // namespace korvalinjari
