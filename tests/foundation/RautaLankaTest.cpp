#include "RautaLanka.h"

#include <gtest/gtest.h>

#include "KaytMuut.h"
#include "PonttiEditDlgTexts.h"
#include "ScriptedMessages.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

std::vector<Double2Point> Points(const TRautalankaMalli& m) {
  std::vector<Double2Point> p;
  for (int32_t i = 1; i <= m.NodeCount(); ++i)
    p.push_back(m.KlNodeXY(i));
  return p;
}

void ExpectPoints(const TRautalankaMalli& m, const std::vector<Double2Point>& expected) {
  const auto got = Points(m);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].Xk, expected[i].Xk, 1e-12) << i;
    EXPECT_NEAR(got[i].Yk, expected[i].Yk, 1e-12) << i;
  }
}

TEST(RautaLanka, CornersTheirCodesAndTheirPlaces) {
  TKeskiLinjaPisteet list("a name longer than thirty characters in all");
  EXPECT_EQ(list.LevyTxt(), "a name longer than thirty char");
  list.AddCorner(3, 1.0, 2.0);
  list.AddCorner(TTallennusPiste{{5, 6}, 4});
  TKeskiLinjaPiste whole = MakeKeskiLinjaPiste(1, {7, 8});
  whole.NCode[3] = 9;
  list.AddCorner(whole);
  EXPECT_EQ(list.GetNodeCode(1, 1), 3);
  EXPECT_EQ(list.GetNodeCode(1, 2), 3);
  EXPECT_EQ(list.GetNodeCode(1, 3), 0);
  EXPECT_EQ(list.GetNodeCode(3, 3), 9);
  EXPECT_THROW(list.GetNodeCode(1, 4), ERangeError);
  EXPECT_THROW(list.GetNodeCode(1, 0), ERangeError);
  EXPECT_THROW(list.GetNode(4), ERangeError);
  EXPECT_EQ(list.GetTNode(2), (TTallennusPiste{{5, 6}, 4}));
  list.SetTNode(3, TTallennusPiste{{0, 0}, 2});
  EXPECT_EQ(list.GetNodeCode(3, 2), 2);
  EXPECT_EQ(list.GetNodeCode(3, 3), 0);
  // After corner 1; 0 and a number outside the corners put it at the front.
  list.InsertCorner(1, 0, 10.0, 10.0);
  list.InsertCorner(0, 0, 20.0, 20.0);
  list.InsertCorner(99, 0, 30.0, 30.0);
  EXPECT_EQ(list.GetNodeXY(1).Xk, 30);
  EXPECT_EQ(list.GetNodeXY(2).Xk, 20);
  EXPECT_EQ(list.GetNodeXY(4).Xk, 10);
  list.DeleteCorner(0);
  list.DeleteCorner(7);
  EXPECT_EQ(list.NodeCount(), 6);
  list.DeleteCorner(1);
  EXPECT_EQ(list.NodeCount(), 5);
  list.Clear();
  EXPECT_EQ(list.NodeCount(), 0);
  EXPECT_EQ(list.LevyTxt(), "");
}

TEST(RautaLanka, ExtremesOfAnEmptyAndOfAFilledModel) {
  TRautalankaMalli m;
  m.EtsiAariarvot();
  EXPECT_EQ(m.MinX(), 0);
  EXPECT_EQ(m.MksX(), 10);
  EXPECT_EQ(m.MinY(), 0);
  EXPECT_EQ(m.MksY(), 10);
  m.AddCorner(0, -3.0, 4.0);
  m.AddCorner(0, 5.0, -1.0);
  m.EtsiAariarvot();
  EXPECT_EQ(m.MinX(), -3);
  EXPECT_EQ(m.MksX(), 5);
  EXPECT_EQ(m.MinY(), -1);
  EXPECT_EQ(m.MksY(), 4);
}

