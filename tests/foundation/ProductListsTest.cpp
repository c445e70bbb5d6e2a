/*
 * Checks the searches that run over the program-wide product lists, where a standard and a user
 * copy stand side by side. Tests fill slots of the global arrays, or local lists passed by
 * pointer, and then look at the returned object or value together with the output flag telling
 * which copy it came from. The joined name lists and the picture hooks are covered too. Since the
 * arrays are global, the fixture empties them after each test.
 */
#include "ProductLists.h"

#include <gtest/gtest.h>

#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "PileDat.h"
#include "SheetPileDat.h"
#include "VivuzMuut.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

class ProductListsTest : public ::testing::Test {
 protected:
  void SetUp() override { InitLanguageTexts(); }
  // Lists left in the global arrays would be found by the next test, so they are freed here even
  // if the test stopped early at a failed ASSERT.
  void TearDown() override {
    FreeVariables();
    FreeLanguageTexts();
    ClearDesignModel();
  }
  // Only name, id and type vary; the searches do not depend on the tube's size or section values.
  static std::unique_ptr<TPileClass> Pile(const std::string& name, double id, int32_t type) {
    return TPileClass::CreateParam(name, id, type, 0, 3, 610, 12, 0, 0, 0, 0, 0, TTerasRec{});
  }
  static std::unique_ptr<TTerasMaterClass> Steel(const std::string& name, double id) {
    TTerasRec r;
    r.TerLujTxt = name;
    r.FileId = id;
    r.AMRaja = 355;
    return TTerasMaterClass::CreateParam(r);
  }
};

TEST_F(ProductListsTest, PilesAreFoundInTheStandardCopyFirst) {
  VyPileLists[1] = std::make_unique<TPileList>(4, "", "", false);
  VyPileLists[2] = std::make_unique<TPileList>(4, "", "", true);
  VyPileLists[1]->Lista().Add("VY 610 x 12", Pile("VY 610 x 12", 44001, 4));
  VyPileLists[2]->Lista().Add("VY 610 x 12", Pile("VY 610 x 12 (C)", 44001, 4));
  VyPileLists[2]->Lista().Add("Oma", Pile("Oma", 44002, 4));
  // The flag is set to the opposite of the expected answer before a call, so a function that left
  // it untouched would fail.
  bool fromUser = true;
  EXPECT_EQ(FindPileByProdId(4, fromUser, 44001), VyPileLists[1]->PileObjAt(0));
  EXPECT_FALSE(fromUser);
  EXPECT_EQ(FindPileByProdId(4, fromUser, 44002), VyPileLists[2]->PileObjAt(1));
  EXPECT_TRUE(fromUser);
  fromUser = false;
  EXPECT_EQ(FindPileByProdId(4, fromUser, 44003), nullptr);
  // The flag is also true when nothing was found, so it says something about the origin only
  // together with a non-null result.
  EXPECT_TRUE(fromUser);
  fromUser = false;
  EXPECT_EQ(FindPileByProdId(0, fromUser, 44001), nullptr);
  EXPECT_TRUE(fromUser);
  fromUser = false;
  EXPECT_EQ(FindPileByProdId(3, fromUser, 44001), nullptr);  // no VX lists at all
  EXPECT_TRUE(fromUser);
}

TEST_F(ProductListsTest, SheetPilesAreFoundByMaker) {
  // The first index is the maker, the second the copy. With just the user slot filled, the search
  // has to pass over an empty standard slot.
  SheetPileLists[2][2] = std::make_unique<TSheetPileList>(2, "", "", true);
  TSheetPileRec r;
  r.PileName = "AZ 18";
  r.FileId = 44005;
  SheetPileLists[2][2]->Lista().Add("AZ 18", std::make_unique<TSheetPileClass>(r));
  bool fromUser = false;
  TSheetPileClass* found = FindSheetPileByProdId(2, fromUser, 44005);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->PileRec().PileName, "AZ 18");
  EXPECT_TRUE(fromUser);
  fromUser = false;
  EXPECT_EQ(FindSheetPileByProdId(7, fromUser, 44005), nullptr);
  EXPECT_TRUE(fromUser);
  EXPECT_EQ(FindSheetPileByProdId(1, fromUser, 44005), nullptr);
}

