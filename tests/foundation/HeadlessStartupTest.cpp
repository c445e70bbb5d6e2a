/*
 * Runs the start of the program without windows inside a temporary folder tree and checks what it
 * leaves behind. Each test arranges files and folders first, then calls HeadlessStartup with the
 * fixture's Options, then looks at the result, the messages and the global lists and design model.
 * The start works out its folders from environment variables, which the fixture points into the
 * temporary tree. Because lists, model and folder names are globals, the fixture clears or
 * restores them around each test.
 */
#include "HeadlessStartup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "KaytMuut.h"
#include "PileDat.h"
#include "ProductLists.h"
#include "ResultLists.h"
#include "ScriptedMessages.h"
#include "SheetPileDat.h"
#include "TestSupport.h"
#include "UserLista.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;

// Copied from KORV_PROGRAM_DIR before each test. The spelling, including the mixed use of upper
// and lower case, has to match the files there; copy_file throws when one is missing, and then the
// test fails in SetUp.
const char* const StandardFiles[] = {"PileStrength.Bin",  "SheetPileStrength.Bin", "TANKOLUJ.BIN",
                                     "BETONI.BIN",        "IRTOTANK.BIN",          "VxlWPiles.Bin",
                                     "VylWPiles.Bin",     "ArcelorMittal.Bin",     "HoeschZ.Bin",
                                     "HoeschU.Bin",       "Vitkovice.Bin",         "Zizhu.Bin",
                                     "EmiratesSteel.Bin", "Korvalinjari.PLF"};

// A program folder with the standard files, a home with a documents folder and a public
// documents folder, all below one temporary folder; the folder globals are put back afterwards.
class HeadlessStartupTest : public ::testing::Test {
 protected:
  // The variables are set while the fixture is being built, ahead of SetUp and the test body, so
  // no start can see the real home or documents folder of whoever runs the tests.
  HeadlessStartupTest()
      : FHome("HOME", Root.File("home")),
        FConfig("XDG_CONFIG_HOME", Root.File("home/.config")),
        FPublic("KORVALINJARI_PUBLIC_DOCUMENTS", Root.File("public")) {}

  // Saves the globals before anything else can change them, then lays out the usual case: a
  // program folder with its files, an existing documents folder and a public folder, both empty.
  // Tests that need something else alter the tree before they call the start.
  void SetUp() override {
    FSaved = {ProgramFolder, ProgramName, MakerFolderName};
    FSavedKind = DataFolderKind;
    ClearDesignModel();
    fs::create_directories(Root.Path() / "prog");
    fs::create_directories(Root.Path() / "home/Documents");
    fs::create_directories(Root.Path() / "public");
    for (const char* name : StandardFiles)
      fs::copy_file(fs::path(KORV_PROGRAM_DIR) / name, Root.Path() / "prog" / name);
    Options.ProgramFolder = Root.File("prog");
    Options.ProgramName = "Korvalinjari";
    Options.SetUpLog = false;
  }
  // Runs also when an ASSERT has ended the test early, so the lists and folder names of a failed
  // test don't reach the next one.
  void TearDown() override {
    HeadlessShutdown();
    ClearDesignModel();
    ProgramFolder = FSaved[0];
    ProgramName = FSaved[1];
    MakerFolderName = FSaved[2];
    DataFolderKind = FSavedKind;
  }

  // Root.Dir() already ends in a slash, and so do these paths; file names are appended to them
  // directly.
  std::string ProgDir() const { return Root.Dir() + "prog/"; }
  // The program's folder name is in lower case although Options.ProgramName is "Korvalinjari". On
  // a file system that tells case apart the difference matters.
  std::string UserDir() const { return Root.Dir() + "home/Documents/Tavo/korvalinjari/"; }
  std::string OldDir() const { return Root.Dir() + "public/Tavo/korvalinjari/"; }

  // A concrete file of one concrete.
  static void WriteConcreteFile(const std::string& path, const std::string& name, double id) {
    // The name goes into both the record and the list entry, so a test can tell from the first
    // entry which of two files was read.
    TPileConcreteLista list(path, "", true);
    TBetoniRec c;
    c.BetLujTxt = name;
    c.FileId = id;
    c.BetIndex = 2;
    c.BetLieLuj = 30;
    c.BetKuuLuj = 37;
    list.Lista().Add(name, std::make_unique<TBetoniMaterClass>(c));
    list.BlockWriteFile();
  }

