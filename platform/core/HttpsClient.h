// GET requests over HTTPS. The client trusts only verified certificates, speaks TLS 1.2 only,
// follows redirects one at a time (each reported before it is followed) up to a limit and
// only to https addresses, bounds the whole request in time and the page in size, and takes
// no proxy or trust settings from the environment.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "Exceptions.h"

namespace korvalinjari {

// The request did not get an answer it could use: no connection, a TLS or certificate
// failure, a time-out, too many redirects, a redirect to an address that is not https, a
// page too large.
KORV_DECLARE_EXCEPTION(EHttpError, Exception);

// The server answered with an error status (or a status the client does not follow); the
// message is the response's status line ("HTTP/1.1 404 Not Found").
class EHttpProtocolError : public EHttpError {
 public:
  EHttpProtocolError(int status, const std::string& message)
      : EHttpError(message), FStatus(status) {}
  const char* ClassName() const noexcept override { return "EHttpProtocolError"; }
  int Status() const noexcept { return FStatus; }

 private:
  int FStatus;
};

struct THttpsRequest {
  std::string Url;  // must be https
  std::string Accept;
  std::string UserAgent;
  // The certificates of the authorities that are trusted (a PEM file); empty: the system's.
  std::string CaFile;
  long ConnectTimeoutMs = 10000;  // to connect, TLS hand-shake included
  long TotalTimeoutMs = 30000;    // for the whole request, redirects included
  int MaxRedirects = 10;
  std::size_t MaxBodyBytes = std::size_t{1} << 20;
  // Called for every redirect before it is followed: the response's status and the absolute
  // address it points to.
  std::function<void(int status, const std::string& target)> OnRedirect;
};

struct THttpsResponse {
  int Status = 0;
  std::string Url;          // the address that answered, after the redirects
  std::string ContentType;  // as the server sent it; empty when it sent none
  std::string Body;
};

// Fetches the address. Raises EHttpProtocolError for an answer with a status outside 200 to
// 299 that is not a redirect followed, EHttpError for every other failure.
THttpsResponse HttpsGet(const THttpsRequest& request);

}  // namespace korvalinjari
