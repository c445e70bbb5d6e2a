#include "FrTulval.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../calculation/VivuzCalcDesignFixture.h"
#include "../calculation/VivuzCalcTrialWall.h"
#include "FrPrintFrameTexts.h"
#include "KaytMuutUi.h"
#include "NumberText.h"
#include "PrintPre.h"
#include "Printer.h"
#include "ProductListsUi.h"
#include "ReportRules.h"
#include "ResultLists.h"
#include "ScriptedMessages.h"
#include "UPrint.h"
#include "VivuzDraw.h"
#include "VivuzText.h"
#include "ui_FrPrintFrame.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;

std::string Artifact(const std::string& name) {
  fs::create_directories(KORV_ARTIFACTS_DIR);
  return std::string(KORV_ARTIFACTS_DIR) + "/" + name;
}

// The output of a command; the test fails when the command does.
std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << command;
    return out;
  }
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    out.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0) << command;
  return out;
}

// The text of a PDF page by page as pdftotext lays it out, without the turned watermark, every
// run of blanks as one blank.
std::vector<std::string> PdfPages(const std::string& pdf) {
  std::string text;
  for (const char c : Shell("pdftotext -layout -nodiag '" + pdf + "' -"))
    if (c != ' ' || text.empty() || text.back() != ' ') text += c;
  std::vector<std::string> pages;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t ff = text.find('\f', from);
    if (ff == std::string::npos) break;
    pages.push_back(text.substr(from, ff - from));
    from = ff + 1;
  }
  return pages;
}