  // Has to stay ahead of the ScopedEnv members: members are built in the order of declaration, and
  // the initialisers of those call Root.File. They are also destroyed before the folder is.
  test::TempDir Root;
  test::ScopedEnv FHome, FConfig, FPublic;
  THeadlessStartupOptions Options;

 private:
  // Program folder, program name and maker folder, in this order; TearDown puts them back by
  // index.
  std::array<std::string, 3> FSaved;
  int32_t FSavedKind = 0;
};

// The plain case with no older folder. It goes through the global lists one group at a time and
// then through the new design that is built from them.
TEST_F(HeadlessStartupTest, CreatesAndReadsEveryList) {
  test::TScriptedMessages messages;
  const THeadlessStartupResult result = HeadlessStartup(Options);
  EXPECT_EQ(messages.Count(), 0u);  // no old folder, every standard file sound
  EXPECT_FALSE(result.Copy.WereOldBinFilesMoved);
  EXPECT_EQ(result.UserFolder, UserDir());
  EXPECT_FALSE(fs::exists(UserDir()));  // nothing to copy, so nothing made yet
  EXPECT_EQ(ProgramFolder, ProgDir());
  EXPECT_EQ(MakerFolderName, "Tavo");
  EXPECT_EQ(DataFolderKind, 2);

  // The ASSERT inside leaves only this lambda, not the test, which is why it returns nothing. A
  // null list is reported with its file name, but the lines after the call still run.
  auto check = [&](TBinDataFile* list, const std::string& file, bool user) {
    ASSERT_NE(list, nullptr) << file;
    EXPECT_EQ(list->FileName(), (user ? UserDir() : ProgDir()) + file);
    EXPECT_EQ(list->UseCustomFileList(), user) << file;
  };
  // In these arrays index 1 is the copy in the program folder and index 2 the user's copy of the
  // same file.
  for (int copy = 1; copy <= 2; ++copy) {
    const bool user = copy == 2;
    check(VxPileLists[copy].get(), "VxlWPiles.Bin", user);
    check(VyPileLists[copy].get(), "VylWPiles.Bin", user);
    EXPECT_EQ(VxPileLists[copy]->ListaIndex(), 3);
    EXPECT_EQ(VyPileLists[copy]->ListaIndex(), 4);
    EXPECT_EQ(VxPileLists[copy]->ListName(), "Lyötävät VX-suurpaalut");
    check(SheetPileSteelLists[copy].get(), "SheetPileStrength.Bin", user);
    check(BarSteelLists[copy].get(), "TANKOLUJ.BIN", user);
    check(BarSizeLists[copy].get(), "IRTOTANK.BIN", user);
    EXPECT_EQ(BarSizeLists[copy]->ListName(), "Tankokoot");
  }
  // Here the two copies sit at 1 and 4. The other four exist but have no file name and no grades,
  // so code that goes through the array finds no null between them.
  check(PileSteelLists[1].get(), "PileStrength.Bin", false);
  check(PileSteelLists[4].get(), "PileStrength.Bin", true);
  for (int i : {2, 3, 5, 6}) {
    ASSERT_NE(PileSteelLists[i], nullptr);
    EXPECT_EQ(PileSteelLists[i]->FileName(), "");
    EXPECT_EQ(PileSteelLists[i]->ListCount(), 0);
  }
  // In the order of the maker index, which counts from 1, hence the maker - 1 below. Index 5 is
  // Zizhu.
  const char* makers[] = {"ArcelorMittal.Bin", "HoeschZ.Bin", "HoeschU.Bin",
                          "Vitkovice.Bin",     "Zizhu.Bin",   "EmiratesSteel.Bin"};
  for (int maker = 1; maker <= 6; ++maker) {
    check(SheetPileLists[maker][1].get(), makers[maker - 1], false);
    check(SheetPileLists[maker][2].get(), makers[maker - 1], true);
    EXPECT_EQ(SheetPileLists[maker][1]->ListaIndex(), maker);
    EXPECT_TRUE(SheetPileLists[maker][1]->FileOk()) << makers[maker - 1];
  }
  EXPECT_EQ(SheetPileLists[5][1]->ListName(), "Anshan Zizhun valmistamat ponttipaalut");
  check(ConcreteLists[1].get(), "BETONI.BIN", false);
  // Lists 1 and 2 name the same program file, but after the start only list 1 holds concretes.
  // List 2 also differs in answering false to DeleteObject.
  check(ConcreteLists[2].get(), "BETONI.BIN", false);
  check(ConcreteLists[3].get(), "BETONI.BIN", true);
  EXPECT_TRUE(ConcreteLists[1]->DeleteObject());
  EXPECT_FALSE(ConcreteLists[2]->DeleteObject());
  EXPECT_TRUE(ConcreteLists[3]->DeleteObject());
  EXPECT_EQ(ConcreteLists[2]->ListCount(), 0);  // a view, filled by the filter only
  ASSERT_NE(UserGroupList, nullptr);
  EXPECT_EQ(UserGroupList->FileName(), ProgDir() + "Korvalinjari.PLF");
  EXPECT_TRUE(UserGroupList->FileOk());

  // The standard copies were read from their files; the user copies, without files, hold their
  // placeholder.
  for (TMaterLista* list : std::initializer_list<TMaterLista*>{
           VxPileLists[1].get(), VyPileLists[1].get(), PileSteelLists[1].get(),
           SheetPileSteelLists[1].get(), ConcreteLists[1].get(), BarSteelLists[1].get(),
           BarSizeLists[1].get()}) {
    // FileOk alone wouldn't be enough: a file without entries also reads as sound, as the empty
    // Zizhu.Bin in the copy test shows.
    EXPECT_TRUE(list->FileOk()) << list->FileName();
    EXPECT_GT(list->ListCount(), 0) << list->FileName();
  }
  EXPECT_EQ(BarSizeLists[1]->ListaIndex(), 1);
  EXPECT_EQ(VyPileLists[2]->Lista().Strings(0), "Custom");

  // The model's arrays and the new design.
  for (const auto& outline : DesignModel.SheetPileOutlines)
    EXPECT_EQ(outline.size(), 1u);
  EXPECT_EQ(DesignModel.ConcreteDesignCurve.size(), 430u);
  EXPECT_EQ(DesignModel.SteelDesignCurves[4].size(), 430u);
  EXPECT_EQ(DesignModel.BarDesignCurve.size(), 430u);
  EXPECT_TRUE(DesignModel.ShowValuInfoNotice);
  // The code used when the caller names none; the last test passes 171 in Options to get another.
  EXPECT_EQ(DesignModel.DesignCode, MakeNormi(161, 161, 2));
  EXPECT_EQ(DesignModel.CurrentFileTitle, "NoNameVuv");
  // The new design's steels are grades of the standard lists, with their file ids: the pile
  // steels the tube steel of the default's yield strength, the sheet-pile steel likewise, the
  // bars the default bar steel itself. None of them is a custom value.
  const std::pair<int, const char*> steels[] = {
      {1, "S355J2H"}, {2, "S355J2H"}, {3, "S355J2H"}, {6, "S355J2H"}, {5, "S355GP"}};
  // Index 5 is the sheet-pile steel and is looked up in its own pair of lists; the other indexes
  // use the pile steels.
  for (const auto& [i, name] : steels) {
    EXPECT_EQ(DesignModel.SteelRecs[i].TerLujTxt, name) << i;
    TTerasLista* list = i == 5 ? SheetPileSteelLists[1].get() : PileSteelLists[1].get();
    TTerasLista* user = i == 5 ? SheetPileSteelLists[2].get() : PileSteelLists[2].get();
    // The search tries the file id first and otherwise returns the nearest grade with that grade's
    // own id. The two ids are therefore equal only if the design's id really is one of the list,
    // which was found not to be empty above.
    EXPECT_EQ(DesignModel.SteelRecs[i].FileId,
              FindMatchingTerasRec(0, DesignModel.SteelRecs[i], list->Lista()).FileId)
        << i;
    // Starts as true so that the check after the call proves the function wrote false and didn't
    // just leave the variable alone.
    bool custom = true;
    EXPECT_FALSE(IsCustomTerasValue(list, user, custom, DesignModel.SteelRecs[i].FileId)) << i;
    EXPECT_FALSE(custom) << i;
  }
  EXPECT_GT(DesignModel.SteelRecs[1].FileId, 0);
  EXPECT_EQ(DesignModel.PileRecs[3].Strength, DesignModel.SteelRecs[1]);
  EXPECT_EQ(DesignModel.BarSteelRec.TerLujTxt, "A500HW");
  EXPECT_GT(DesignModel.BarSteelRec.FileId, 0);
  // Compares pointers: the design has to refer to the object inside the standard list, not to a
  // copy with equal values.
  EXPECT_EQ(DesignModel.BarSteelObj,
            FindMatchingTerasObj(0, DesignModel.BarSteelRec, BarSteelLists[1]->Lista()));
  bool custom = true;
  EXPECT_FALSE(IsCustomTerasValue(BarSteelLists[1].get(), BarSteelLists[2].get(), custom,
                                  DesignModel.BarSteelRec.FileId));
  EXPECT_GT(DesignModel.ConcreteRec.FileId, 0);
  EXPECT_GT(DesignModel.BarSizeRec.FileId, 0);
  EXPECT_TRUE(BarList[1].empty());
  EXPECT_TRUE(CapacityCurveLists[2][4][2][2].empty());
}

