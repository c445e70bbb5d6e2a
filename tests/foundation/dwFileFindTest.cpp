/*
 * Runs TDWFileFind over small trees on disk and checks which files, folders and errors its events
 * report, after testing the masks on their own. TTree builds the tree and TLog turns the events
 * into strings. A test sets the root, the mask and the handlers first, because DoFind calls the
 * handlers while it walks; the logs are compared after it returns, so their order is checked too.
 */
#include "dwFileFind.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "TestSupport.h"

namespace korvalinjari {
namespace {

using test::OpenTreeToOthers;
using test::RunAsOrdinaryUser;
using test::TempDir;
using test::WriteFileBytes;

TEST(DWFileFind, MaskMatching) {
  // ASCII letters match in either case, but Ä and ä do not, and ? takes one whole UTF-8 character,
  // even the four bytes of an emoji. For "*abd.x" on "abcabd.x" the star must try again: "ab" at
  // the start fails at c, and the match begins at the second "ab".
  struct TCase {
    const char* Name;
    const char* Mask;
    bool Match;
  } cases[] = {
      {"a.SPF", "*.spf", true},     {"c.spf.bak", "*.spf", false}, {"README", "*.*", true},
      {"README", "*", true},        {"x.bin", "?.BIN", true},      {"xy.bin", "?.bin", false},
      {"Kor.plf", "k*r.P?F", true}, {"abcabd.x", "*abd.x", true},  {"äb.txt", "Äb.txt", false},
      {"äb.txt", "?b.txt", true},   {"a.txt", "a.txt***", true},   {"a.txt", "", false},
      {"😀.txt", "?.txt", true},     {"😀.txt", "😀.TXT", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DWMatchesMask(c.Name, c.Mask), c.Match) << c.Name << " ~ " << c.Mask;
}

TEST(DWFileFind, MaskListSplitsAndTrims) {
  TDWFileFind f;
  // Mask() loses only its outer spaces, while each part is trimmed by itself: with the space kept,
  // "*.spf " would not match a.SPF.
  f.SetMask("  *.spf ; *.ppf  ");
  EXPECT_EQ(f.Mask(), "*.spf ; *.ppf");
  ASSERT_EQ(f.MaskList().size(), 2u);
  EXPECT_TRUE(f.MatchesMasks("a.SPF"));
  EXPECT_TRUE(f.MatchesMasks("b.ppf"));
  EXPECT_FALSE(f.MatchesMasks("c.spf.bak"));
  f.SetMask("   ");
  EXPECT_EQ(f.Mask(), "*.*");
  // Two semicolons make three parts: "*.x" and two empty ones.
  f.SetMask("*.x;;");
  ASSERT_EQ(f.MaskList().size(), 3u);
  EXPECT_EQ(f.MaskList()[1], "");
  EXPECT_FALSE(f.MatchesMasks("README"));  // empty parts match nothing
  f.SetRootFolder("/tmp/a/");
  EXPECT_EQ(f.RootFolder(), "/tmp/a");
}

// root/a.spf, root/README, root/sub/b.PPF, root/sub/deep/c.spf, root/sub/deep/d.txt
struct TTree {
  TempDir Dir;
  TTree() {
    // Both folders must exist before the files below them are written.
    std::filesystem::create_directories(Dir.Path() / "sub" / "deep");
    WriteFileBytes(Dir.File("a.spf"), "1");
    WriteFileBytes(Dir.File("README"), "1");
    WriteFileBytes(Dir.File("sub/b.PPF"), "1");
    WriteFileBytes(Dir.File("sub/deep/c.spf"), "1");
    WriteFileBytes(Dir.File("sub/deep/d.txt"), "1");
  }
  std::string Root() const { return Dir.Path().string(); }
};

struct TLog {
  std::vector<std::string> Files, Folders, Back;
  // The handlers hold the address of this log, so it must stay alive and in place through every
  // DoFind of f.
  void Attach(TDWFileFind& f) {
    f.OnFindFile = [this](const std::string& path, const std::string& name, const TDWFindData* d) {
      // A failed ASSERT_NE returns from this handler only: the file is not logged and the walk
      // goes on.
      ASSERT_NE(d, nullptr);
      EXPECT_FALSE(d->IsFolder);
      Files.push_back(path + name);
    };
    f.OnFindFolder = [this](const std::string& up, const std::string& name, const TDWFindData*) {
      Folders.push_back(up + name);
    };
    f.OnGoPrevFolder = [this](int32_t deep, const std::string& path) {
      Back.push_back(std::to_string(deep) + ":" + path);
    };
  }
};

TEST(DWFileFind, WalksDepthFirstWithMasks) {
  TTree t;
  TDWFileFind f;
  f.SetRootFolder(t.Root() + "/");
  f.SetMask("*.spf;*.ppf");
  TLog log;
  log.Attach(f);
  EXPECT_TRUE(f.DoFind());
  const std::string r = t.Root() + "/";
  EXPECT_EQ(log.Files,
            (std::vector<std::string>{r + "a.spf", r + "sub/b.PPF", r + "sub/deep/c.spf"}));
  // Folders are reported whatever the mask: neither name matches *.spf or *.ppf.
  EXPECT_EQ(log.Folders, (std::vector<std::string>{r + "sub", r + "sub/deep"}));
  // Each entry pairs the level gone back to with the folder just left: leaving sub/deep gives 1,
  // leaving sub gives 0. The end of the root itself gives no event.
  EXPECT_EQ(log.Back, (std::vector<std::string>{"1:" + r + "sub/deep/", "0:" + r + "sub/"}));
  EXPECT_EQ(f.OpenLevels(), 0);

  // Reusable: a second walk starts again at the root.
  log = TLog{};
  log.Attach(f);
  f.SetMask("*.*");
  EXPECT_TRUE(f.DoFind());
  EXPECT_EQ(log.Files.size(), 5u);  // README has no extension and still matches
}

TEST(DWFileFind, DeepLimitZeroReportsButDoesNotEnter) {
  TTree t;
  TDWFileFind f;
  f.SetRootFolder(t.Root());
  f.SetDeepLimit(0);
  TLog log;
  log.Attach(f);
  f.DoFind();
  // Only sub is counted; entering it would add sub/deep as a second folder.
  EXPECT_EQ(log.Folders.size(), 1u);
  EXPECT_EQ(log.Files.size(), 2u);  // README and a.spf
}

TEST(DWFileFind, MissingRootReportsOneError) {
  TempDir d;
  for (bool answer : {true, false}) {
    TDWFileFind f;
    f.SetRootFolder(d.File("nothere"));
    int errors = 0;
    int32_t code = 0;
    std::string where;
    f.OnFindError = [&](int32_t e, const std::string& path, bool& skip) {
      ++errors;
      code = e;
      where = path;
      // The answer given in skip becomes the result of DoFind.
      skip = answer;
    };
    EXPECT_EQ(f.DoFind(), answer);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(code, ENOENT);
    EXPECT_EQ(where, d.File("nothere") + "/");
  }
}

TEST(DWFileFind, StopInAFileEventEndsTheWalk) {
  TTree t;
  TDWFileFind f;
  f.SetRootFolder(t.Root());
  f.SetMask("*.spf;*.ppf");
  std::vector<std::string> files;
  f.OnFindFile = [&](const std::string&, const std::string& name, const TDWFindData*) {
    files.push_back(name);
    if (name == "b.PPF") {
      // The root and sub are both open while b.PPF is reported.
      EXPECT_EQ(f.OpenLevels(), 2);
      f.Stop = true;
    }
  };
  // A stopped walk still returns true and closes its levels; c.spf, one folder deeper, is never
  // reported.
  EXPECT_TRUE(f.DoFind());
  EXPECT_EQ(files, (std::vector<std::string>{"a.spf", "b.PPF"}));
  EXPECT_EQ(f.OpenLevels(), 0);
}

TEST(DWFileFind, UnreadableFolderIsReportedAndPassed) {
  TTree t;
  OpenTreeToOthers(t.Dir.Path());
  ASSERT_EQ(::chmod(t.Dir.File("sub/deep").c_str(), 0), 0);
  // The superuser can read a folder of mode 0, so the error shows only for an ordinary user.
  RunAsOrdinaryUser([&] {
    TDWFileFind f;
    f.SetRootFolder(t.Root());
    std::vector<std::string> files, errors;
    f.OnFindFile = [&](const std::string&, const std::string& name, const TDWFindData*) {
      files.push_back(name);
    };
    // Leaves skip as it came, and DoFind still returns true.
    f.OnFindError = [&](int32_t, const std::string& path, bool&) { errors.push_back(path); };
    EXPECT_TRUE(f.DoFind());
    EXPECT_EQ(errors, (std::vector<std::string>{t.Root() + "/sub/deep/"}));
    EXPECT_EQ(files, (std::vector<std::string>{"a.spf", "README", "b.PPF"}));
  });
  ::chmod(t.Dir.File("sub/deep").c_str(), 0755);
}

TEST(DWFileFind, AnEmptyRootIsTheRootOfTheFileSystem) {
  // The entries reported are those of "/" and every one is examined there, whatever the
  // current folder holds.
  TDWFileFind f;
  f.SetRootFolder("");
  f.SetDeepLimit(0);
  f.SetMask("*");
  std::set<std::string> found;
  f.OnFindFile = [&](const std::string& path, const std::string& name, const TDWFindData* d) {
    EXPECT_EQ(path, "/");
    EXPECT_EQ(d->IsLink, std::filesystem::is_symlink("/" + name));
    found.insert(name);
  };
  f.OnFindFolder = [&](const std::string& path, const std::string& name, const TDWFindData*) {
    EXPECT_EQ(path, "/");
    EXPECT_TRUE(std::filesystem::is_directory("/" + name));
    found.insert(name);
  };
  EXPECT_TRUE(f.DoFind());
  std::set<std::string> expected;
  for (const auto& e : std::filesystem::directory_iterator("/"))
    expected.insert(e.path().filename().string());
  // directory_iterator leaves out "." and "..", so the finder must not report them either.
  EXPECT_EQ(found, expected);
}

TEST(DWFileFind, LinksAreFilesAndNeverEntered) {
  TTree t;
  // The link leads back to the root, so a walk that entered it would meet sub/loop again inside
  // itself.
  std::filesystem::create_directory_symlink(t.Dir.Path(), t.Dir.Path() / "sub" / "loop");
  TDWFileFind f;
  f.SetRootFolder(t.Root());
  TLog log;
  log.Attach(f);
  f.SetMask("loop*");
  EXPECT_TRUE(f.DoFind());
  EXPECT_EQ(log.Files, (std::vector<std::string>{t.Root() + "/sub/loop"}));
}

}  // namespace
}  // namespace korvalinjari