int PdfPageCount(const std::string& pdf) {
  const std::string info = Shell("pdfinfo '" + pdf + "'");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The application's default locale for one test.
class TLocaleScope {
 public:
  explicit TLocaleScope(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
  ~TLocaleScope() { QLocale::setDefault(FSaved); }
  TLocaleScope(const TLocaleScope&) = delete;
  TLocaleScope& operator=(const TLocaleScope&) = delete;

 private:
  QLocale FSaved;
};

// The input frame as the report meets it: an accurate calculation of the design in memory.
class TFakeCalculationFrame : public TCalculationFrame {
 public:
  void StartAccurateCalculation() override {
    ++Runs;
    if (!Computes) return;
    DesignModel.AccurateRun = true;
    CalcWholeWallCapacity(test::ReferenceInsideCorrosion);
    DesignModel.AccurateRun = false;
  }
  int Runs = 0;
  bool Computes = true;
};

// A text drawn on a page of the test device.
struct TPlacedText {
  std::size_t Page = 0;
  TPoint At;
  const TCanvasOp* Op = nullptr;
};

class FrTulvalTest : public test::TDesignFixture {
 protected:
  static void SetUpTestSuite() {
    TDesignFixture::SetUpTestSuite();
    CreateLogoBitmaps();
  }
  static void TearDownTestSuite() {
    FreeLogoBitmaps();
    TDesignFixture::TearDownTestSuite();
  }
  void SetUp() override {
    TDesignFixture::SetUp();
    FSavedLanq = {InterfaceLanq, PrinterLanq};
    SetReportLanguage(LanqFinnish);
    MyPrinter.SetContinousNumbering(false);
    MyPrinter.SetPageNo(0);
    MyPrinter.SetPrnMargins({5, 10, 20, 10});
    Printer().SelectTestDevice();
    Frame = std::make_unique<TTulValFrame>();
    Frame->RegisterCalculatationFrame(&Calculation);
    Frame->SetFormStrings(PrintFrameTextsStart, UIStrings.get());
  }
  void TearDown() override {
    Frame.reset();
    MyPrinter.PrnAbortDoc();
    MyPrinter.SetPrnMargins({5, 10, 20, 10});
    Printer().SelectTestDevice();
    InterfaceLanq = FSavedLanq[0];
    SetReportLanguage(FSavedLanq[1]);
    for (int family = 1; family <= 3; ++family)
      for (int level = 1; level <= 2; ++level)
        for (int face = 1; face <= 2; ++face)
          ClearInteractionCurve(family, level, face);
    TDesignFixture::TearDown();
  }

  // The report's language: its texts and the printer's header words.
  static void SetReportLanguage(TLanguageFlag lanq) {
    PrinterLanq = lanq;
    LoadPrintTexts();
    MyPrinter.SetPrintStrings(PrinterTextBase, PrintStrings.get());
  }
  static const std::string& P(int32_t n) { return PrintStrings->at(static_cast<std::size_t>(n)); }

  // A reference design with its accurate results and the loads checked as the main window
  // checks them.
  template <typename F>
  void Compute(const std::string& name, F change) {
    test::LoadReferenceDesign(Design(name));
    TDesignModel& m = DesignModel;
    SetBetoniLujuusRec(m.DesignCode, m.ConcreteRec, 1,
                       GetMaterialPartialFactor(MaterialKindConcrete), 28.0, 1,
                       m.FillConcreteValues);
    m.LevelLoads[1] = {300, 2000, 800, true, true};
    m.LevelLoads[2] = {250, 1500, 200, true, true};
    change(m);
    ASSERT_EQ(Run(true), 0);
    ASSERT_TRUE(m.ResultsCurrent);
    CheckDesignLoads();
  }
  void Compute(const std::string& name) {
    Compute(name, [](TDesignModel&) {});
  }
  // The print page shown for the design, with every section the design allows chosen.
  void ChooseAll() {
    Frame->TarkistaTulostusOptiot();
    for (QCheckBox* box : Boxes())
      box->setChecked(box->isEnabled());
  }
  std::vector<QCheckBox*> Boxes() const {
    return {Frame->SectionChkBox, Frame->CalcValuesChkBox, Frame->MNCurveChkBox,
            Frame->MVCurveChkBox, Frame->NVCurveChkBox, Frame->MNVCurveChkBox};
  }

  // The report on the test device.
  void Report() {
    Printer().SelectTestDevice();
    Frame->SuoritaTulostus();
  }
  std::size_t Pages() const { return Printer().TestPages().size(); }
  // Every text of the report, page by page, in the order drawn.
  std::vector<TPlacedText> Texts() const {
    std::vector<TPlacedText> texts;
    for (std::size_t i = 0; i < Pages(); ++i)
      for (const TCanvasOp* op : Printer().TestPages()[i]->OpsOf(TCanvasOpKind::Text))
        texts.push_back({i, op->Points[0], op});
    return texts;
  }
  std::vector<TPlacedText> Find(const std::string& text) const {
    std::vector<TPlacedText> found;
    for (const TPlacedText& t : Texts())
      if (t.Op->Text == text) found.push_back(t);
    return found;
  }
  bool Printed(const std::string& text) const { return !Find(text).empty(); }
  TPlacedText One(const std::string& text) const {
    const std::vector<TPlacedText> found = Find(text);
    EXPECT_EQ(found.size(), 1u) << text;
    return found.empty() ? TPlacedText{} : found.front();
  }

  // The report into a PDF file: its pages as pdftotext gives them.
  std::vector<std::string> ReportToPdf(const std::string& pdf) {
    fs::remove(pdf);
    Printer().SelectPdf(pdf);
    Frame->SuoritaTulostus();
    EXPECT_TRUE(Frame->LastRunSucceeded());
    EXPECT_TRUE(fs::exists(pdf)) << pdf;
    return PdfPages(pdf);
  }
  // The same report into a preview store: its page count.
  int32_t ReportToPreview() {
    TPrintOut store;
    MyPrinter.SetPrintPreviewer(&store);
    MyPrinter.SetPrintPreview(true);
    Frame->SuoritaTulostus();
    MyPrinter.SetPrintPreviewer(nullptr);
    return store.PageCount();
  }

  test::TScriptedMessages Messages;
  TFakeCalculationFrame Calculation;
  std::unique_ptr<TTulValFrame> Frame;

 private:
  std::array<TLanguageFlag, 2> FSavedLanq{};
};

// ---- The whole report -------------------------------------------------------------------------

struct TLanguageCase {
  TLanguageFlag Lanq;
  const char* Locale;
  const char* Stem;
  const char* PileSizes;  // the pile sizes in the locale
  const char* PageWord;
};

TEST_F(FrTulvalTest, AFullReportToPdfInFinnishAndInEnglish) {
  const TLanguageCase cases[] = {
      {LanqFinnish, "fi_FI", "report_fi", "914,0/14,20 914,0/12,50", "Sivu"},
      {LanqEnglish, "en_GB", "report_en", "914.0/14.20 914.0/12.50", "Page"},
  };
  for (const TLanguageCase& c : cases) {
    SCOPED_TRACE(c.Stem);
    TLocaleScope locale(c.Locale);
    SetReportLanguage(c.Lanq);
    Compute("Type1Bars", [](TDesignModel& m) { m.TargetDate = EncodeDate(2024, 3, 7); });
    ChooseAll();
    const std::string pdf = Artifact(std::string(c.Stem) + ".pdf");
    const std::vector<std::string> pages = ReportToPdf(pdf);
    // General data, the section, the resistances on page 1; the intermediate values on page 2;
    // the graphs two to a page.
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(PdfPageCount(pdf), 4);
    for (std::size_t i = 0; i < pages.size(); ++i)
      EXPECT_TRUE(Contains(pages[i], std::string(c.PageWord) + " " + std::to_string(i + 1) + "\n"))
          << i;
    const std::string& p1 = pages[0];
    EXPECT_TRUE(Contains(p1, P(12) + ": " + DateToStr(DesignModel.TargetDate))) << p1;
    // The partial factors with a point whatever the locale.
    for (const auto& [text, value] : {std::pair{27, "1.00"}, {104, "1.10"}, {28, "1.15"}, {29, "1.50"}})
      EXPECT_TRUE(Contains(p1, P(text) + ": " + value)) << P(text);
    EXPECT_TRUE(Contains(p1, P(50) + ": " + c.PileSizes)) << p1;
    // The resistances: the moments of both faces, the larger axial force, the shear of each
    // level, without decimals.
    const auto n = [](double v) { return FloatToFixedText(0, v); };
    EXPECT_TRUE(Contains(p1, "MRd = " + n(WallMRd(1, 1)) + " - " + n(WallMRd(1, 2)) + " / " +
                                 n(WallMRd(1, 3)) + " - " + n(WallMRd(1, 4)) + " kNm/m"))
        << p1;
    EXPECT_TRUE(Contains(p1, "NRd = " + n(std::max(WallNRd(1, 1), WallNRd(1, 2))) + " / " +
                                 n(std::max(WallNRd(1, 3), WallNRd(1, 4))) + " kN/m"));
    EXPECT_TRUE(Contains(p1, "VRd = " + n(GetLevelShearCapacity(1, 3)) + " / " +
                                 n(GetLevelShearCapacity(2, 3)) + " kN/m"));
    // The CO2 figures of both levels, A1-A3 less D, to one decimal.
    for (int level = 1; level <= 2; ++level) {
      OneBased<double, 0, 2> co2;
      CalcLevelCO2(level, co2);
      EXPECT_NEAR(co2[0] - co2[1], co2[2], 0.05);
      const auto kg = [](double v) { return FloatToFixedText(1, v) + " kg CO2/m"; };
      EXPECT_TRUE(Contains(pages[1], P(level == 1 ? 125 : 126) + ": " + kg(co2[0]) + " - " +
                                         kg(co2[1]) + " = " + kg(co2[2])))
          << pages[1];
    }
    // The axes scale each on its own (2225): axial forces above ten thousand kN/m in MN/m,
    // moments and shear forces in kNm/m and kN/m.
    EXPECT_TRUE(Contains(pages[2], "NRd [MN/m]")) << pages[2];
    EXPECT_TRUE(Contains(pages[2], "MRd [kNm/m]"));
    EXPECT_TRUE(Contains(pages[2], "VRd [kN/m]"));
    // No symbol runs into its number, not even a stiffness of seven digits (pdftotext would
    // read them as one word).
    ASSERT_GE(DesignModel.CompositeEI[1][1], 1e6);
    for (const std::string& page : pages)
      for (std::size_t at = page.find('='); at != std::string::npos; at = page.find('=', at + 1))
        EXPECT_FALSE(at + 1 < page.size() && (std::isdigit(static_cast<unsigned char>(page[at + 1])) ||
                                              page[at + 1] == '-'))
            << page.substr(at > 20 ? at - 20 : 0, 40);
    // The preview has the same pages.
    EXPECT_EQ(ReportToPreview(), 4);
    // Every page as a picture, A4 at 100 dpi.
    int pictures = 0;
    for (int i = 1; i <= 4; ++i) {
      Shell("pdftoppm -r 100 -f " + std::to_string(i) + " -l " + std::to_string(i) +
            " -png -singlefile '" + pdf + "' '" + Artifact(std::string(c.Stem) + "_page" +
            std::to_string(i)) + "'");
      const QImage page(QString::fromStdString(
          Artifact(std::string(c.Stem) + "_page" + std::to_string(i) + ".png")));
      EXPECT_EQ(page.size(), QSize(827, 1170)) << i;  // A4 at 100 dpi
      pictures += page.isNull() ? 0 : 1;
    }
    EXPECT_EQ(pictures, 4);
  }
  EXPECT_EQ(Messages.Count(), 0u);
}

// The trial wall's report, as the engineer prints it: the lower level's moment resistances of
// its elastic design and its plastic shear resistance (the buckling check is off), the
// effective diameters D - 2c of both levels that the results page shows, and on the M-N-V
// page the moment resistance at the axial force under a shear force of 300 kN/m.
TEST_F(FrTulvalTest, TheTrialWallPrintsItsResistancesAndEffectiveDiameters) {
  TLocaleScope locale("en_GB");
  SetReportLanguage(LanqEnglish);
  test::LoadTrialWall();
  TDesignModel& m = DesignModel;
  m.LevelLoads[1] = {0, 1, 1, false, false};
  m.LevelLoads[2] = {300, 1, 300, true, true};
  ASSERT_EQ(Run(true), 0);
  ASSERT_EQ(m.TubeClass[2][1], 4);
  CheckDesignLoads();
  ChooseAll();
  ASSERT_TRUE(Frame->MNVCurveChkBox->isChecked());
  const std::vector<std::string> pages = ReportToPdf(Artifact("report_trial_wall.pdf"));
  ASSERT_GE(pages.size(), 3u);
  std::string all;
  for (const std::string& page : pages)
    all += page;
  const auto n = [](double v) { return FloatToFixedText(0, v); };
  EXPECT_TRUE(Contains(pages[0], "MRd = " + n(WallMRd(1, 1)) + " - " + n(WallMRd(1, 2)) +
                                     " / 359 - -445 kNm/m"))
      << pages[0];
  EXPECT_TRUE(Contains(pages[0], "VRd = " + n(GetLevelShearCapacity(1, FillNone)) + " / 1188 kN/m"))
      << pages[0];
  for (const char* diameters : {"401.4 / 404.0 mm", "400.4 / 404.8 mm"})
    EXPECT_TRUE(Contains(all, diameters)) << diameters << "\n" << all;
  EXPECT_TRUE(Contains(all, "N: 1, M: 359")) << all;
  EXPECT_EQ(Messages.Count(), 0u);
}

// ---- The sections by wall and fill ------------------------------------------------------------

struct TWallFillCase {
  const char* Design;
  int32_t Wall, Lock, Fill;
};

TEST_F(FrTulvalTest, EachWallAndFillPrintsItsOwnBlocks) {
  const TWallFillCase cases[] = {
      {"Type1Empty", 1, 1, 0},    {"Type1Bars", 1, 2, 3}, {"Type1BarsTube", 1, 1, 4},
      {"Type2Empty", 2, 3, 0},    {"Type1Bars", 2, 3, 3}, {"Type1BarsTube", 2, 3, 4},
      {"Type3Empty", 3, 1, 0},    {"Type1Bars", 3, 2, 3}, {"Type1BarsTube", 3, 1, 4},
  };
  for (const TWallFillCase& c : cases) {
    SCOPED_TRACE(std::string(c.Design) + " as wall " + std::to_string(c.Wall));
    Compute(c.Design, [&c](TDesignModel& m) {
      m.WallType = c.Wall;
      m.LockType = c.Lock;
    });
    ASSERT_EQ(DesignModel.FillType, c.Fill);
    ChooseAll();
    const bool zigZag = c.Wall == 3;
    // Wall type 3 leaves only the N-M graph; the others allow all four (2160, 2161).
    for (QCheckBox* box : {Frame->MVCurveChkBox, Frame->NVCurveChkBox, Frame->MNVCurveChkBox}) {
      EXPECT_EQ(box->isEnabled(), !zigZag) << box->objectName().toStdString();
      EXPECT_EQ(box->isChecked(), !zigZag) << box->objectName().toStdString();
    }
    Report();
    ASSERT_TRUE(Frame->LastRunSucceeded());
    EXPECT_EQ(Printed(P(68)), c.Wall != 2) << "sheet piles";
    EXPECT_EQ(Printed("- " + P(71) + ":"), zigZag) << "sheet angle";
    EXPECT_EQ(Printed(P(60)), c.Fill != 0) << "fill";
    EXPECT_EQ(Printed(FormatMessageText(P(95), {"1"})), c.Fill != 0) << "composite";
    EXPECT_EQ(Printed(P(52)), c.Fill == 4) << "inner tube";
    if (c.Fill == 4) {
      EXPECT_TRUE(Printed("- " + P(54) + ":")) << "the tube's steel grade";
    }
    // The bars stand beside the fill, from its first line (2162).
    EXPECT_EQ(Printed(P(64)), c.Fill == 3) << "bars";
    if (c.Fill == 3) {
      // The bars by count, bundle and size, the size without the area its list name carries.
      const std::string& size = DesignModel.BarSizeRec.TerKokoTxt;
      EXPECT_TRUE(Printed(std::to_string(DesignModel.BarCount) + "*1*" + size.substr(0, size.find(' '))))
          << size;
      const TPlacedText fill = One(P(60)), bars = One(P(64));
      EXPECT_EQ(bars.Page, fill.Page);
      EXPECT_EQ(bars.At.Y, fill.At.Y);
      EXPECT_GT(bars.At.X, fill.At.X);
    }
    // A zig-zag wall's values of both tubes under their column heading.
    EXPECT_EQ(Printed(P(30) + " 1"), zigZag) << "tube heading";
    EXPECT_EQ(Printed("- " + P(78) + ":"), zigZag) << "one section class";
    EXPECT_EQ(Printed("- " + P(123)), !zigZag) << "the classes of both faces";
    // The design yield strength of the tube is named so (not as the concrete's strength).
    // (the bars' design strength has the same text in Finnish)
    EXPECT_EQ(Find("- " + P(85) + ":").size(), c.Fill == 3 ? 3u : 2u);
    EXPECT_EQ(Printed("- " + P(91) + ":"), c.Fill != 0);
    // The design principle of each level from its class.
    const std::string rule1 =
        P(118) + " = " + std::to_string(DesignPrincipleRule(DesignModel.TubeClass[1][1]));
    EXPECT_TRUE(Printed(rule1)) << rule1;
    EXPECT_EQ(Messages.Count(), 0u);
  }
}

TEST_F(FrTulvalTest, EmptyIdentifiersLeaveOnlyTheDateUnderTheTitle) {
  Compute("Type2Empty", [](TDesignModel& m) {
    m.TargetTexts[1] = m.TargetTexts[2] = m.TargetTexts[3] = "";
  });
  ChooseAll();
  Report();
  const TPlacedText title = One(P(8)), date = One(P(12) + ":");
  for (int text : {9, 10, 11})
    EXPECT_FALSE(Printed(P(text) + ":")) << text;
  EXPECT_EQ(date.At.Y - title.At.Y, 2 * MyPrinter.LineHeight());  // the title's line, then this

  // With them, in this order: project, designer, wall.
  DesignModel.TargetTexts[1] = "P-17";
  DesignModel.TargetTexts[2] = "Seinä A";
  DesignModel.TargetTexts[3] = "Matti";
  Report();
  const int32_t y9 = One(P(9) + ":").At.Y, y10 = One(P(10) + ":").At.Y, y11 = One(P(11) + ":").At.Y;
  EXPECT_LT(y9, y10);
  EXPECT_LT(y10, y11);
  EXPECT_LT(y11, One(P(12) + ":").At.Y);
  EXPECT_TRUE(Printed("Matti"));
}

TEST_F(FrTulvalTest, ASectionPictureThatDoesNotFitStartsTheNextPage) {
  Compute("Type1Empty");
  ChooseAll();
  Report();
  const TPlacedText lastLine = Find("- " + P(70) + ":").back();
  const TPlacedText fits = One(P(73));
  EXPECT_EQ(fits.Page, 0u);
  const int32_t L = MyPrinter.LineHeight();
  EXPECT_EQ(fits.At.Y - lastLine.At.Y, 3 * L);  // two new lines, then the title's
  // A bottom margin that leaves the general data on the page but not the picture (70 mm and
  // four lines).
  const double perMm = MyPrinter.MmToPixY();
  const int32_t need = MyPrinter.Mm_PixY(4 * MyPrinter.LineMmHeight() + MinPictureHeight);
  const int bottom = static_cast<int>((MyPrinter.PageHeight() - lastLine.At.Y - need) / perMm) + 2;
  ASSERT_GT(bottom, 10);
  MyPrinter.SetPrnMargins({5, static_cast<uint16_t>(bottom), 20, 10});
  Report();
  ASSERT_EQ(Find("- " + P(70) + ":").back().Page, 0u);
  const TPlacedText moved = One(P(73));
  EXPECT_EQ(moved.Page, 1u);
  EXPECT_LT(moved.At.Y, MyPrinter.PageHeight() / 4);  // at the top of the next page
}

// ---- The graph pages --------------------------------------------------------------------------

TEST_F(FrTulvalTest, TheMNVPageShowsBothShearForcesAlsoWhenOneIsZero) {
  Compute("Type1Empty", [](TDesignModel& m) { m.LevelLoads[1].V = 0; });
  ChooseAll();
  ASSERT_TRUE(Frame->MNVCurveChkBox->isChecked());
  ASSERT_TRUE(DesignModel.DesignPointsCurrent[1] && DesignModel.DesignPointsCurrent[2]);
  for (QCheckBox* box : {Frame->SectionChkBox, Frame->CalcValuesChkBox, Frame->MNCurveChkBox,
                         Frame->MVCurveChkBox, Frame->NVCurveChkBox})
    box->setChecked(false);
  Report();
  EXPECT_TRUE(Printed("VEd (" + P(46) + ") = 0 kN/m"));
  EXPECT_TRUE(Printed("VEd (" + P(47) + ") = 250 kN/m"));
  // The axes divide by a thousand each on its own: axial forces of thousands of kN/m are shown
  // in MN/m beside moments in kNm/m (2225).
  // The captions of the axes, numbers unscaled (forces below ten thousand).
  EXPECT_TRUE(Printed("NRd  [kN/m]"));
  EXPECT_TRUE(Printed("MN.V.Rd [kNm/m]"));
  // The design point's moment is written once, and the values stand below both legends.
  std::size_t moments = 0;
  for (const TPlacedText& t : Texts())
    moments += t.Op->Text.rfind("M: ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(moments, 2u);  // one for each level
  const TPlacedText legend2 = Find(P(101) + ", " + P(100)).front();
  const TPlacedText nLabel = One(
      "N: 2000, M: " + FloatToStrFixed(DesignModel.DesignPointsAtAxialForce[1][1].Xk, 5, 0));
  TRecordingCanvas& page = *Printer().TestPages()[nLabel.Page];
  page.Font = nLabel.Op->State.Font;
  EXPECT_GE(nLabel.At.Y - page.TextHeight(nLabel.Op->Text), legend2.At.Y);  // bottoms of both
}

// The curves of a graph page never hide the axis captions: each caption is written once more
// on white after the last line of its page.
TEST_F(FrTulvalTest, TheAxisCaptionsStandOverTheCurves) {
  Compute("Type1Empty");
  ChooseAll();
  Report();
  const std::pair<const char*, const char*> graphs[] = {{"NRd  [kN/m]", "MRd [kNm/m]"},
                                                        {"MRd  [kNm/m]", "VRd [kN/m]"},
                                                        {"NRd  [kN/m]", "MN.V.Rd [kNm/m]"}};
  for (const auto& [yCaption, xCaption] : graphs) {
    for (const char* caption : {yCaption, xCaption}) {
      SCOPED_TRACE(caption);
      const std::vector<TPlacedText> found = Find(caption);
      ASSERT_FALSE(found.empty());
      // Written with the axes, and again after the curves of its graph.
      const TPlacedText& last = found.back();
      EXPECT_EQ(last.Op->State.BkMode, OPAQUE);
      EXPECT_EQ(last.Op->State.BkColor, clWhite);
      const TPlacedText* withAxes = nullptr;
      for (const TPlacedText& t : found)
        if (t.Page == last.Page && t.Op != last.Op && t.Op->State.BkMode != OPAQUE) withAxes = &t;
      ASSERT_NE(withAxes, nullptr);
      std::size_t curves = 0;
      bool between = false;
      for (const TCanvasOp& op : Printer().TestPages()[last.Page]->Ops()) {
        if (&op == withAxes->Op) between = true;
        if (&op == last.Op) break;
        if (between && (op.Kind == TCanvasOpKind::Polyline || op.Kind == TCanvasOpKind::Line))
          ++curves;
      }
      EXPECT_GT(curves, 10u);
    }
  }
}

// ---- Current results and loads ----------------------------------------------------------------

TEST_F(FrTulvalTest, ResultsThatAreNotCurrentAreCalculatedFirstOrNothingIsPrinted) {
  Compute("Type1Empty");
  ChooseAll();
  DesignModel.ResultsCurrent = false;
  Report();
  EXPECT_EQ(Calculation.Runs, 1);
  EXPECT_TRUE(Frame->LastRunSucceeded());
  EXPECT_GT(Pages(), 0u);
  // A calculation that leaves them stale: a message, and no report from old results.
  DesignModel.ResultsCurrent = false;
  Calculation.Computes = false;
  const std::string pdf = Artifact("stale_results.pdf");
  fs::remove(pdf);
  Printer().SelectPdf(pdf);
  Frame->SuoritaTulostus();
  EXPECT_EQ(Calculation.Runs, 2);
  EXPECT_FALSE(Frame->LastRunSucceeded());
  EXPECT_FALSE(fs::exists(pdf));
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(Messages.Last().Text, UIText(ResultsNotCurrentText));
}

TEST_F(FrTulvalTest, TheMNVGraphShowsTheLoadsOfTheDesignNotOfAnEarlierCheck) {
  Compute("Type1Empty");
  ChooseAll();
  // The loads change after the last check: the print checks them again on the new results.
  DesignModel.LevelLoads[1].N = 1000;
  DesignModel.ResultsCurrent = false;
  Report();
  const Double2Point& point = DesignModel.DesignPointsAtAxialForce[1][1];
  EXPECT_DOUBLE_EQ(point.Yk, 1000);
  EXPECT_TRUE(Printed("N: 1000, M: " + FloatToStrFixed(point.Xk, 5, 0)));
  EXPECT_FALSE(Printed("N: 2000, M: " + FloatToStrFixed(point.Xk, 5, 0)));
}

// ---- Failures ---------------------------------------------------------------------------------

TEST_F(FrTulvalTest, AFailedJobOrAnErrorIsReportedAndLeavesNothingOpen) {
  Compute("Type1Empty");
  ChooseAll();
  // A PDF file in a folder that does not exist.
  const std::string pdf = Artifact("no such folder/report.pdf");
  Printer().SelectPdf(pdf);
  Frame->SuoritaTulostus();
  EXPECT_FALSE(Frame->LastRunSucceeded());
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(Messages.Last().Text.rfind(Frame->PrintErrorMsg(), 0), 0u) << Messages.Last().Text;
  EXPECT_GT(Messages.Last().Text.size(), Frame->PrintErrorMsg().size());  // with the reason
  EXPECT_EQ(Messages.Last().DlgType, mtError);
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_FALSE(MyPrinter.DocumentOpen());

  // A report that raises (its texts lost): the message with the reason, the document closed,
  // the preview store out of the printer.
  PrintStrings->resize(20);
  Printer().SelectTestDevice();
  TPrintOut store;
  MyPrinter.SetPrintPreviewer(&store);
  MyPrinter.SetPrintPreview(true);
  Frame->SuoritaTulostus();
  EXPECT_FALSE(Frame->LastRunSucceeded());
  EXPECT_EQ(Messages.Count(), 2u);
  EXPECT_FALSE(MyPrinter.DocumentOpen());
  EXPECT_FALSE(MyPrinter.PrintPreview());
  MyPrinter.SetPrintPreviewer(nullptr);
  SetReportLanguage(LanqFinnish);
  // And the next report prints.
  Report();
  EXPECT_TRUE(Frame->LastRunSucceeded());
}

// ---- Texts ------------------------------------------------------------------------------------

TEST_F(FrTulvalTest, TranslatedTextsAreFilledOnlyAtTheirPlaces) {
  Compute("Type1Concrete");
  ChooseAll();
  (*PrintStrings)[80] = "Tube %s (%d, %.0f)";
  (*PrintStrings)[95] = "Composite, level %s";
  (*PrintStrings)[46] = "upper %s";
  Report();
  // The level's text fills "%s"; other formats stay text.
  EXPECT_TRUE(Printed("Tube upper %s (%d, %.0f)"));
  EXPECT_TRUE(Printed("Composite, level 1"));
  EXPECT_TRUE(Printed("Composite, level 2"));
  // The shear force is written by the program (no decimals) before the level's text fills in.
  EXPECT_TRUE(Printed("VEd (upper %s) = 300 kN/m"));
}

TEST_F(FrTulvalTest, TheLanguageOfTheFrameNeverRenamesThePiles) {
  TDesignModel& m = DesignModel;
  m.UseCustomPileDiameterAndWall = true;
  m.PileRecs[1].PileName = "711/17";
  m.PileRecs[2].PileName = "711/14";
  InterfaceLanq = LanqEnglish;
  LoadLanguageTexts();
  EXPECT_EQ(Frame->VaihdaKieli(), 1);
  EXPECT_EQ(m.PileRecs[1].PileName, "711/17");
  EXPECT_EQ(m.PileRecs[2].PileName, "711/14");
  EXPECT_EQ(Frame->PrintSelLbl->text().toStdString(), UIText(500));
  EXPECT_EQ(Frame->SectionChkBox->text().toStdString(), UIText(501));
  EXPECT_EQ(Frame->MNVCurveChkBox->text().toStdString(), UIText(513));
  EXPECT_EQ(Frame->VaihdaKieli(), 0);
  InterfaceLanq = LanqFinnish;
  LoadLanguageTexts();
}

// ---- The options ------------------------------------------------------------------------------

TEST_F(FrTulvalTest, TheChoicesFollowTheDesign) {
  TLocaleScope locale("fi_FI");
  Compute("Type2Empty", [](TDesignModel& m) { m.LevelLoads[2].V = 250.5; });
  Frame->MVCurveChkBox->setChecked(true);
  Frame->TarkistaTulostusOptiot();
  EXPECT_TRUE(Frame->MVCurveChkBox->isChecked());  // kept
  EXPECT_TRUE(Frame->NVCurveChkBox->isEnabled());
  EXPECT_TRUE(Frame->MNVCurveChkBox->isEnabled());
  EXPECT_FALSE(Frame->MNVValuesLbl->isHidden());
  EXPECT_EQ(Frame->MNVValues->text().toStdString(), "300 / 250,5 kN");
  // A concrete fill: no shear forces shown.
  DesignModel.FillType = FillConcrete;
  Frame->TarkistaTulostusOptiot();
  EXPECT_TRUE(Frame->MNVValuesLbl->isHidden());
  EXPECT_TRUE(Frame->MNVValues->text().isEmpty());
  // No shear-reduced curve: no M-N-V graph.
  ClearInteractionCurve(3, 1, 1);
  Frame->MNVCurveChkBox->setChecked(true);
  Frame->TarkistaTulostusOptiot();
  EXPECT_FALSE(Frame->MNVCurveChkBox->isEnabled());
  EXPECT_FALSE(Frame->MNVCurveChkBox->isChecked());
}

}  // namespace
}  // namespace korvalinjari