TEST(RautaLanka, TheCheckRemovesCornersOnAStraightRunAndSaysSoOnce) {
  test::TScriptedMessages messages;
  TRautalankaMalli m;
  m.AddCorner(0, 0.0, 0.0);
  m.AddCorner(0, 5.0, 0.0005);
  m.AddCorner(0, 10.0, 0.0);
  EXPECT_EQ(m.TarkastaMalli(), 1);
  EXPECT_EQ(m.ErrorCode(), 1);
  ExpectPoints(m, {{0, 0}, {10, 0}});
  ASSERT_EQ(messages.Count(), 1u);
  EXPECT_EQ(messages.Last().Text, "Vektorilla olevat välipisteet poistetaan");
  EXPECT_EQ(messages.Last().DlgType, mtInformation);

  // A repeated corner is not strictly between its neighbours.
  TRautalankaMalli r;
  r.AddCorner(0, 0.0, 0.0);
  r.AddCorner(0, 5.0, 0.0);
  r.AddCorner(0, 5.0, 0.0);
  EXPECT_EQ(r.TarkastaMalli(), 0);
  EXPECT_EQ(r.NodeCount(), 3);

  // Several on one run go one after another; a corner code outside 0 to 5 stays.
  TRautalankaMalli s;
  for (double x : {0.0, 1.0, 2.0, 3.0})
    s.AddCorner(0, x, 0.0);
  s.SetKlNodeCode(3, 2, 6);
  EXPECT_EQ(s.TarkastaMalli(), 1);
  ExpectPoints(s, {{0, 0}, {2, 0}, {3, 0}});
  EXPECT_EQ(messages.Count(), 2u);

  // Without the removal nothing is checked.
  TRautalankaMalli off;
  off.SetPoistaValiPisteet(false);
  off.AddCorner(0, 0.0, 0.0);
  off.AddCorner(0, 1.0, 0.0);
  off.AddCorner(0, 2.0, 0.0);
  EXPECT_EQ(off.TarkastaMalli(), 0);
  EXPECT_TRUE(off.KeskiLinjatSamanSuuntaisia(1, 2));
  off.SetPoistaValiPisteet(true);
  EXPECT_FALSE(off.KeskiLinjatSamanSuuntaisia(1, 2));
}

// The message is the sheet-pile editor's text of the interface texts in force: in the English
// interface the language file's text, not the Finnish one.
TEST(RautaLanka, TheMessageSpeaksTheInterfaceLanguage) {
  SetDefaultTexts();
  const TTextList finnish = *UIStrings;
  const auto at = static_cast<std::size_t>(SheetPileEditorTextBase + PointsOnRunRemovedText);
  EXPECT_EQ(finnish.at(at), "Vektorilla olevat välipisteet poistetaan");
  (*UIStrings)[at] = "Corner points on a straight line are removed";
  test::TScriptedMessages messages;
  TRautalankaMalli m;
  m.AddCorner(0, 0.0, 0.0);
  m.AddCorner(0, 5.0, 0.0);
  m.AddCorner(0, 10.0, 0.0);
  EXPECT_EQ(m.TarkastaMalli(), 1);
  *UIStrings = finnish;
  ASSERT_EQ(messages.Count(), 1u);
  EXPECT_EQ(messages.Last().Text, "Corner points on a straight line are removed");
}

TEST(RautaLanka, MirrorRotateMoveAndRepeat) {
  TRautalankaMalli m;
  for (double x : {0.0, 1.0, 2.0})
    m.AddCorner(0, x, 0.0);
  m.PeilaaYaksViivaMalli(true);
  ExpectPoints(m, {{-2, 0}, {-1, 0}, {0, 0}});
  m.PeilaaXaksViivaMalli();
  m.SiirraMalli(1, 2);
  ExpectPoints(m, {{-1, 2}, {0, 2}, {1, 2}});
  EXPECT_EQ(m.MinX(), -1);

  TRautalankaMalli r;
  r.AddCorner(0, 0.0, 0.0);
  r.AddCorner(0, 1.0, 0.0);
  r.KierraViivaMalli(90);
  EXPECT_NEAR(r.MinX(), 0, 1e-12);
  EXPECT_NEAR(r.MinY(), 0, 1e-12);
  EXPECT_NEAR(r.KlNodeXY(2).Yk, 1, 1e-12);

  TRautalankaMalli w;
  w.AddCorner(0, 0.0, 0.0);
  w.AddCorner(1, 1.0, 1.0);
  w.AddCorner(5, 2.0, 0.0);
  w.MonistaPisteet(2);
  ExpectPoints(w, {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}, {6, 0}});
  EXPECT_EQ(w.KlNodeCode(4, 1), 1);  // the codes go with the copies
  EXPECT_EQ(w.KlNodeCode(7, 1), 5);
  w.MonistaPisteet(0);
  EXPECT_EQ(w.NodeCount(), 7);

  const TSuora line = w.GetKlSuora(1);
  EXPECT_NEAR(line.Ask * 0 + line.Bsk * 0 + line.Csk, 0, 1e-12);
  EXPECT_NEAR(line.Ask * 1 + line.Bsk * 1 + line.Csk, 0, 1e-12);
  EXPECT_EQ(w.KlPiste(1).Xk, 0.5);
}