// Sets up three cases at once: BETONI.BIN is in both folders and the user's must win, Zizhu.Bin is
// only in the old one and must be copied, and notes.txt is no database file and must stay behind.
TEST_F(HeadlessStartupTest, CopiesOldFilesWithoutOverwriting) {
  fs::create_directories(OldDir());
  fs::create_directories(UserDir());
  WriteConcreteFile(OldDir() + "BETONI.BIN", "C30/37 vanha", 44100);
  // Written without any sheet piles. That is enough to tell a copied file from a missing one: the
  // copy reads as an empty list, a missing file as a list with the "Custom" placeholder.
  TSheetPileList(5, OldDir() + "Zizhu.Bin", "", true).BlockWriteFile();
  test::WriteFileBytes(OldDir() + "notes.txt", "not a database file");
  WriteConcreteFile(UserDir() + "BETONI.BIN", "C30/37 oma", 44200);
  // Both files are read before the start, since afterwards there would be nothing to compare an
  // overwritten one with.
  const std::string oldConcrete = test::ReadFileBytes(OldDir() + "BETONI.BIN");
  const std::string userConcrete = test::ReadFileBytes(UserDir() + "BETONI.BIN");

  test::TScriptedMessages messages;
  const THeadlessStartupResult result = HeadlessStartup(Options);

  EXPECT_TRUE(result.Copy.WereOldBinFilesMoved);
  EXPECT_EQ(result.Copy.OldBinFolderPath, OldDir());
  EXPECT_EQ(result.Copy.NewBinFolderPath, UserDir());
  EXPECT_EQ(test::ReadFileBytes(UserDir() + "Zizhu.Bin"),
            test::ReadFileBytes(OldDir() + "Zizhu.Bin"));
  EXPECT_EQ(test::ReadFileBytes(UserDir() + "BETONI.BIN"), userConcrete);  // kept
  EXPECT_EQ(test::ReadFileBytes(OldDir() + "BETONI.BIN"), oldConcrete);    // left in place
  EXPECT_FALSE(fs::exists(UserDir() + "notes.txt"));
  // The copy is the user's to edit: it has the permissions of any new file of the user.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // With a mask of 022 this is 0644. A copy that kept the narrower permissions of a temporary
  // file, such as 0600, would fail here.
  EXPECT_EQ(static_cast<mode_t>(fs::status(UserDir() + "Zizhu.Bin").permissions()), 0666 & ~mask);
  // Goes through the whole folder instead of asking for known names, so a leftover under any name
  // is found.
  for (const auto& entry : fs::directory_iterator(UserDir()))  // no temporary copies left
    EXPECT_TRUE(entry.path().filename() == "BETONI.BIN" || entry.path().filename() == "Zizhu.Bin")
        << entry.path();

  // One message for the whole copy, not one for each file.
  ASSERT_EQ(messages.Count(), 1u);
  EXPECT_EQ(messages.Last().DlgType, mtInformation);
  EXPECT_EQ(messages.Last().Text, "Kansiosta " + OldDir() +
                                      " löytyi vakioarvotiedostoja, jotka on nyt siirretty "
                                      "kansioon " +
                                      UserDir() + ".");
  // The user copy read is the user's own file.
  ASSERT_EQ(ConcreteLists[3]->ListCount(), 1);
  EXPECT_EQ(ConcreteLists[3]->Lista().Strings(0), "C30/37 oma");
  // Zero and not one: the empty file was copied and read, so no placeholder was put in.
  EXPECT_EQ(SheetPileLists[5][2]->ListCount(), 0);
  EXPECT_TRUE(SheetPileLists[5][2]->FileOk());
}

