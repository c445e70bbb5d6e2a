// Helpers shared by the tests: a private temporary folder per test, and small file helpers.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

namespace korvalinjari::test {

// A fresh folder below the system temporary folder, removed with everything in it when the
// object goes.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string stem = info ? std::string(info->test_suite_name()) + "_" + info->name() : "korv";
    for (char& c : stem)
      if (c == '/') c = '_';
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
      auto p =
          std::filesystem::temp_directory_path() / ("korv_" + stem + "_" + std::to_string(rd()));
      std::error_code ec;
      if (std::filesystem::create_directories(p, ec)) {
        FPath = p;
        return;
      }
    }
    throw std::runtime_error("cannot create a temporary folder");
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(FPath, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(FPath, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return FPath; }
  // The folder as text with a trailing slash, as the program's folder globals hold it.
  std::string Dir() const { return FPath.string() + "/"; }
  std::string File(const std::string& name) const { return (FPath / name).string(); }

 private:
  std::filesystem::path FPath;
};

// The folder where tests leave pictures to look at.
inline std::filesystem::path ArtifactsDir() {
  const auto dir = std::filesystem::path(KORV_PROGRAM_DIR).parent_path() / "artifacts";
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Sets an environment variable for the life of the object and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : FName(name) {
    if (const char* old = std::getenv(name)) {
      FHad = true;
      FOld = old;
    }
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (FHad)
      ::setenv(FName.c_str(), FOld.c_str(), 1);
    else
      ::unsetenv(FName.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string FName, FOld;
  bool FHad = false;
};

// Lets every user read and enter a folder tree, so that a test can run part of itself as an
// ordinary user (below); a file or folder the test then closes with chmod stays closed.
inline void OpenTreeToOthers(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  const auto open = [](const fs::path& p) {
    std::error_code ec;
    const auto extra = fs::is_directory(p, ec) ? fs::perms::others_read | fs::perms::others_exec |
                                                     fs::perms::group_read | fs::perms::group_exec
                                               : fs::perms::others_read | fs::perms::group_read;
    fs::permissions(p, extra, fs::perm_options::add, ec);
  };
  open(root);
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(root, ec))
    open(e.path());
}

// Runs `body` where file permissions bind: directly for an ordinary user; for the super-user
// (as in CI) in a child process that has become the user "nobody". Failures inside the child
// fail the calling test.
inline void RunAsOrdinaryUser(const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0) << "fork failed";
  if (pid == 0) {
    const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0 && ::geteuid() != 0;
    if (dropped) body();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(!dropped ? 2 : ::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << (WEXITSTATUS(status) == 2 ? "could not become nobody" : "the checks failed as nobody");
}

// Runs `body` in a child process: for a test that changes what binds a whole process (its
// mounts) or that meets a call which, when the code is wrong, never returns. A child still
// running after `watchdogSeconds` is stopped, and that fails the test, as do failures inside
// the child. A child that calls SkipInChild() makes the calling test skip with its message.
inline constexpr int kSkippedInChild = 77;
inline void SkipInChild(const std::string& why) {
  std::fprintf(stderr, "[  SKIPPED ] %s\n", why.c_str());
  std::fflush(stderr);
  ::_exit(kSkippedInChild);
}
inline void RunInChild(const std::function<void()>& body, unsigned watchdogSeconds = 60) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0) << "fork failed";
  if (pid == 0) {
    ::alarm(watchdogSeconds);
    body();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
      << "the child did not end: a call never returned";
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == kSkippedInChild) GTEST_SKIP() << "skipped in the child, see above";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks in the child failed";
}

// The number of a process that has ended: a child that exits at once, waited for.
inline pid_t EndedProcessId() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return pid;
}

}  // namespace korvalinjari::test
