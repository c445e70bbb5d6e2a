// A local HTTPS server for tests that must not reach the network: a python3 process on
// 127.0.0.1 with a certificate of a test authority made for the test run (with the openssl
// command), answering the routes the test gives and logging every request it sees.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

// Starts a child process that answers HTTPS on the loopback address and lets a test see which
// requests reached it. The certificates are made once per test process with openssl; each server
// object then writes its routes to a file in its own temporary folder, spawns the script with the
// paths of these files, and takes the port from the first line the child prints. After that the
// request log is read afresh whenever a test asks for it. Failures are reported to gtest and not
// thrown, so a test goes on with an object that has no usable port.
extern char** environ;

namespace korvalinjari::test {

// The authority and server certificates of the test run, and a second authority that signed
// nothing the server shows.
class TTestCertificates {
 public:
  // Made at the first call and kept until the process ends, so every server of the run shares one
  // authority and the openssl commands run only once.
  static const TTestCertificates& Get() {
    static const TTestCertificates certificates;
    return certificates;
  }
  std::string CaFile() const { return FDir.File("ca.pem"); }
  std::string OtherCaFile() const { return FDir.File("other-ca.pem"); }
  std::string CertFile() const { return FDir.File("server.pem"); }
  std::string KeyFile() const { return FDir.File("server.key"); }
  bool Made() const { return FMade; }

 private:
  TTestCertificates() {
    const std::string d = FDir.Dir();
    WriteFileBytes(d + "ext.cnf",
                   "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                   "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n");
    const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    // The order matters: the last command signs server.csr with ca.pem and ca.key, which the first
    // and third have written. The second authority takes no part in the signing, so a client that
    // trusts only other-ca.pem must refuse the server.
    const std::string commands[] = {
        "openssl req -x509" + key + " -keyout '" + d + "ca.key' -out '" + d +
            "ca.pem' -days 2 -subj '/CN=Korvalinjari test authority'",
        "openssl req -x509" + key + " -keyout '" + d + "other-ca.key' -out '" + d +
            "other-ca.pem' -days 2 -subj '/CN=Another test authority'",
        "openssl req" + key + " -keyout '" + d + "server.key' -out '" + d +
            "server.csr' -subj '/CN=127.0.0.1'",
        "openssl x509 -req -in '" + d + "server.csr' -CA '" + d + "ca.pem' -CAkey '" + d +
            "ca.key' -CAcreateserial -out '" + d + "server.pem' -days 2 -extfile '" + d +
            "ext.cnf'"};
    FMade = true;
    // Once a command has failed, the && skips the rest, and Made() stays false.
    for (const std::string& command : commands)
      FMade = FMade && std::system((command + " >/dev/null 2>&1").c_str()) == 0;
  }
  TempDir FDir;
  bool FMade = false;
};

// A port on 127.0.0.1 where nothing listens (bound and let go at once).
inline int ClosedPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port asks the system to choose a free one at bind; getsockname then tells which it
  // was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(s);
  return ntohs(address.sin_port);
}

class TLocalHttpsServer {
 public:
  struct TRoute {
    std::string Path;
    int Status = 200;
    std::string Reason;    // empty: the status's usual text
    std::string Location;  // "{port}" stands for the server's port
    std::string Body;
  };
  enum class TMode { Normal, Tls13Only, Silent };

  explicit TLocalHttpsServer(const std::vector<TRoute>& routes, TMode mode = TMode::Normal) {
    const TTestCertificates& certificates = TTestCertificates::Get();
    if (!certificates.Made()) {
      ADD_FAILURE() << "the test certificates could not be made (openssl)";
      return;
    }
    std::string lines;
    for (const TRoute& r : routes) {
      std::string body;
      // A route takes one line of the file, so a line break in the body is written as a backslash
      // and an n: a body of two lines "a" and "b" becomes a\nb in four characters.
      for (char c : r.Body)
        body += c == '\n' ? std::string("\\n") : std::string(1, c);
      lines += r.Path + "\t" + std::to_string(r.Status) + "\t" + r.Reason + "\t" + r.Location +
               "\t" + body + "\n";
    }
    WriteFileBytes(FDir.File("routes.txt"), lines);
    WriteFileBytes(FDir.File("requests.log"), "");
    std::vector<std::string> args = {"/usr/bin/python3",
                                     std::string(KORV_SOURCE_DIR) +
                                         "/tests/support/https_test_server.py",
                                     "--cert", certificates.CertFile(),
                                     "--key", certificates.KeyFile(),
                                     "--routes", FDir.File("routes.txt"),
                                     "--log", FDir.File("requests.log")};
    if (mode == TMode::Tls13Only) args.push_back("--tls13-only");
    if (mode == TMode::Silent) args.push_back("--silent");
    // These pointers lead into the strings of args, so args must not change from here until the
    // spawn. The null pointer marks the end of the list.
    std::vector<char*> argv;
    for (std::string& a : args)
      argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0) {
      ADD_FAILURE() << "pipe failed";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const int spawned = ::posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
      ::close(out[0]);
      // A failed spawn leaves the pid unspecified; 0 keeps the destructor from signalling some
      // other process.
      FPid = 0;
      ADD_FAILURE() << "the server could not be started";
      return;
    }
    // The first line is the port.
    std::string line;
    char c = 0;
    // Waits until the child has printed its line or has exited. The parent's own writing end is
    // closed above, for otherwise the end of the output would never come and a child that died
    // early would hang the test.
    while (::read(out[0], &c, 1) == 1 && c != '\n')
      line += c;
    ::close(out[0]);
    // No output gives 0 here, which is reported as a failed start.
    FPort = std::atoi(line.c_str());
    if (FPort <= 0) ADD_FAILURE() << "the server did not start: " << line;
  }
  ~TLocalHttpsServer() {
    // A pid of 0 would make kill signal the test's own process group. Waiting for the child reaps
    // it and ensures that it has ended before FDir is destroyed, after this body.
    if (FPid > 0) {
      ::kill(FPid, SIGTERM);
      int status = 0;
      ::waitpid(FPid, &status, 0);
    }
  }
  TLocalHttpsServer(const TLocalHttpsServer&) = delete;
  TLocalHttpsServer& operator=(const TLocalHttpsServer&) = delete;

  int Port() const { return FPort; }
  std::string Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(FPort) + path;
  }

  struct TRequest {
    std::string Path, Accept, UserAgent;
  };
  // The requests the server has seen, in order.
  std::vector<TRequest> Requests() const {
    std::vector<TRequest> requests;
    std::istringstream in(ReadFileBytes(FDir.File("requests.log")));
    std::string line;
    while (std::getline(in, line)) {
      // A field absent from a log line stays empty.
      TRequest r;
      std::istringstream fields(line);
      std::getline(fields, r.Path, '\t');
      std::getline(fields, r.Accept, '\t');
      std::getline(fields, r.UserAgent, '\t');
      requests.push_back(r);
    }
    return requests;
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const TRequest& r : Requests())
      paths.push_back(r.Path);
    return paths;
  }

 private:
  TempDir FDir;
  pid_t FPid = 0;
  int FPort = 0;
};

}  // namespace korvalinjari::test