// The old folder holds a file to copy, because without one the start would have no need of the
// user folder and the failure wouldn't show.
TEST_F(HeadlessStartupTest, AUserFolderThatCannotBeMadeDoesNotStopTheStart) {
  fs::create_directories(OldDir());
  TSheetPileList(5, OldDir() + "Zizhu.Bin", "", true).BlockWriteFile();
  // A file where the maker's folder should be.
  test::WriteFileBytes(Root.File("home/Documents/Tavo"), "");

  test::TScriptedMessages messages;
  const THeadlessStartupResult result = HeadlessStartup(Options);

  EXPECT_FALSE(result.Copy.WereOldBinFilesMoved);
  // The error is the only message; the notice about copied files must not follow a copy that
  // didn't take place.
  ASSERT_EQ(messages.Count(), 1u);
  EXPECT_EQ(messages.Last().DlgType, mtError);
  EXPECT_EQ(messages.Last().Text, "Kansiota " + UserDir() + " ei voitu luoda");
  // The program goes on with the standard lists and a new design.
  ASSERT_NE(SheetPileLists[5][1], nullptr);
  EXPECT_TRUE(SheetPileLists[5][1]->FileOk());
  EXPECT_GT(VyPileLists[1]->ListCount(), 0);
  ASSERT_EQ(SheetPileLists[5][2]->ListCount(), 1);  // only the placeholder: no user file
  EXPECT_EQ(SheetPileLists[5][2]->Lista().Strings(0), "Custom");
  // Wall type 1 and the file name "-" are those of a new design, so the start went through to its
  // last part in spite of the error.
  EXPECT_EQ(DesignModel.WallType, 1);
  EXPECT_EQ(DesignModel.CurrentFileName, "-");
}

