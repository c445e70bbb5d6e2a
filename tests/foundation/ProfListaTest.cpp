/*
 * Checks the profile catalogue: reading and writing its file, access to groups, factories and
 * entries, the clean-up of old profile files, and the editing functions. Str, EntryBytes,
 * FactoryBytes and Body assemble a file by hand, a list reads it, and the test compares what the
 * accessors return or what a write gives back. Groups and factories are indexed from 0 but profile
 * entries from 1. Membership is held in flag words, one bit to a group, so bit order and group
 * order must stay in step.
 */
#include "ProfLista.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BinFixtures.h"
#include "KaytMuut.h"
#include "ScriptedMessages.h"
#include "TestSupport.h"
#include "UserLista.h"

namespace korvalinjari {
namespace {

using namespace test;

// A short string takes one length byte and then the full field, whatever the text's length, so a
// field of 60 occupies 61 bytes.
std::string Str(const std::string& s, std::size_t field) {
  TBinWriter w;
  w.WriteShortString(s, field);
  return w.Data();
}

// The group options get the index modulo 9, so index 6 holds 6, index 8 holds 8 and index 28 holds
// 1; the status tests rely on this. The menu text is the first 10 bytes of the description, which
// for "Ääkköset" in UTF-8 ends between letters.
TProfiiliListaRec Entry(const std::string& desc, const std::string& file, int32_t groups,
                        double id) {
  TProfiiliListaRec r;
  r.RyhmaFlags = groups;
  r.OptionFlags = 5;
  r.ProfiiliSelite = desc;
  r.ProfiiliMenuText = desc.substr(0, 10);
  r.ProfiiliFileName = file;
  r.TuoteFileId = id;
  for (int i = 0; i < GroupOptionCount; ++i)
    r.FGroupOptions[static_cast<std::size_t>(i)] = i % 9;
  return r;
}

std::string EntryBytes(const TProfiiliListaRec& r) {
  TBinWriter w;
  WriteProfiiliListaRec(w, r);
  return w.Data();
}

// One factory takes 4 + 4 + 61 + 4 = 73 bytes.
std::string FactoryBytes(int32_t flag, int32_t info, const std::string& name,
                         const std::string& code) {
  return I32(flag) + I32(info) + Str(name, 60) + Str(code, 3);
}

// A catalogue body: options, then the factory block when given, the groups (list name, name)
// and the entries, closed with its byte count.
std::string Body(int32_t options, const std::vector<std::string>& factories,
                 const std::vector<std::pair<std::string, std::string>>& groups,
                 const std::vector<std::string>& entries, bool groupBlock = true) {
  // These 20 bytes are the revision date and four option words, of which the third value, 2, comes
  // back as FLastVxGroup and the last, 8, as FDummy2. A block follows if its bit is set in the
  // options, so the reader must trust the same word.
  std::string b = I32(150500) + I32(options) + I32(2) + I32(7) + I32(8);
  if (options & ProfListHasFactories) {
    b += I32(static_cast<int32_t>(factories.size()));
    for (const auto& f : factories)
      b += f;
  }
  if (groupBlock && (options & ProfListHasGroups)) {
    b += I32(static_cast<int32_t>(groups.size()));
    for (const auto& [list, name] : groups)
      b += Str(list, 60) + Str(name, 60);
  }
  b += I32(static_cast<int32_t>(entries.size()));
  for (const auto& e : entries)
    b += e;
  // The count covers all the bytes before it and not its own four.
  return b + I32(static_cast<int32_t>(b.size()));
}

const std::vector<std::pair<std::string, std::string>> ThreeGroups = {
    {"SuperUser", "Tavo Zuzera SuperUser Group"},
    {"Tavo", "Tavon suunnittelijat"},
    {"Suunnittelijat", "Designers"}};

TEST(ProfLista, ThreeGroupsAndTheirFlags) {
  TempDir dir;
  const std::string name = dir.File("Korvalinjari.PLF");
  // The file gives the first group another name on purpose: the list shows its fixed super-user
  // name in place of the stored one.
  WriteFileBytes(name, HeaderBytes(ProfListFileRevision) +
                           Body(ProfListHasGroups, {},
                                {{"SuperUser", "stored name"}, ThreeGroups[1], ThreeGroups[2]},
                                {EntryBytes(Entry("Kasetti", "K1.PPF", 3, 45000.5))}));
  TUserLista list(name, "");
  EXPECT_EQ(list.BlockReadFile(), 0);
  EXPECT_EQ(list.FileRevIndex(), 3);
  ASSERT_EQ(list.Ryhmat().Count(), 3);
  // A group's flag is 1 shifted left by its index: 1, 2 and 4 for the three groups.
  EXPECT_EQ(list.GetRyhmaIndFlag(0), 1);
  EXPECT_EQ(list.GetRyhmaIndFlag(1), 2);
  EXPECT_EQ(list.GetRyhmaIndFlag(2), 4);
  EXPECT_EQ(list.GetRyhmaIndNimi(0), "Tavo Zuzera SuperUser Group");
  EXPECT_EQ(list.Ryhmat().Strings(2), "Suunnittelijat");
  // The brackets show the group's index and the flag asked for. A flag of no group gives index -1
  // and an empty name.
  EXPECT_EQ(list.GetAboutRyhma(4), "Designers  (2/4)");
  EXPECT_EQ(list.GetRyhmaFlagNimi(2), "Tavon suunnittelijat");
  // The bit 8 would belong to a fourth group. Here that is an error, while GetAboutRyhma answers
  // unknown words with text.
  EXPECT_THROW(list.GetRyhmaFlagNimi(8), ERangeError);
  // A word of every bit, as the program starts with, names the super-user group.
  EXPECT_EQ(list.GetAboutRyhma(65535), "Tavo Zuzera SuperUser Group  (0/65535)");
  EXPECT_EQ(list.GetAboutRyhma(-1), "Tavo Zuzera SuperUser Group  (0/-1)");
  EXPECT_EQ(list.GetAboutRyhma(0), "  (-1/0)");
  EXPECT_EQ(list.ProfListOptions().FLastVxGroup, 2);
  EXPECT_EQ(list.ProfListOptions().FDummy2, 8);
  EXPECT_EQ(list.VxUpLimitFlag(), 2);
  EXPECT_FALSE(list.FactoryListEnabled());
  EXPECT_EQ(list.Tehtaa().Count(), 0);
  ASSERT_EQ(list.ProfileListCount(), 1);
  EXPECT_EQ(list.Lista().Strings(0), "Kasetti");
  EXPECT_EQ(list.GetProfiiliListaRec(1), Entry("Kasetti", "K1.PPF", 3, 45000.5));
}

TEST(ProfLista, AFileWithoutFactoriesIsWrittenBackAsItWas) {
  TempDir dir;
  const std::string name = dir.File("Korvalinjari.PLF");
  const std::string bytes =
      HeaderBytes(ProfListFileRevision) +
      Body(ProfListHasGroups, {}, ThreeGroups,
           {EntryBytes(Entry("A", "A.PPF", 1, 45000.5)),
            EntryBytes(Entry("Ääkköset ja pitkä kuvaus", "B.PPF", 6, 45001.5))});
  WriteFileBytes(name, bytes);
  TUserLista list(name, "");
  ASSERT_EQ(list.BlockReadFile(), 0);
  list.BlockWriteFile();
  // Equality of all bytes also covers the option words and the unused tails of the string fields.
  EXPECT_EQ(ReadFileBytes(name), bytes);
}

TEST(ProfLista, FactoryBlock) {
  TempDir dir;
  const std::string name = dir.File("Korvalinjari.PLF");
  const int32_t both = ProfListHasFactories | ProfListHasGroups;
  WriteFileBytes(name, HeaderBytes(ProfListFileRevision) + Body(both, {}, ThreeGroups, {}));
  TUserLista list(name, "");
  ASSERT_EQ(list.BlockReadFile(), 0);
  ASSERT_EQ(list.Tehtaa().Count(), 2);  // an empty block gives the two default factories
  EXPECT_EQ(list.GetTehdasIndNimi(0), "Undefined");
  EXPECT_EQ(list.GetTehdasIndKode(1), "Nef");
  EXPECT_EQ(list.GetTehdasIndFlag(1), 1);
  EXPECT_EQ(list.GetTehdasIndTila(1), 1);

  const std::string two =
      HeaderBytes(ProfListFileRevision) +
      Body(both, {FactoryBytes(0, 1, "Undefined", "---"), FactoryBytes(2, 0, "Hämeenlinna", "HML")},
           ThreeGroups, {});
  WriteFileBytes(name, two);
  // The same list reads a second file, and two factories, not four, show that the first contents
  // were dropped.
  ASSERT_EQ(list.BlockReadFile(), 0);
  ASSERT_EQ(list.Tehtaa().Count(), 2);
  EXPECT_EQ(list.Tehtaa().Strings(1), "Hämeenlinna");
  EXPECT_EQ(list.GetTehdasIndTila(1), 0);
  list.BlockWriteFile();
  EXPECT_EQ(ReadFileBytes(name), two);

  list.SetTehdasIndTila(1, 1);
  EXPECT_EQ(list.GetTehdasIndTila(1), 1);
  list.SetTehdasIndNimi(1, std::string(70, 'x'));
  // Texts too long for their file fields are cut when set, 60 for the name and 3 for the code, so
  // memory and file do not differ later.
  EXPECT_EQ(list.Tehtaa().Strings(1), std::string(60, 'x'));
  list.SetTehdasIndKode(1, "ABCD");
  EXPECT_EQ(list.GetTehdasIndKode(1), "ABC");
  // Six has two bits, and both must be present in both words: (6, 7) passes, whereas 2 in the
  // first word or 4 in the second holds just one of them.
  list.SetTehdasIndFlag(1, 6);
  EXPECT_THROW(list.GetTehdasIndNimi(2), ERangeError);
  // Made in a factory: from the second factory on, its flag in both words.
  EXPECT_TRUE(list.ProfiiliTehtyTehtaassa(6, 7));
  EXPECT_FALSE(list.ProfiiliTehtyTehtaassa(2, 7));
  EXPECT_FALSE(list.ProfiiliTehtyTehtaassa(6, 4));
}

TEST(ProfLista, GroupBlockOfNoneIsTheSuperUserGroup) {
  TempDir dir;
  const std::string name = dir.File("Korvalinjari.PLF");
  WriteFileBytes(name, HeaderBytes(ProfListFileRevision) + Body(ProfListHasGroups, {}, {}, {}));
  TUserLista list(name, "");
  ASSERT_EQ(list.BlockReadFile(), 0);
  ASSERT_EQ(list.Ryhmat().Count(), 1);
  EXPECT_EQ(list.Ryhmat().Strings(0), "SuperUser");
  EXPECT_EQ(list.GetRyhmaIndNimi(0), "Tavo Zuzera SuperUser Group");
  EXPECT_EQ(list.GetRyhmaIndFlag(0), 1);
  // The same empty block gives the base class a group of another name, since the name depends on
  // the class and not on the file.
  TBaseProfiiliLista base(name, 0, "");
  ASSERT_EQ(base.BlockReadFile(), 0);
  EXPECT_EQ(base.GetRyhmaIndNimi(0), "Tavo SuperUser Group");
}

TEST(ProfLista, OldRevisionReadsShortEntriesAndIsWrittenCurrent) {
  TempDir dir;
  const std::string name = dir.File("Korvalinjari.PLF");
  const TProfiiliListaRec e = Entry("Vanha", "V.PPF", 2, 40000.25);
  // An old entry ends before the group options: 279 - 29 * 4 = 163 bytes. The reader fills the
  // absent options with 1.
  WriteFileBytes(name, HeaderBytes(ProfListOldFileRevision) +
                           Body(ProfListHasGroups, {}, ThreeGroups,
                                {EntryBytes(e).substr(0, 163), EntryBytes(e).substr(0, 163)}));
  TUserLista list(name, "");
  ASSERT_EQ(list.BlockReadFile(), 0);
  EXPECT_EQ(list.RevisioId(), 1);
  EXPECT_EQ(list.FileRevIndex(), 1);
  ASSERT_EQ(list.ProfileListCount(), 2);
  for (int g = 0; g < GroupOptionCount; ++g)
    EXPECT_EQ(list.GetGroupOptions(2, g), 1);
  EXPECT_EQ(list.GetFileNameByListIndex(2), "V.PPF");
  list.BlockWriteFile();
  const std::string bytes = ReadFileBytes(name);
  EXPECT_EQ(bytes.substr(0, 41), HeaderBytes(ProfListFileRevision));
  // The sum is header, date, options, group count, three groups of two 61-byte strings, entry
  // count, two entries of the full 279 bytes and the closing count: 997.
  EXPECT_EQ(bytes.size(), 41u + 4 + 16 + 4 + 3 * 122 + 4 + 2 * 279 + 4);
}

TEST(ProfLista, DamagedFilesLeaveTheSuperUserGroup) {
  TempDir dir;
  const std::string name = dir.File("Korvalinjari.PLF");
  std::string good =
      Body(ProfListHasGroups, {}, ThreeGroups, {EntryBytes(Entry("A", "A.PPF", 1, 45000.5))});
  std::string wrongCount = good;
  wrongCount.back() = static_cast<char>(wrongCount.back() + 1);
  // Groups are bits of a 32-bit word, and a catalogue with 32 of them is refused as a format
  // error.
  std::vector<std::pair<std::string, std::string>> many(32, {"G", "G"});
  const std::string manyGroups = Body(ProfListHasGroups, {}, many, {});
  std::string longName = good;
  // The 20 fixed bytes and the 4-byte group count come first, so byte 24 is the length byte of the
  // first group's list name. Its field holds 60.
  longName[24] = 61;  // the first group's list name: a length byte beyond its field
  TMessageRecorder messages;
  for (const std::string& body : {wrongCount, manyGroups, longName}) {
    WriteFileBytes(name, HeaderBytes(ProfListFileRevision) + body);
    TUserLista list(name, "");
    EXPECT_EQ(list.BlockReadFile(), BinErrFormat);
    ASSERT_EQ(list.Ryhmat().Count(), 1);
    EXPECT_EQ(list.GetRyhmaIndNimi(0), "Tavo Zuzera SuperUser Group");
    EXPECT_EQ(list.ProfileListCount(), 0);
    // A file that could not be read is left as it was, so nothing in it is lost by opening the
    // program.
    EXPECT_EQ(ReadFileBytes(name), HeaderBytes(ProfListFileRevision) + body);
  }
  TUserLista missing(dir.File("none.PLF"), "");
  EXPECT_EQ(missing.BlockReadFile(), BinErrNotOpened);
  EXPECT_EQ(missing.Ryhmat().Count(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.PLF")));
}

TEST(ProfLista, EntryAccessors) {
  TempDir dir;
  TUserLista list(dir.File("Korvalinjari.PLF"), "");
  // Called directly, this puts the list in the state of a failed read, with the super-user group
  // and no entries, without needing a file.
  list.ReadFailed();
  list.Lista().Add("A", std::make_unique<TProfiiliListaRecClass>(Entry("A", "a.ppf", 1, 45000.5)));
  list.Lista().Add("B", std::make_unique<TProfiiliListaRecClass>(Entry("B", "B.PPF", 6, 45001.5)));
  // The bit is added to those already there, 1 and 4 making 5. RyhmaFlagIsSet asks for every bit
  // given: with 5 stored it accepts 5, and with 4 stored it does not.
  list.SetRyhmaFlag(1, 4);
  EXPECT_EQ(list.AktMater(), 0);
  EXPECT_EQ(list.AktProfiiliListaRec().RyhmaFlags, 5);
  EXPECT_TRUE(list.RyhmaFlagIsSet(1, 5));
  list.ClearRyhmaFlag(1, 1);
  EXPECT_EQ(list.GetProfiiliListaRec(1).RyhmaFlags, 4);
  EXPECT_FALSE(list.RyhmaFlagIsSet(1, 5));
  EXPECT_THROW(list.SetRyhmaFlag(3, 1), ERangeError);

  EXPECT_EQ(list.GetFileNameByFileId(45001.5), "B.PPF");
  // Ids are compared to the millisecond, so 0.3 ms of difference still finds the entry; -1 finds
  // none.
  EXPECT_EQ(list.GetFileNameByProdId(45001.5 + 0.3 / 86400000.0), "B.PPF");
  EXPECT_EQ(list.GetFileNameByFileId(-1), "");
  EXPECT_EQ(list.GetFileNameByFileId(3), "");
  // The folder is that of the catalogue file, not the current directory.
  EXPECT_EQ(list.GetFilePathNameByListIndex(1), dir.Dir() + "a.ppf");
  EXPECT_EQ(list.GetFilePathNameByFileId(45001.5), dir.Dir() + "B.PPF");
  EXPECT_EQ(list.GetProductId(2), 45001.5);
  // File names are compared without regard to case, and the answer is the entry's number from 1,
  // or -1.
  EXPECT_EQ(list.GetProfFileExits("A.PPF"), 1);
  EXPECT_EQ(list.GetProfFileExits("c.ppf"), -1);
  EXPECT_EQ(list.GetProfiiliMenuText(2, 0), "B");
  // An entry made from a record has no info object yet; the accessors then answer with null or an
  // empty text.
  EXPECT_EQ(list.GetProfiiliInfo(1), nullptr);
  EXPECT_EQ(list.GetProfiiliTunnus(1, 0, 0), "");
  EXPECT_EQ(list.GetProfiiliTunnusByProdId(0, 0, 45001.5), "");
  EXPECT_EQ(list.GetProfiilinValmistusPaikat(1), "Funktiota ei ole periytetty!");
  EXPECT_FALSE(list.GetProfiiliOk(1));  // -1 when created

  EXPECT_EQ(list.GetGroupOptions(1, 6), 6);
  // The status is the lowest bit set in the option: 6 is 4 + 2 and gives 2, 8 gives 8, and 12 is 8
  // + 4 and gives 4.
  EXPECT_EQ(list.GetGroupProfiiliStatus(1, 6), 2);
  EXPECT_EQ(list.GetGroupProfiiliStatus(1, 1), 1);
  EXPECT_EQ(list.GetGroupProfiiliStatus(1, 8), 8);
  list.SetGroupOptions(1, 28, 12);
  EXPECT_EQ(list.GetGroupProfiiliStatus(1, 28), 4);
  EXPECT_THROW(list.GetGroupOptions(1, 29), ERangeError);
  TProfiiliListaRecClass& a = list.Entry(1);
  a.SetProfileStatus(6);
  EXPECT_EQ(list.GetProfiiliStatus(1), 2);
  a.SetProfileStatus(1);
  EXPECT_EQ(list.GetProfiiliStatus(1), 1);
  EXPECT_THROW(a.SetProfileStatus(29), ERangeError);

  // Without info objects nothing is found; with one, by its file id or the product id.
  EXPECT_EQ(list.EtsiProfiili(1, 45001.5), -1);
  // A minimal info object whose file id differs from the entry's own id, so a search shows which
  // of the two it used. Its identifier is 40 characters long, to be cut to 35.
  struct TInfo : TProfiiliInfoClass {
    double GetFileId() const override { return 46000.5; }
    std::string GetProfiiliTunnus() const override { return std::string(40, 'T'); }
  };
  TProfiiliListaRecClass& b = list.Entry(2);
  b.FProfiiliInfoClass = std::make_unique<TInfo>();
  b.FProfiiliOk = 0;
  // Mode 0 compares the info object's file id, mode 1 the entry's own id, and mode 2 finds
  // nothing. Entry 1 has no info object and is passed over.
  EXPECT_EQ(list.EtsiProfiili(0, 2, 46000.5), 2);
  EXPECT_EQ(list.EtsiProfiili(1, 2, 45001.5), 2);
  EXPECT_EQ(list.EtsiProfiili(1, 1, 45001.5), 2);  // Mode 0 of the group test lets all in
  EXPECT_EQ(list.EtsiProfiili(2, 2, 45001.5), -1);
  EXPECT_EQ(list.GetProfiiliTunnus(2, 0, 0), std::string(35, 'T'));

  auto c =
      TProfiiliListaRecClass::CreateParam(2, 47000, std::string(50, 'm'), std::string(50, 'f'), 0);
  // The menu text is cut to 40 characters and the file name to 35.
  EXPECT_EQ(c->FProfiiliListaRec.ProfiiliMenuText.size(), 40u);
  EXPECT_EQ(c->TiedostoNimi().size(), 35u);
  EXPECT_EQ(c->FProfiiliOk, -1);
}

TEST(ProfLista, UserGroupFlagsAndSameGroup) {
  TempDir dir;
  const std::string name = dir.File("Korvalinjari.PLF");
  WriteFileBytes(name, HeaderBytes(ProfListFileRevision) +
                           Body(ProfListHasGroups, {}, ThreeGroups,
                                {EntryBytes(Entry("A", "A.PPF", 1, 45000.5))}));
  TUserLista list(name, "");
  ASSERT_EQ(list.BlockReadFile(), 0);
  EXPECT_EQ(list.ListModeOptions(), 1);
  // The group bits 1, 2 and 4 do not come through, and this class adds 16 of its own. In the third
  // call the 8 survives, giving 8 + 16 = 24.
  EXPECT_EQ(list.GetUserGroupFlags(358, 7), 16);
  EXPECT_EQ(list.GetUserGroupFlags(46, 7), 16);
  EXPECT_EQ(list.GetUserGroupFlags(46, (1 << 28) | 8 | 1), 24);
  TBaseProfiiliLista& base = list;
  // The qualified name bypasses the override, so the base version runs on the same object; it
  // keeps the 8 and adds nothing.
  EXPECT_EQ(base.TBaseProfiiliLista::GetUserGroupFlags(1, (1 << 28) | 15), 8);
  // The first argument switches the test on: with 1 the words 1 and 2 share no bit and fail, with
  // 0 they pass.
  EXPECT_FALSE(list.SamaRyhma(1, 1, 2));
  EXPECT_TRUE(list.SamaRyhma(0, 1, 2));
  EXPECT_TRUE(list.SamaRyhma(1, 1, 1));
  EXPECT_TRUE(base.TBaseProfiiliLista::SamaRyhma(1, 1, 2));
}

// Points the global program folder at the test's directory and restores it even when an ASSERT
// ends the test early, so no clean-up can reach another folder.
struct TProgramFolder {
  std::string Saved = ProgramFolder;
  explicit TProgramFolder(const std::string& dir) { ProgramFolder = dir; }
  ~TProgramFolder() { ProgramFolder = Saved; }
};

// A catalogue that lets the clean-up delete every old file.
class TDeletingLista : public TUserLista {
 public:
  using TUserLista::TUserLista;
  // The clean-up asks this for each old file before deleting it.
  bool MayDeleteOldFile(int32_t, const std::string&) override { return true; }
};

TEST(ProfLista, OldProfileFilesInTheProgramFolder) {
  TempDir dir;
  TProgramFolder folder(dir.Dir());
  // The names differ in case from those in the catalogue on purpose. The text file falls outside
  // the mask, and the file in the subfolder must not be reached, since the search does not
  // descend.
  for (const char* f : {"a.ppf", "B.PPF", "c.ppf", "d.txt"})
    WriteFileBytes(dir.File(f), "x");
  std::filesystem::create_directory(dir.Path() / "sub");
  WriteFileBytes(dir.File("sub/e.ppf"), "x");
  const std::string name = dir.File("Korvalinjari.PLF");
  WriteFileBytes(name, HeaderBytes(ProfListFileRevision) +
                           Body(ProfListHasGroups, {}, ThreeGroups,
                                {EntryBytes(Entry("B", "b.ppf", 2, 45000.5)),
                                 EntryBytes(Entry("C", "C.PPF", 1, 45001.5))}));
  TDeletingLista list(name, "");
  ASSERT_EQ(list.BlockReadFile(), 0);
  std::vector<std::string> files;
  EXPECT_EQ(list.FindOldFiles(0, "*.ppf", files), 2);  // c.ppf's entry is the super user's only
  EXPECT_EQ(files, (std::vector<std::string>{dir.File("a.ppf"), dir.File("c.ppf")}));
  files.clear();
  // With 1 any entry protects its file, so c.ppf is kept and just a.ppf, which has no entry, is
  // left over.
  EXPECT_EQ(list.FindOldFiles(1, "*.ppf", files), 1);
  EXPECT_EQ(files, (std::vector<std::string>{dir.File("a.ppf")}));

  {
    test::TScriptedMessages answers;
    answers.Answer(mrNo);
    // The answer No gives -1, which differs from 0 for a clean-up that deleted nothing.
    EXPECT_EQ(list.PoistaVanhatTiedostot(1, "*.ppf", "Poistetaanko?"), -1);
    EXPECT_TRUE(std::filesystem::exists(dir.File("a.ppf")));
    answers.Answer(mrYes);
    EXPECT_EQ(list.PoistaVanhatTiedostot(0, "*.ppf", "Poistetaanko?"), 2);
    EXPECT_EQ(answers.Last().Text, "Poistetaanko?");
    EXPECT_EQ(answers.Last().DlgType, mtConfirmation);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("a.ppf")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("c.ppf")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("B.PPF")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("sub/e.ppf")));
  // The catalogue of the program itself deletes nothing.
  WriteFileBytes(dir.File("a.ppf"), "x");
  // The question is answered Yes, yet the count is 0 because this class does not permit the
  // deletion.
  TUserLista plain(name, "");
  ASSERT_EQ(plain.BlockReadFile(), 0);
  test::TScriptedMessages yes(mrYes);
  EXPECT_EQ(plain.PoistaVanhatTiedostot(1, "*.ppf", "?"), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.File("a.ppf")));
}

TEST(ProfLista, CreationDefaults) {
  // Creating a list does not touch the file; the path here need not exist.
  TUserLista list("/opt/korvalinjari/Korvalinjari.PLF", "Ryhmät");
  EXPECT_EQ(list.ProfileDataDir(), "/opt/korvalinjari/");
  EXPECT_EQ(list.ListName(), "Ryhmät");
  EXPECT_TRUE(list.GroupListEnabled());
  EXPECT_FALSE(list.FactoryListEnabled());
  EXPECT_EQ(list.ProfListOptions().FOptions, ProfListHasGroups);
  EXPECT_EQ(list.ProfListOptions().FLastVxGroup, 1);
  EXPECT_EQ(list.ShowFactorySym(), 1);
  EXPECT_EQ(list.FFileNotFoundStrId, -1);
  EXPECT_EQ(list.GetFileFormatIndex(), 3);
  EXPECT_EQ(list.VxUpLimitFlag(), 1);
  TProfListOptions o = list.ProfListOptions();
  o.FLastVxGroup = 1000;  // the editor's field accepts up to 1000
  list.SetProfListOptions(o);
  // The flag is 1 shifted left by the group number less one: 1 gives 1 and 2 gives 2. The shift
  // stops at 30, so a large number such as 1000 cannot overflow the 32-bit word or reach its sign
  // bit.
  EXPECT_EQ(list.VxUpLimitFlag(), 1 << 30);
}

TEST(ProfLista, DamagedCopiesNeverCrash) {
  TempDir dir;
  const std::string name = dir.File("Korvalinjari.PLF");
  const int32_t both = ProfListHasFactories | ProfListHasGroups;
  const std::string valid =
      HeaderBytes(ProfListFileRevision) +
      Body(both, {FactoryBytes(0, 1, "Undefined", "---"), FactoryBytes(2, 1, "Raahe", "RAA")},
           ThreeGroups,
           {EntryBytes(Entry("A", "A.PPF", 1, 45000.5)), EntryBytes(Entry("B", "B.PPF", 7, 1))});
  test::DamagedCopiesNeverCrash(valid, name, [&] {
    TUserLista list(name, "");
    // On failure the list must be reduced to the super-user group with no entries, even if
    // factories, groups or some entries had been read before the damage.
    if (list.BlockReadFile() != 0)
      return list.Ryhmat().Count() == 1 && list.ProfileListCount() == 0 &&
             list.GetRyhmaIndFlag(0) == 1;
    // A changed option word may drop or add a block; whatever reads cleanly must be whole.
    for (int i = 0; i < list.Ryhmat().Count(); ++i)
      if (list.GetRyhmaIndFlag(i) != (1 << i)) return false;
    // Fetching each record makes a broken entry show itself here and not in later use.
    for (int i = 1; i <= list.ProfileListCount(); ++i)
      (void)list.GetProfiiliListaRec(i);
    (void)list.GetAboutRyhma(-1);
    return true;
  });
}

// ---- Editing the catalogue ----------------------------------------------------------------------

TEST(ProfLista, DeletingAGroupMovesTheLaterFlagsDownOneBit) {
  TUserLista list("", "");
  for (const char* name : {"SuperUser", "Tavo", "Designers", "Guests"})
    AddUserGroup(list, name);
  // Deleting index 1 takes out bit 2. The bits above it move down, 4 to 2 and 8 to 4, while 1
  // stays. Bit 28 is not a group's bit and must not move.
  list.Lista().Add("Kasetti", std::make_unique<TProfiiliListaRecClass>(
                                  Entry("Kasetti", "K1.PPF", 1 + 4 + 8 + (1 << 28), 45000)));
  list.Lista().Add("Levy", std::make_unique<TProfiiliListaRecClass>(Entry("Levy", "L.PPF", 2, 45001)));
  DeleteUserGroup(list, 1);
  ASSERT_EQ(list.Ryhmat().Count(), 3);
  EXPECT_EQ(list.GetRyhmaIndFlag(0), 1);
  EXPECT_EQ(list.GetRyhmaIndFlag(1), 2);
  EXPECT_EQ(list.GetRyhmaIndFlag(2), 4);
  EXPECT_EQ(list.Ryhmat().Strings(1), "Designers");
  EXPECT_EQ(list.Entry(1).FProfiiliListaRec.RyhmaFlags, 1 + 2 + 4 + (1 << 28));
  // The entry belonged to the deleted group alone, so it is now in no group.
  EXPECT_EQ(list.Entry(2).FProfiiliListaRec.RyhmaFlags, 0);
}

TEST(ProfLista, TheEditorsLimitsOfGroupsAndFactories) {
  struct TCase {
    int32_t Count;
    bool Add, Delete, AddFactory, DeleteFactory;
  };
  // Deletion is refused at 2 and allowed from 3 on for both kinds. Adding ends earlier for
  // factories, which are full at 24 while groups still have room. With the second argument false
  // nothing is allowed.
  for (const TCase& c : {TCase{2, true, false, true, false}, TCase{3, true, true, true, true},
                         TCase{24, true, true, false, true}, TCase{28, false, true, false, true}}) {
    EXPECT_EQ(CanAddUserGroup(c.Count, true), c.Add) << c.Count;
    EXPECT_EQ(CanDeleteUserGroup(c.Count, true), c.Delete) << c.Count;
    EXPECT_EQ(CanAddFactory(c.Count, true), c.AddFactory) << c.Count;
    EXPECT_EQ(CanDeleteFactory(c.Count, true), c.DeleteFactory) << c.Count;
    EXPECT_FALSE(CanAddUserGroup(c.Count, false) || CanDeleteUserGroup(c.Count, false) ||
                 CanAddFactory(c.Count, false) || CanDeleteFactory(c.Count, false));
  }
}

TEST(ProfLista, FactoriesAddedAndDeleted) {
  TUserLista list("", "");
  for (int i = 0; i < 3; ++i)
    AddFactory(list);
  // The first factory has no bit at all, and the third has 2, so a factory's flag lags one place
  // behind a group's.
  EXPECT_EQ(list.GetTehdasIndFlag(0), 0);
  EXPECT_EQ(list.GetTehdasIndFlag(2), 2);
  EXPECT_EQ(list.GetTehdasIndNimi(2), "New factory");
  EXPECT_EQ(list.GetTehdasIndKode(2), "---");
  EXPECT_EQ(list.GetTehdasIndTila(2) & 1, 1);
  list.SetTehdasIndNimi(1, "Rautaruukki");
  list.SetTehdasIndKode(1, "RR");
  // Only the last factory, not one of the first two, goes; another is marked deleted.
  EXPECT_FALSE(DeleteFactory(list, 1));
  EXPECT_EQ(list.GetTehdasIndNimi(1), "Factory deleted");
  EXPECT_EQ(list.GetTehdasIndKode(1), "---");
  EXPECT_TRUE(DeleteFactory(list, 2));
  EXPECT_EQ(list.Tehtaa().Count(), 2);
  // Index 1 is now the last, but the first two factories are not removed.
  EXPECT_FALSE(DeleteFactory(list, 1));
  EXPECT_EQ(list.Tehtaa().Count(), 2);
}

TEST(ProfLista, ACopyOfTheCatalogueIsAPartFromIt) {
  TUserLista list("", "");
  AddUserGroup(list, "SuperUser");
  AddUserGroup(list, "Tavo");
  AddFactory(list);
  list.SetFactoryListEnabled(true);
  list.Lista().Add("Kasetti", std::make_unique<TProfiiliListaRecClass>(Entry("Kasetti", "K1.PPF", 3, 45000)));
  TUserLista copy("", "");
  CopyCatalogue(list, copy);
  // Deleting the group rewrites the flags of the copy's entries, 3 becoming 1. The original still
  // has 3, which shows that the entries themselves were copied and not shared.
  DeleteUserGroup(copy, 1);
  copy.SetTehdasIndNimi(0, "changed");
  EXPECT_EQ(list.Ryhmat().Count(), 2);
  EXPECT_EQ(list.Entry(1).FProfiiliListaRec.RyhmaFlags, 3);
  EXPECT_EQ(list.GetTehdasIndNimi(0), "New factory");
  EXPECT_TRUE(copy.FactoryListEnabled());
  EXPECT_EQ(copy.Entry(1).FProfiiliListaRec.ProfiiliFileName, "K1.PPF");
}

}  // namespace
}  // namespace korvalinjari