TEST_F(ProductListsTest, CustomValuesAreSearchedInTheUserCopyFirst) {
  TTerasLista standard("", "", false);
  TTerasLista user("", "", true);
  standard.Lista().Add("S355J2H", Steel("S355J2H", 44010));
  standard.Lista().Add("S420MH", Steel("S420MH", 44011));
  user.Lista().Add("Custom", Steel("Custom", -1));
  user.Lista().Add("S355J2H", Steel("S355J2H", 44010));  // accepted and standard both
  user.Lista().Add("Oma", Steel("Oma", 44012));
  bool custom = true;
  // Id 44010 is in both copies and the user copy is asked first, so it counts as custom; for piles
  // the standard copy would win.
  EXPECT_TRUE(IsCustomTerasValue(&standard, &user, custom, 44010));
  EXPECT_TRUE(custom);
  EXPECT_FALSE(IsCustomTerasValue(&standard, &user, custom, 44011));
  EXPECT_FALSE(custom);
  EXPECT_TRUE(IsCustomTerasValue(&standard, &user, custom, 44012));
  EXPECT_TRUE(custom);
  // For an id in neither list the return value is true but the flag is false. The two agree when
  // the id is found, so a caller that needs to know whether the value exists must look at both.
  EXPECT_TRUE(IsCustomTerasValue(&standard, &user, custom, 44099));  // unknown to both
  EXPECT_FALSE(custom);
  custom = true;
  // Without a standard list both answers are false, although the user list holds the id.
  EXPECT_FALSE(IsCustomTerasValue(nullptr, &user, custom, 44012));
  EXPECT_FALSE(custom);

  THarTerKokoLista sizes("", "", false);
  THarTerKokoLista userSizes("", "", true);
  THarTerRec d20;
  d20.FileId = 44020;
  sizes.Lista().Add("Ø20", std::make_unique<THarTerKokoClass>(d20));
  d20.FileId = 44021;
  userSizes.Lista().Add("Ø21", std::make_unique<THarTerKokoClass>(d20));
  EXPECT_FALSE(IsCustomBarSizeValue(&sizes, &userSizes, custom, 44020));
  EXPECT_FALSE(custom);
  EXPECT_TRUE(IsCustomBarSizeValue(&sizes, &userSizes, custom, 44021));
  EXPECT_TRUE(custom);

  TPileConcreteLista concretes("", "", false);
  TPileConcreteLista userConcretes("", "", true);
  TBetoniRec c;
  c.FileId = 44030;
  concretes.Lista().Add("C30/37", std::make_unique<TBetoniMaterClass>(c));
  EXPECT_FALSE(IsCustomConcreteValue(&concretes, &userConcretes, custom, 44030));
  EXPECT_TRUE(IsCustomConcreteValue(&concretes, &userConcretes, custom, 44031));
  EXPECT_FALSE(custom);
}

TEST_F(ProductListsTest, NameListsJoinTheStandardItemsAndTheAcceptedCustomValues) {
  PileSteelLists[1] = std::make_unique<TTerasLista>("", "", false);
  PileSteelLists[4] = std::make_unique<TTerasLista>("", "", true);
  PileSteelLists[1]->Lista().Add("S355J2H", Steel("S355J2H", 44010));
  PileSteelLists[4]->Lista().Add("Custom", Steel("Custom", -1));
  PileSteelLists[4]->Lista().Add("Oma", Steel("Oma", 44012));
  // The user copy is in slot 4 here. Its Custom item has the id -1 and is left out, so one
  // standard and one user entry remain. The items point to objects owned by the source lists.
  TItemList& names = GetPileSteelNameList();
  ASSERT_EQ(names.Count(), 2);
  EXPECT_EQ(names.Strings(0), "S355J2H");
  EXPECT_EQ(names.Objects(0), PileSteelLists[1]->TerasObj(0));
  EXPECT_EQ(names.Strings(1), "Oma");
  EXPECT_EQ(&GetPileSteelNameList(), &names);  // refilled, not duplicated
  EXPECT_EQ(names.Count(), 2);

  // The sheet-pile steels take every user entry, the placeholder too.
  SheetPileSteelLists[1] = std::make_unique<TTerasLista>("", "", false);
  SheetPileSteelLists[2] = std::make_unique<TTerasLista>("", "", true);
  SheetPileSteelLists[2]->Lista().Add("Custom", Steel("Custom", -1));
  EXPECT_EQ(GetSheetPileSteelNameList().Count(), 1);
  EXPECT_EQ(GetBarSteelNameList().Count(), 0);  // lists that do not exist add nothing

  const TTextList& tubes = GetTubeSteelGradeNames();
  EXPECT_EQ(tubes, (TTextList{"S355J2H", "S440J2H", "S550J2H"}));
  EXPECT_EQ(&GetTubeSteelGradeNames(), &tubes);
}

TEST_F(ProductListsTest, LogoPicturesComeAndGoWithTheLists) {
  int created = 0, freed = 0;
  SetLogoPictureHooks({[&] { ++created; }, [&] { ++freed; }});
  TCreateVariablesResultData result;
  CreateVariables(result);
  EXPECT_EQ(created, 1);
  FreeVariables();
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(VyPileLists[1], nullptr);
  // The hooks refer to local variables of this test, and TearDown calls FreeVariables again after
  // they are gone, so they must be removed here.
  SetLogoPictureHooks({});
}

}  // namespace
}  // namespace korvalinjari