TEST_F(HeadlessStartupTest, WithoutADocumentsOrPublicFolderTheUsersFilesStayInTheHome) {
  // SetUp made both folders, so they are taken away again here; the home itself stays.
  fs::remove_all(Root.Path() / "home/Documents");
  fs::remove_all(Root.Path() / "public");
  test::TScriptedMessages messages;
  const THeadlessStartupResult result = HeadlessStartup(Options);
  // The documents folder is made; there is no older folder to copy from, anywhere.
  EXPECT_EQ(result.UserFolder, UserDir());
  EXPECT_TRUE(fs::is_directory(Root.Path() / "home/Documents"));
  EXPECT_FALSE(result.Copy.WereOldBinFilesMoved);
  EXPECT_EQ(result.Copy.OldBinFolderPath, "");
  // The user lists get their full path even though no file is there yet.
  EXPECT_EQ(PileSteelLists[4]->FileName(), UserDir() + "PileStrength.Bin");
  EXPECT_EQ(messages.Count(), 0u);
}

TEST_F(HeadlessStartupTest, ADocumentsFolderThatCannotBeMadeLeavesTheUsersFilesInTheHome) {
  fs::remove_all(Root.Path() / "home/Documents");
  // A plain file under the name of the documents folder: the folder is neither there nor can it be
  // made.
  test::WriteFileBytes(Root.File("home/Documents"), "not a folder");
  const THeadlessStartupResult result = HeadlessStartup(Options);
  // Spelled out because UserDir() includes the documents folder, which is left out in this case;
  // the rest of the path is the same.
  EXPECT_EQ(result.UserFolder, Root.Dir() + "home/Tavo/korvalinjari/");
  EXPECT_EQ(BarSizeLists[2]->FileName(), Root.Dir() + "home/Tavo/korvalinjari/IRTOTANK.BIN");
}

TEST_F(HeadlessStartupTest, DefaultCodeAndPricesComeFromTheCaller) {
  // The key with USER in front goes to index 2 of the price, and index 1 keeps its 1000. Checking
  // both shows that the file doesn't overwrite the standard price.
  test::WriteFileBytes(Root.File("k.INI"), "[UnitPrices]\r\nUSERPileMaterial=1500\r\n");
  Options.IniFileName = Root.File("k.INI");
  // Different from the 161 that a start without this option gives, so the check can't pass by
  // default. Both options have to be set before the call, as the design is built during it.
  Options.DefaultDesignCode = MakeNormi(171, 171, 2);
  HeadlessStartup(Options);
  EXPECT_EQ(DesignModel.DesignCode, MakeNormi(171, 171, 2));
  EXPECT_EQ(DesignModel.UnitPriceSet[UnitPricePileMaterial][2], 1500);
  EXPECT_EQ(DesignModel.UnitPriceSet[UnitPricePileMaterial][1], 1000);
}

}  // namespace
}  // namespace korvalinjari