TEST(RautaLanka, PlatePartSearch) {
  TKeskiLinjaPisteet list;
  for (int32_t code : {0, 2, 3, 1})
    list.AddCorner(code, Double2Point{});
  // From the last corner forwards the search starts at corner 1.
  EXPECT_EQ(list.HaeSeuraavaLevyOsa(4, 1), (TPlateBgEdNodes{1, 4}));
  EXPECT_EQ(list.HaeSeuraavaLevyOsa(2, 1), (TPlateBgEdNodes{2, 4}));
  // Backwards the result still runs upwards.
  EXPECT_EQ(list.HaeSeuraavaLevyOsa(4, -1), (TPlateBgEdNodes{1, 4}));
  // From corner 1 backwards the search starts at the last corner.
  EXPECT_EQ(list.HaeSeuraavaLevyOsa(1, -1), (TPlateBgEdNodes{1, 4}));
  // No ending corner before the end: no end (0).
  list.SetNodeCode(4, 2, 3);
  EXPECT_EQ(list.HaeSeuraavaLevyOsa(2, 1), (TPlateBgEdNodes{2, 0}));
}

TEST(RautaLanka, TheModelUsesAGivenListOrItsOwn) {
  TKeskiLinjaPisteet given("given");
  given.AddCorner(0, 1.0, 1.0);
  {
    TRautalankaMalli m(&given);
    m.AddCorner(0, 2.0, 2.0);
    EXPECT_EQ(given.NodeCount(), 2);
    TRautalankaMalli copy;
    copy.SetKlPisteLista(given);
    copy.ChangeCornerXY(1, 4, 9, 9);
    EXPECT_EQ(given.GetNodeXY(1).Xk, 1);  // the copy is its own
    EXPECT_EQ(copy.KlNodeCode(1, 2), 4);
    copy.AlustaNurkkaKoodit();
    copy.ClearModel();
    EXPECT_EQ(copy.NodeCount(), 0);
  }
  EXPECT_EQ(given.NodeCount(), 2);  // the model did not free what it did not create
}

TEST(RautaLanka, MovingARunOfPlates) {
  TRautalankaMalli m;
  for (double x : {0.0, 1.0, 2.0, 3.0, 10.0})
    m.AddCorner(0, x, 0.0);
  // Plates 2..3 (corners 2 to 4) move to start at corner 5.
  m.SirraLevyOsat(2, 3, 5);
  ExpectPoints(m, {{0, 0}, {10, 0}, {11, 0}, {12, 0}});
  // A start inside the run changes nothing.
  m.SirraLevyOsat(1, 2, 2);
  EXPECT_EQ(m.NodeCount(), 4);
}

TEST(RautaLanka, PictureExtentsHoldEveryCorner) {
  // The worked example: corners over x 0 to 500 and y 0 to 200.
  TProfileViewExtents e = ProfileViewExtents(0, 500, 0, 200);
  EXPECT_EQ(e.MinX, 0);
  EXPECT_DOUBLE_EQ(e.MaxX, 525);
  EXPECT_EQ(e.MinY, 0);
  EXPECT_DOUBLE_EQ(e.MaxY, 210);
  // Negative extremes stay inside (1.05 times a negative maximum would cut them off).
  e = ProfileViewExtents(-300, -100, -50, -20);
  EXPECT_LE(e.MinX, -300);
  EXPECT_GE(e.MaxX, -100);
  EXPECT_GE(e.MaxY, -20);
  // A straight outline along x has no height; a single corner neither width nor height.
  e = ProfileViewExtents(0, 100, 5, 5);
  EXPECT_GT(e.MaxY, e.MinY);
  e = ProfileViewExtents(0, 0, 0, 0);
  EXPECT_GT(e.MaxX, e.MinX);
  EXPECT_GT(e.MaxY, e.MinY);
}

}  // namespace
}  // namespace korvalinjari
