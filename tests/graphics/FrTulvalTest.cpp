#include "FrTulval.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../calculation/VivuzCalcDesignFixture.h"
#include "../calculation/VivuzCalcTrialWall.h"
#include "CanPanel.h"
#include "DesignCodeRules.h"
#include "FrBetoni.h"
#include "FrPrintFrameTexts.h"
#include "KaytMuutUi.h"
#include "NumberText.h"
#include "PileInputRules.h"
#include "PrintPre.h"
#include "Printer.h"
#include "ProductLists.h"
#include "ProductListsUi.h"
#include "ReportRules.h"
#include "ResultLists.h"
#include "ScriptedMessages.h"
#include "SegmentMeets.h"
#include "SheetPileDat.h"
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

// The text of a PDF page by page as pdftotext lays it out, without the turned watermark (unless
// asked: pdftotext may take an upright word near it for turned text), every run of blanks as one
// blank.
std::vector<std::string> PdfPages(const std::string& pdf, bool withTurned = false) {
  std::string text;
  for (const char c : Shell("pdftotext -layout " + std::string(withTurned ? "" : "-nodiag ") + "'" +
                            pdf + "' -"))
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
      {LanqFinnish, "fi_FI", "report_fi", "914.0/14.20 mm 914.0/12.50 mm", "Sivu"},
      {LanqEnglish, "en_GB", "report_en", "914.0/14.20 mm 914.0/12.50 mm", "Page"},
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
    // The partial factors and the pile sizes with a point whatever the locale, the sizes with
    // their unit.
    for (const auto& [text, value] : {std::pair{27, "1.00"}, {104, "1.10"}, {28, "1.15"}, {29, "1.50"}})
      EXPECT_TRUE(Contains(p1, P(text) + ": " + value)) << P(text);
    EXPECT_TRUE(Contains(p1, P(50) + ": " + c.PileSizes)) << p1;
    // The resistances: the moments of both faces, the larger axial force, the shear of each
    // level, without decimals.
    const auto n = [](double v) { return FloatToFixedText(0, v); };
    EXPECT_TRUE(Contains(p1, "MRd = " + n(WallMRd(1, 1)) + " - " + n(WallMRd(1, 2)) + " / " +
                                 n(WallMRd(1, 3)) + " - " + n(WallMRd(1, 4)) + " kNm/m"))
        << p1;
    EXPECT_TRUE(Contains(p1, "NRd = " + n(PileAxialResistance(1, 1)) + " / " +
                                 n(PileAxialResistance(1, 2)) + " kN/m"));
    EXPECT_TRUE(Contains(p1, "VRd = " + n(GetLevelShearCapacity(1, 3)) + " / " +
                                 n(GetLevelShearCapacity(2, 3)) + " kN/m"));
    // The CO2 figures of both levels, A1-A3 less D, to one decimal, per square metre of wall,
    // each named, under a title that says they are the pile tubes'.
    const std::string co2Title = c.Lanq == LanqFinnish ? "Paaluputkien päästöt (GWP-fossiilinen)"
                                                       : "Emissions of the pile tubes (GWP-fossil)";
    const char* const terms[2][3] = {{"valmistus A1-A3", "kierrätyshyöty D", "yhteensä"},
                                     {"production A1-A3", "reuse credit D", "total"}};
    const auto& term = terms[c.Lanq == LanqFinnish ? 0 : 1];
    EXPECT_TRUE(Contains(pages[1], co2Title + "\n")) << pages[1];
    // The page's words, a line that wraps read on.
    std::string words;
    for (const char ch : pages[1])
      if (!std::isspace(static_cast<unsigned char>(ch)) || (!words.empty() && words.back() != ' '))
        words += std::isspace(static_cast<unsigned char>(ch)) ? ' ' : ch;
    for (int level = 1; level <= 2; ++level) {
      OneBased<double, 0, 2> co2;
      CalcLevelCO2(level, co2);
      EXPECT_NEAR(co2[0] - co2[1], co2[2], 0.05);
      const auto kg = [](double v) { return FloatToFixedText(1, v) + " kg CO2/m\u00B2"; };
      EXPECT_TRUE(Contains(words, P(level == 1 ? 125 : 126) + ": " + term[0] + " " +
                                      kg(co2[0]) + " - " + term[1] + " " + kg(co2[1]) + " = " +
                                      term[2] + " " + kg(co2[2])))
          << pages[1];
    }
    // The composite section's heading of each level: its number apart from the word.
    for (const char* level : {"1", "2"})
      EXPECT_TRUE(Contains(pages[1], std::string(c.Lanq == LanqFinnish ? "Liittorakenne, taso "
                                                                        : "Composite structure, level ") +
                                         level))
          << pages[1];
    // The axes scale each on its own: axial forces above ten thousand kN/m in MN/m,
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
                                     " / 363 - -446 kNm/m"))
      << pages[0];
  EXPECT_TRUE(Contains(pages[0], "VRd = " + n(GetLevelShearCapacity(1, FillNone)) + " / 1188 kN/m"))
      << pages[0];
  for (const char* diameters : {"401.4 / 404.0 mm", "400.4 / 404.8 mm"})
    EXPECT_TRUE(Contains(all, diameters)) << diameters << "\n" << all;
  EXPECT_TRUE(Contains(all, "N: 1, M: 363")) << all;
  // A level whose NRd needs a moment beside it says so under the resistances, with the values
  // the check takes (the lower level, worn unequally).
  ASSERT_TRUE(LevelSectionNotes(2).AxialNeedsMoment);
  EXPECT_TRUE(Contains(pages[0], "Lower part: NRd " + FloatToFixedText(1, m.LevelAxialResistance[2]) +
                                     " kN/m needs a moment of"))
      << pages[0];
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
    // Wall type 3 leaves only the N-M graph; the others allow all four.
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
    // The bars stand beside the fill, from its first line.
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
    // The tube's design strength (reduced for buckling) is named as the pile page names it,
    // the design compressive strength, apart from the bars' design yield strength.
    EXPECT_EQ(Find("- " + P(85) + ":").size(), 2u);
    EXPECT_EQ(Find("- " + P(94) + ":").size(), c.Fill == 3 ? 1u : 0u);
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

// The report's lines follow the size of its font: two lines of the general data stand the
// font's own pitch apart (its height and external leading) at every size the print page offers,
// not the pitch of the page header's 10 points.
TEST_F(FrTulvalTest, TheLineSpacingFollowsTheFont) {
  Compute("Type1Empty");
  ChooseAll();
  const TFont saved = MyPrinter.Font();
  int32_t previous = 0;
  for (int32_t size = 8; size <= 12; ++size) {
    SCOPED_TRACE(size);
    TFont font = saved;
    font.SetSize(size);
    MyPrinter.SetFont(font);
    Report();
    TCanvas& c = Printer().Canvas();
    c.Font = font;
    c.Font.PixelsPerInch = Printer().LogPixelsY();
    c.Font.SetSize(size);
    const TTextMetric tm = c.GetTextMetrics();
    const int32_t pitch = One("  - " + P(104) + ":").At.Y - One("- " + P(27) + ":").At.Y;
    EXPECT_EQ(pitch, tm.Height + tm.ExternalLeading);
    EXPECT_EQ(MyPrinter.LineHeight(), pitch);
    EXPECT_GT(pitch, previous);
    previous = pitch;
  }
  MyPrinter.SetFont(saved);
}

TEST_F(FrTulvalTest, ASectionPictureThatDoesNotFitStartsTheNextPage) {
  Compute("Type1Empty");
  ChooseAll();
  Report();
  // The general data's last line: the text drawn last before the picture's title.
  const std::vector<TPlacedText> texts = Texts();
  const TPlacedText fits = One(P(73));
  const auto title = std::find_if(texts.begin(), texts.end(),
                                  [&fits](const TPlacedText& t) { return t.Op == fits.Op; });
  ASSERT_NE(title, texts.begin());
  const TPlacedText lastLine = *(title - 1);
  const std::string lastText = lastLine.Op->Text;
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
  ASSERT_FALSE(Find(lastText).empty());
  ASSERT_EQ(Find(lastText).back().Page, 0u);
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
  // in MN/m beside moments in kNm/m.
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

// No caption of a graph hides a curve, at any font size of the print page: the axis captions
// stand where no curve runs (the N-V graph's curves start at the top of its Y axis and end at
// the right end of its X axis), and no text of the report is written on an opaque box.
TEST_F(FrTulvalTest, NoCaptionOfAGraphHidesACurve) {
  const TFont saved = MyPrinter.Font();
  const TColor curveColors[] = {DrawingColor(WallCapasity1Color), DrawingColor(WallCapasity2Color)};
  for (const char* design : {"Type1Empty", "Type2Empty"}) {
    Compute(design);
    ChooseAll();
    Frame->SectionChkBox->setChecked(false);
    Frame->CalcValuesChkBox->setChecked(false);
    ASSERT_TRUE(Frame->NVCurveChkBox->isChecked());
    for (int32_t size = 8; size <= 12; ++size) {
      SCOPED_TRACE(std::string(design) + " at " + std::to_string(size) + " points");
      TFont font = saved;
      font.SetSize(size);
      MyPrinter.SetFont(font);
      Report();
      ASSERT_TRUE(Frame->LastRunSucceeded());
      std::size_t captions = 0;
      for (std::size_t i = 0; i < Pages(); ++i) {
        const TRecordingCanvas& page = *Printer().TestPages()[i];
        // The curves and their legend lines: the lines in the levels' colours.
        std::vector<const TCanvasOp*> curves;
        for (const TCanvasOp& op : page.Ops())
          if ((op.Kind == TCanvasOpKind::Line || op.Kind == TCanvasOpKind::Polyline) &&
              std::find(std::begin(curveColors), std::end(curveColors), op.State.Pen.Color) !=
                  std::end(curveColors))
            curves.push_back(&op);
        // Every text as it stands on the page, in the order drawn.
        std::vector<TTextBox> boxes;
        TRecordingCanvas replay(page.LogPixelsY(), page.PageSizePixels());
        replay.SetTextLog(&boxes);
        page.Replay(replay);
        const std::vector<const TCanvasOp*> texts = page.OpsOf(TCanvasOpKind::Text);
        ASSERT_EQ(boxes.size(), texts.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
          EXPECT_NE(texts[k]->State.BkMode, OPAQUE) << texts[k]->ToString();
          if (texts[k]->Text.find("/m]") == std::string::npos) continue;
          ++captions;
          for (const TCanvasOp* curve : curves)
            for (std::size_t n = 1; n < curve->Points.size(); ++n)
              EXPECT_FALSE(test::SegmentMeets(curve->Points[n - 1], curve->Points[n],
                                              curve->State.Pen.Width, boxes[k].Rect))
                  << texts[k]->ToString() << " meets " << curve->ToString();
        }
      }
      EXPECT_EQ(captions, 8u);  // two for each of the four graphs
    }
  }
  MyPrinter.SetFont(saved);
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

// A level computed as its reinforced concrete alone, its worn tube left out, says so under the
// resistances, in the report's language; a level whose tube still adds to it says nothing.
// The report says what the pile page says of a level's section: the face worn through, only
// where its allowance reaches the wall, and the values its reinforced concrete alone, or its
// steel alone, governs.
TEST_F(FrTulvalTest, ALevelsSectionNotesArePrinted) {
  for (const TLanguageFlag lanq : {LanqFinnish, LanqEnglish}) {
    SetReportLanguage(lanq);
    const bool english = lanq == LanqEnglish;
    // Each note begins its line with the level, as the pile page writes it.
    const std::string worn = english ? "Upper part: tube worn through against air"
                                     : "Yläosa: putki syöpynyt puhki ilmaa vasten";
    const std::string governs = english
                                    ? "Upper part: reinforced concrete alone governs NRd, MRd, VRd"
                                    : "Yläosa: teräsbetoni yksin määrää NRd, MRd, VRd";
    for (const double air : {2.0, 10.6, 12.5}) {
      SCOPED_TRACE(std::to_string(lanq) + " " + std::to_string(air));
      Compute("Type1Bars", [air](TDesignModel& m) {
        m.PileRecs[1] = test::FindVyPile("VYs700/12.5").PileRec();
        m.CorrosionAllowances.Air[1] = air;
      });
      ChooseAll();
      Report();
      EXPECT_EQ(Printed(worn), air > 12);
      EXPECT_EQ(Printed(governs), air > 12);
      // Nothing of the lower level's sections, which keep their tube: only its axial
      // resistance, which its unequal allowances leave needing a moment beside it.
      for (const TPlacedText& t : Texts())
        if (t.Op->Text.rfind(P(119) + ": ", 0) == 0) {
          EXPECT_EQ(t.Op->Text.rfind(P(119) + ": NRd ", 0), 0u) << t.Op->Text;
        }
    }
  }
  // A concrete fill without bars, worn through against air: the steel left carries alone.
  for (const TLanguageFlag lanq : {LanqFinnish, LanqEnglish}) {
    SetReportLanguage(lanq);
    SCOPED_TRACE(lanq);
    Compute("Type1Bars", [](TDesignModel& m) {
      m.PileRecs[1] = test::FindVyPile("VYs700/12.5").PileRec();
      m.CorrosionAllowances.Air[1] = 12.5;
      m.FillType = FillConcrete;
    });
    ChooseAll();
    Report();
    EXPECT_TRUE(Printed(lanq == LanqEnglish ? "Upper part: steel alone governs NRd, MRd"
                                            : "Yläosa: teräs yksin määrää NRd, MRd"));
  }
  EXPECT_EQ(P(14), "reinforced concrete alone governs %s|steel alone governs %s");
  SetReportLanguage(LanqFinnish);
  EXPECT_EQ(P(14), "teräsbetoni yksin määrää %s|teräs yksin määrää %s");
}

// A design calculated with values accepted into a product list and not saved says so under the
// resistances, in the report's language, within the margins; once the list is saved it says
// nothing.
TEST_F(FrTulvalTest, ADesignOnValuesNotSavedSaysSo) {
  Compute("Type1Concrete");
  ChooseAll();
  Report();
  EXPECT_FALSE(Printed(P(7)));
  TPileConcreteLista& concretes = *ConcreteLists[1];
  const int at = FindItemByFileIdOrName<TBetoniMaterClass>(
      concretes.Lista(), DesignModel.ConcreteRec.FileId, DesignModel.ConcreteRec.BetLujTxt);
  ASSERT_GE(at, 0);
  concretes.MarkUnsaved(concretes.Lista().Objects(at));
  for (const TLanguageFlag lanq : {LanqEnglish, LanqFinnish}) {
    SetReportLanguage(lanq);
    MyPrinter.SetRecordItems(true);
    Report();
    EXPECT_TRUE(Printed(P(7)));
    const TRect& frame = MyPrinter.PageFrame();
    const double fx = MyPrinter.MmToPixX();
    int lines = 0;
    for (const TPrintedItem& item : MyPrinter.PrintedItems())
      if (item.Text == P(7)) {
        ++lines;
        EXPECT_GE(item.Left, frame.Left / fx - 0.01);
        EXPECT_LE(item.Right, frame.Right / fx + 0.01);
      }
    EXPECT_EQ(lines, 1);
    MyPrinter.SetRecordItems(false);
  }
  EXPECT_EQ(P(7), "Laskennassa on käytetty vakioarvoja, joita ei ole tallennettu.");
  SetReportLanguage(LanqEnglish);
  EXPECT_EQ(P(7), "Calculated with standard values that are not saved.");
  SetReportLanguage(LanqFinnish);
  // Saved (into a file of the test's own, the program's staying as it is): nothing to say.
  test::TempDir dir;
  const std::string file = concretes.FileName();
  concretes.SetFileName(dir.File("BETONI.BIN"));
  concretes.BlockWriteFile();
  concretes.SetFileName(file);
  Report();
  EXPECT_FALSE(Printed(P(7)));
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
  EXPECT_EQ(Frame->MNVValues->text().toStdString(), "300 / 250,5 kN/m");  // per metre of wall
  // A concrete fill's shear forces are checked and shown as an empty pile's are; a zig-zag
  // wall's loads are not checked.
  DesignModel.FillType = FillConcrete;
  Frame->TarkistaTulostusOptiot();
  EXPECT_FALSE(Frame->MNVValuesLbl->isHidden());
  EXPECT_EQ(Frame->MNVValues->text().toStdString(), "300 / 250,5 kN/m");
  DesignModel.WallType = WallTypeZigZagWall;
  Frame->TarkistaTulostusOptiot();
  EXPECT_TRUE(Frame->MNVValuesLbl->isHidden());
  EXPECT_TRUE(Frame->MNVValues->text().isEmpty());
  DesignModel.WallType = WallTypeVYPileWall;
  DesignModel.FillType = FillNone;
  // The reduced curves are the design's, whatever was drawn before: cleared (as before the
  // results page first showed them), they are built again.
  for (int level = 1; level <= 2; ++level)
    for (int face = 1; face <= 2; ++face)
      ClearInteractionCurve(3, level, face);
  Frame->TarkistaTulostusOptiot();
  EXPECT_TRUE(Frame->MNVCurveChkBox->isEnabled());
  EXPECT_FALSE(InteractionCurveLists[3][1][1].empty());
  // A shear force beyond the upper level's resistance leaves that level no curve, and the graph
  // of the lower level's.
  Frame->MNVCurveChkBox->setChecked(true);
  DesignModel.LevelLoads[1].V = GetLevelShearCapacity(1, FillNone) + 1;
  Frame->TarkistaTulostusOptiot();
  EXPECT_TRUE(InteractionCurveLists[3][1][1].empty());
  EXPECT_FALSE(InteractionCurveLists[3][2][1].empty());
  EXPECT_TRUE(Frame->MNVCurveChkBox->isEnabled());
  EXPECT_TRUE(Frame->MNVCurveChkBox->isChecked());
  // Beyond both levels' resistances: no curve, no M-N-V graph.
  DesignModel.LevelLoads[2].V = GetLevelShearCapacity(2, FillNone) + 1;
  Frame->TarkistaTulostusOptiot();
  EXPECT_FALSE(Frame->MNVCurveChkBox->isEnabled());
  EXPECT_FALSE(Frame->MNVCurveChkBox->isChecked());
}

// ---- The layout of the report ----------------------------------------------------------------

// A word of a PDF page as pdftotext places it (mm from the page's top left corner), its box
// from the font's ascent to its descent, and the line pdftotext puts it on (numbered through the
// document).
struct TPdfWord {
  std::size_t Page = 0;  // from 1
  std::string Text;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::size_t Line = 0;
};

// The words of a PDF, page by page, without the turned watermark (unless asked).
std::vector<TPdfWord> PdfWords(const std::string& pdf, bool withTurned = false) {
  const std::string xhtml = Shell("pdftotext -bbox-layout " +
                                  std::string(withTurned ? "" : "-nodiag ") + "'" + pdf + "' -");
  constexpr double kMmPerPoint = 25.4 / 72;
  // The number of an attribute of the element that starts at `at`.
  const auto attribute = [&xhtml](std::size_t at, const char* name) {
    const std::size_t value = xhtml.find(std::string(name) + "=\"", at) + std::strlen(name) + 2;
    return std::stod(xhtml.substr(value, xhtml.find('"', value) - value)) * kMmPerPoint;
  };
  std::vector<TPdfWord> words;
  std::size_t page = 0, line = 0;
  for (std::size_t at = xhtml.find('<'); at != std::string::npos; at = xhtml.find('<', at + 1)) {
    if (xhtml.compare(at, 6, "<page ") == 0) ++page;
    if (xhtml.compare(at, 6, "<line ") == 0) ++line;
    if (xhtml.compare(at, 6, "<word ") != 0) continue;
    const std::size_t text = xhtml.find('>', at) + 1;
    words.push_back({page, xhtml.substr(text, xhtml.find('<', text) - text),
                     attribute(at, "xMin"), attribute(at, "yMin"), attribute(at, "xMax"),
                     attribute(at, "yMax"), line});
  }
  return words;
}

// The words of the PDF's turned watermark: those pdftotext finds only with its turned text.
std::vector<TPdfWord> PdfTurnedWords(const std::string& pdf,
                                     const std::vector<TPdfWord>& upright) {
  std::vector<TPdfWord> turned;
  for (const TPdfWord& w : PdfWords(pdf, true))
    if (std::none_of(upright.begin(), upright.end(), [&w](const TPdfWord& u) {
          return u.Page == w.Page && u.Text == w.Text && std::abs(u.Left - w.Left) < 0.01 &&
                 std::abs(u.Top - w.Top) < 0.01;
        }))
      turned.push_back(w);
  return turned;
}

// The settings a report is printed at: the margins (top, bottom, left, right) and the font size
// in points. The first is the program's own: the default margins and the default font of 8
// points.
struct TReportSetting {
  std::string Name;
  TMarginRec Margins;
  int32_t FontSize;
};
// Every font size the print page offers at the default margins and at wide ones: on both sides,
// on the left and bottom, and on the top and right.
std::vector<TReportSetting> ReportSettings() {
  std::vector<TReportSetting> settings;
  const std::pair<const char*, TMarginRec> margins[] = {{"default", {5, 10, 20, 10}},
                                                        {"margins20_40", {20, 20, 40, 40}},
                                                        {"margins20_25_35_30", {20, 25, 35, 30}},
                                                        {"margins40_5_5_40", {40, 5, 5, 40}}};
  for (const auto& [name, m] : margins)
    for (int32_t size = 8; size <= 12; ++size)
      settings.push_back({std::string(name) + "_font" + std::to_string(size), m, size});
  return settings;
}

// The three walls of the layout tests: each wall with sheet piles has its profile. A worn filled
// pile (WornAir above 0) is the pile VYs700/12.5 of a wall without sheet piles, filled with
// concrete and 12 bars of 25 mm, its upper level worn by that allowance against air.
struct TLayoutWall {
  const char* Design;
  int32_t WallType;
  double WornAir = 0;
  const char* Name = nullptr;  // in the names of the files, when not the design's
  std::string Stem() const { return Name != nullptr ? Name : Design; }
};
constexpr TLayoutWall kLayoutWalls[] = {
    {"Type1Bars", 1}, {"Type2Empty", 2}, {"Type3Concrete", 3}};
constexpr TLayoutWall kWornFilledPiles[] = {{"Type1Bars", 1, 11.0, "WornFilledPile11"},
                                            {"Type1Bars", 1, 12.5, "WornFilledPile12_5"}};

// The record of the report's positions at the default settings (tests/graphics/
// ReportPositions.txt): per wall and language, every item's page, line, alignment, the x it was
// placed at and its top (mm), and its text.
std::string PositionsFile() {
  return std::string(KORV_SOURCE_DIR) + "/tests/graphics/ReportPositions.txt";
}

// P a picture, L, R or C a text placed left, right or centred.
std::string AlignCode(const TPrintedItem& item) {
  return item.Picture ? "P" : item.Align == TA_CENTER ? "C" : item.Align == TA_RIGHT ? "R" : "L";
}

std::string PositionLine(const TPrintedItem& item) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%d %d %s %.2f %.2f ", item.Page, item.Line,
                AlignCode(item).c_str(), item.Anchor, item.Top);
  return buffer + item.Text;
}

struct TRecordedPosition {
  int32_t Page = 0, Line = 0;
  std::string Align;
  double Anchor = 0, Top = 0;
  std::string Text;
};

// The positions of one wall and language in the record, in the order printed.
std::vector<TRecordedPosition> RecordedPositions(const std::string& name) {
  std::ifstream file(PositionsFile());
  std::vector<TRecordedPosition> positions;
  bool in = false;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.front() == '[') {
      in = line == "[" + name + "]";
      continue;
    }
    if (!in) continue;
    std::istringstream fields(line);
    TRecordedPosition p;
    fields >> p.Page >> p.Line >> p.Align >> p.Anchor >> p.Top;
    fields.get();
    std::getline(fields, p.Text);
    positions.push_back(p);
  }
  return positions;
}

bool HasDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The items stand where the record has them (0.1 mm), each with its text where the text holds no
// number (numbers belong to the calculation, not to the layout).
void ExpectRecordedPositions(const std::string& name, std::vector<TPrintedItem> items) {
  std::vector<TRecordedPosition> recorded = RecordedPositions(name);
  // In the order of the page, not the order drawn.
  const auto place = [](const auto& a) { return std::tuple(a.Page, a.Line, std::round(a.Anchor * 10)); };
  std::stable_sort(items.begin(), items.end(),
                   [&](const TPrintedItem& a, const TPrintedItem& b) { return place(a) < place(b); });
  std::stable_sort(recorded.begin(), recorded.end(), [&](const TRecordedPosition& a,
                                                         const TRecordedPosition& b) {
    return place(a) < place(b);
  });
  ASSERT_FALSE(recorded.empty()) << name;
  ASSERT_EQ(items.size(), recorded.size()) << name;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TRecordedPosition& r = recorded[i];
    EXPECT_TRUE(items[i].Page == r.Page && items[i].Line == r.Line && AlignCode(items[i]) == r.Align &&
                std::abs(items[i].Anchor - r.Anchor) <= 0.1 &&
                std::abs(items[i].Top - r.Top) <= 0.1 &&
                (HasDigit(r.Text) || HasDigit(items[i].Text) || items[i].Text == r.Text))
        << "recorded: " << r.Page << " " << r.Line << " " << r.Align << " " << r.Anchor << " "
        << r.Top << " " << r.Text << "\n     now: " << PositionLine(items[i]);
  }
}

class FrTulvalLayoutTest : public FrTulvalTest {
 protected:
  void SetUp() override {
    FrTulvalTest::SetUp();
    FSavedVersion = ProgramVersion;
    FSavedFont = MyPrinter.Font();
    ProgramVersion = "1.0.0";
    Frame->SetPrintTime(EncodeDate(2024, 3, 7) + EncodeTime(14, 5, 9, 0));
  }
  void TearDown() override {
    MyPrinter.SetRecordItems(false);
    MyPrinter.SetFont(FSavedFont);
    ProgramVersion = FSavedVersion;
    DesignModel.SelectedSheetPile[1] = nullptr;
    FrTulvalTest::TearDown();
  }

  // A sheet-pile profile of the maker's list, 700 mm wide.
  static TSheetPileClass& Profile() {
    static std::unique_ptr<TSheetPileClass> sheet;
    if (!sheet) {
      TSheetPileRec rec;
      rec.PileName = "AZ 18-700";
      rec.FileId = 45000;
      rec.Flags = 3;
      rec.NodeCount = 6;
      rec.SysWidth = 0.7;
      rec.Weight = 97.1;
      rec.Area = 123.6;
      sheet = std::make_unique<TSheetPileClass>(rec);
      for (const auto& [x, y] : std::vector<std::pair<double, double>>{
               {0, 0}, {60, 0}, {200, -180}, {500, -180}, {640, 0}, {700, 0}})
        sheet->AddTlNode({Double2Point{x, y}, 1});
    }
    return *sheet;
  }

  // The wall with its profile where it has sheet piles, and design loads that it carries; a worn
  // filled pile with a shear force its upper level does not carry, which leaves that level no
  // M-N-V curve and is named in the report.
  void ComputeWall(const TLayoutWall& wall) {
    if (wall.WornAir > 0) {
      Compute(wall.Design, [&wall](TDesignModel& m) {
        m.LockType = LockTypeE21;
        m.SelectedSheetPile[1] = nullptr;
        m.SheetPileRecs[1] = TSheetPileRec{};
        for (int level = 1; level <= 2; ++level) {
          m.PileRecs[level] = test::FindVyPile("VYs700/12.5").PileRec();
          m.CorrosionAllowances.Air[level] = level == 1 ? wall.WornAir : 2;
          m.CorrosionAllowances.Soil[level] = 1;
        }
        LayoutBars(true, 12, test::FindBarSize(25), m.ConcreteCover, 1);
        SetBarSteel(m.BarSteelObj);
        m.LevelLoads[1] = {400, 400, 150, true, true};
        m.LevelLoads[2] = {100, 300, 120, true, true};
      });
      const TDesignLoadVerdicts verdicts = CheckDesignLoads();
      ASSERT_FALSE(verdicts[1].Carried());
      ASSERT_TRUE(verdicts[2].Carried());
      ASSERT_TRUE(IsSheetPileProfileMissing());
      return;
    }
    Compute(wall.Design, [&wall](TDesignModel& m) {
      ASSERT_EQ(m.WallType, wall.WallType);
      if (wall.WallType != WallTypeVYPileWall) {
        m.SheetPileMakers[1] = {"ArcelorMittal", MakerArcelorMittal};
        m.SheetPileRecs[1] = Profile().PileRec();
        m.SelectedSheetPile[1] = &Profile();
        CopySheetPileOutline();
      }
      m.LevelLoads[1] = {120, 400, 150, true, true};
      m.LevelLoads[2] = {100, 300, 120, true, true};
    });
    const TDesignLoadVerdicts verdicts = CheckDesignLoads();
    ASSERT_TRUE(verdicts[1].Carried() && verdicts[2].Carried()) << wall.Design;
    ASSERT_FALSE(IsSheetPileProfileMissing());
  }

  void Apply(const TReportSetting& setting) {
    MyPrinter.SetPrnMargins(setting.Margins);
    TFont font = FSavedFont;
    font.SetSize(setting.FontSize);
    MyPrinter.SetFont(font);
  }

  // The report of every section into a PDF file with the printer's record kept; where asked,
  // its pages as pictures of 100 dpi beside it.
  std::vector<TPrintedItem> RecordedReport(const std::string& stem, bool pictures) {
    ChooseAll();
    MyPrinter.SetRecordItems(true);
    const std::string pdf = Artifact(stem + ".pdf");
    ReportToPdf(pdf);
    if (pictures) Shell("pdftoppm -r 100 -png '" + pdf + "' '" + Artifact(stem) + "'");
    return MyPrinter.PrintedItems();
  }

  // The same report into the preview, with the printer's record kept.
  std::unique_ptr<TPrintOut> PreviewedReport() {
    ChooseAll();
    MyPrinter.SetRecordItems(true);
    auto store = std::make_unique<TPrintOut>();
    MyPrinter.SetPrintPreviewer(store.get());
    MyPrinter.SetPrintPreview(true);
    Frame->SuoritaTulostus();
    MyPrinter.SetPrintPreviewer(nullptr);
    return store;
  }

  // The preview lays out what the printer printed: the same texts on the same pages and lines,
  // at the same places.
  static void ExpectSameLayout(const std::vector<TPrintedItem>& printed,
                               const std::vector<TPrintedItem>& previewed) {
    ASSERT_FALSE(printed.empty());
    ASSERT_EQ(previewed.size(), printed.size());
    EXPECT_EQ(previewed.back().Page, printed.back().Page) << "pages";
    for (std::size_t i = 0; i < printed.size(); ++i) {
      const TPrintedItem& a = printed[i];
      const TPrintedItem& b = previewed[i];
      ASSERT_TRUE(a.Page == b.Page && a.Line == b.Line && a.Text == b.Text &&
                  AlignCode(a) == AlignCode(b) && std::abs(a.Anchor - b.Anchor) < 0.01 &&
                  std::abs(a.Top - b.Top) < 0.01)
          << "printed: " << PositionLine(a) << "\npreviewed: " << PositionLine(b);
    }
  }

  // A previewed page drawn at 100 dpi without its texts: every line, rule and outline as printed
  // (fills left out, but for the white ones, which on paper hide what lies under them); and the
  // pixels the letters of each upright text of it take (the watermark, turned, lies under all).
  struct TLinesPage {
    QImage Lines;
    std::vector<TTextBox> Texts;
  };
  static TLinesPage LinesOf(const TRecordingCanvas& page) {
    const int32_t dpi = page.LogPixelsY();
    const TSize size = page.PageSizePixels();
    const TRect area{0, 0, RoundToInt(size.cx * 100.0 / dpi), RoundToInt(size.cy * 100.0 / dpi)};
    TRecordingCanvas lines(dpi, size), texts(dpi, size);
    for (const TCanvasOp& recorded : page.Ops()) {
      TCanvasOp op = recorded;
      const bool white = (ColorToRGB(op.State.Brush.Color) & 0xFFFFFF) == 0xFFFFFF &&
                         op.State.Brush.Style == bsSolid;
      switch (op.Kind) {
        case TCanvasOpKind::Text:
          if (op.State.Font.Escapement % 900 == 0) texts.Perform(op);
          continue;
        case TCanvasOpKind::FloodFill:
        case TCanvasOpKind::Image:
          continue;
        case TCanvasOpKind::FillRect:
          if (!white) continue;
          break;
        default:
          if (!white) op.State.Brush.Style = bsClear;
      }
      lines.Perform(op);
    }
    TImageCanvas drawn(area.Right, area.Bottom, 100);
    drawn.Clear(clWhite);
    lines.ReplayScaled(drawn, area);
    TLinesPage result{drawn.Image().convertToFormat(QImage::Format_RGB32), {}};
    TRecordingCanvas letters(100, {area.Right, area.Bottom});
    letters.SetTextLog(&result.Texts);
    texts.ReplayScaled(letters, area);
    return result;
  }

  // The pixels of a picture inside a box (pixels of 100 dpi) that are dark (a line of any
  // colour), or of a clear colour (a curve, a design point).
  static int32_t PixelsIn(const QImage& image, int left, int top, int right, int bottom,
                          bool coloured) {
    int32_t n = 0;
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = std::max(0, left); x < std::min(image.width(), right); ++x) {
        const int r = qRed(row[x]), g = qGreen(row[x]), b = qBlue(row[x]);
        const int high = std::max({r, g, b}), low = std::min({r, g, b});
        n += (coloured ? high - low >= 80 : low < 160) ? 1 : 0;
      }
    }
    return n;
  }

  // What the lines of the previewed pages run through: the texts of the pages (any line), and
  // the words of the printed PDF as pdftotext places them (a line of a clear colour). Where some
  // are found, the page's lines with the texts' boxes marked are kept as a picture beside the
  // report.
  struct TCrossings {
    std::vector<std::string> Texts, Words;
  };
  static TCrossings LinesThroughTexts(TPrintOut& store, const std::vector<TPdfWord>& words,
                                      const std::string& stem) {
    TCrossings crossed;
    constexpr double kPixelsPerMm = 100 / 25.4;
    for (int32_t n = 1; n <= store.PageCount(); ++n) {
      TLinesPage page = LinesOf(store.Page(n)->MetaFile(0));
      bool any = false;
      for (const TTextBox& box : page.Texts) {
        const int32_t dark = PixelsIn(page.Lines, box.Rect.Left, box.Rect.Top, box.Rect.Right,
                                      box.Rect.Bottom, false);
        if (dark == 0) continue;
        crossed.Texts.push_back("page " + std::to_string(n) + ": \"" + box.Text + "\" (" +
                                std::to_string(dark) + " pixels)");
        any = true;
        for (int32_t x = box.Rect.Left; x < box.Rect.Right; ++x)
          for (const int32_t y : {box.Rect.Top, box.Rect.Bottom - 1})
            if (page.Lines.valid(x, y)) page.Lines.setPixelColor(x, y, Qt::blue);
      }
      for (const TPdfWord& w : words) {
        if (w.Page != static_cast<std::size_t>(n)) continue;
        const int32_t coloured = PixelsIn(
            page.Lines, static_cast<int>(w.Left * kPixelsPerMm), static_cast<int>(w.Top * kPixelsPerMm),
            static_cast<int>(std::ceil(w.Right * kPixelsPerMm)),
            static_cast<int>(std::ceil(w.Bottom * kPixelsPerMm)), true);
        if (coloured > 0)
          crossed.Words.push_back("page " + std::to_string(n) + ": \"" + w.Text + "\" (" +
                                  std::to_string(coloured) + " pixels)");
      }
      if (any)
        page.Lines.save(
            QString::fromStdString(Artifact(stem + "_lines-" + std::to_string(n) + ".png")));
    }
    return crossed;
  }

  // The first item whose text is the text, from the item `from` on.
  static const TPrintedItem* FindItem(const std::vector<TPrintedItem>& items,
                                      const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < items.size(); ++i)
      if (items[i].Text == text) return &items[i];
    return nullptr;
  }

  // A block stands on one page with the lines it introduces: the resistances' title with their
  // three boxes and the notes under them; the design principle used with the principles that
  // explain it.
  void ExpectBlocksWithWhatTheyIntroduce(const std::vector<TPrintedItem>& items) {
    const TPrintedItem* title = FindItem(items, P(74));
    ASSERT_NE(title, nullptr);
    // Up to the form the values read in (its first line where it wraps), which may start the
    // next page: the boxes' labels, the notes of the levels' sections and the levels whose loads
    // are not carried.
    const auto form = std::find_if(
        items.begin() + (title - items.data()), items.end(), [this](const TPrintedItem& item) {
          return !item.Text.empty() && item.Text.substr(0, 15) == P(105).substr(0, 15);
        });
    ASSERT_NE(form, items.end());
    const std::string notCarried = FormatMessageText(P(34), {""}).substr(0, 12);
    std::size_t block = 0;
    for (const TPrintedItem* item = title + 1; item < &*form; ++item) {
      const std::string& t = item->Text;
      if (t != P(75) + ":" && t != P(76) + ":" && t != P(77) + ":" &&
          t.rfind(P(118) + ": ", 0) != 0 && t.rfind(P(119) + ": ", 0) != 0 &&
          t.rfind(notCarried, 0) != 0)
        continue;
      ++block;
      EXPECT_EQ(item->Page, title->Page)
          << "the resistances' title on page " << title->Page << ", " << PositionLine(*item);
    }
    EXPECT_GE(block, 3u);
    const TPrintedItem* principle = FindItem(items, "  - " + P(117) + ":");
    ASSERT_NE(principle, nullptr);
    const std::string first = P(111).substr(0, 12);
    const auto explanation = std::find_if(
        items.begin() + (principle - items.data()), items.end(),
        [&first](const TPrintedItem& item) { return item.Text.rfind(first, 0) == 0; });
    ASSERT_NE(explanation, items.end());
    EXPECT_EQ(explanation->Page, principle->Page)
        << PositionLine(*principle) << " ends a page, " << PositionLine(*explanation)
        << " opens the next";
  }

  // The two values of a line of the general data (the pile sizes, their steel grades, the wall
  // and its lock) stand at least 5 mm apart: they never read as one.
  void ExpectPairsApart(const std::vector<TPrintedItem>& items) {
    for (const std::string& label : {"- " + P(50) + ":", "- " + P(51) + ":", P(39) + ":"}) {
      const TPrintedItem* at = FindItem(items, label);
      ASSERT_NE(at, nullptr) << label;
      // On the label's line, or on a line of their own after it.
      std::vector<const TPrintedItem*> values;
      for (const int32_t line : {at->Line, at->Line + 1}) {
        for (const TPrintedItem& item : items)
          if (item.Page == at->Page && item.Line == line && &item != at) values.push_back(&item);
        if (!values.empty()) break;
      }
      ASSERT_EQ(values.size(), 2u) << label;
      const double gap =
          std::max(values[1]->Left - values[0]->Right, values[0]->Left - values[1]->Right);
      EXPECT_GE(gap, 5.0 - 0.05) << label << " \"" << values[0]->Text << "\" \""
                                  << values[1]->Text << "\"";
    }
  }

  // Each line of the CO2 figures adds up as it is printed: production less the credit is the
  // total, to the decimal printed.
  static void ExpectCO2SumsAsPrinted(const std::vector<TPrintedItem>& items) {
    std::map<int32_t, std::string> wrapped;
    for (const TPrintedItem& item : items)
      if (item.Wrap > 0) wrapped[item.Wrap] += item.Text + " ";
    // The numbers before "kg" (after a blank or a no-break blank).
    const auto kilograms = [](const std::string& text) {
      std::vector<double> v;
      for (std::size_t at = text.find("kg"); at != std::string::npos; at = text.find("kg", at + 1)) {
        std::size_t end = at;
        if (end >= 1 && text[end - 1] == ' ')
          end -= 1;
        else if (end >= 2 && text.compare(end - 2, 2, kNoBreakBlank) == 0)
          end -= 2;
        else
          continue;
        std::size_t start = end;
        while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) ||
                             text[start - 1] == '.'))
          --start;
        if (start < end) v.push_back(std::stod(text.substr(start, end - start)));
      }
      return v;
    };
    int32_t lines = 0;
    for (const auto& [wrap, text] : wrapped) {
      const std::vector<double> v = kilograms(text);
      if (v.size() != 3) continue;
      ++lines;
      EXPECT_EQ(std::lround(v[0] * 10) - std::lround(v[1] * 10), std::lround(v[2] * 10)) << text;
    }
    EXPECT_EQ(lines, 2);
  }

  // Two texts on one line stand at least a blank apart, and every text and picture lies inside
  // the page frame.
  void ExpectItemsApartInsideTheFrame(const std::vector<TPrintedItem>& items) {
    const double space = SpaceWidth();
    const TRect& f = MyPrinter.PageFrame();
    const double fx = MyPrinter.MmToPixX(), fy = MyPrinter.MmToPixY();
    constexpr double kEps = 0.01;
    for (const TPrintedItem& item : items) {
      EXPECT_TRUE(item.Left >= f.Left / fx - kEps && item.Right <= f.Right / fx + kEps &&
                  item.Top >= f.Top / fy - kEps && item.Bottom <= f.Bottom / fy + kEps)
          << "outside the frame: " << PositionLine(item) << " [" << item.Left << ", "
          << item.Right << "] x [" << item.Top << ", " << item.Bottom << "]";
    }
    for (std::size_t i = 0; i < items.size(); ++i)
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        const TPrintedItem& a = items[i];
        const TPrintedItem& b = items[j];
        if (a.Picture || b.Picture || a.Page != b.Page || a.Line != b.Line) continue;
        const double gap = std::max(b.Left - a.Right, a.Left - b.Right);
        EXPECT_GE(gap, space - kEps) << "\"" << a.Text << "\" and \"" << b.Text
                                     << "\" on page " << a.Page << ", line " << a.Line
                                     << " [" << a.Left << ", " << a.Right << "] [" << b.Left
                                     << ", " << b.Right << "]";
      }
  }

  // Each word of the PDF lies inside one item of the record (0.2 mm either way).
  void ExpectPdfWordsInItems(const std::vector<TPdfWord>& words,
                             const std::vector<TPrintedItem>& items) {
    constexpr double kTolerance = 0.2;
    ASSERT_FALSE(words.empty());
    for (const TPdfWord& w : words) {
      bool inside = false;
      for (const TPrintedItem& item : items)
        inside = inside || (static_cast<std::size_t>(item.Page) == w.Page &&
                            w.Left >= item.Left - kTolerance && w.Right <= item.Right + kTolerance &&
                            w.Top >= item.Top - kTolerance && w.Bottom <= item.Bottom + kTolerance);
      EXPECT_TRUE(inside) << "\"" << w.Text << "\" on page " << w.Page << " at [" << w.Left
                          << ", " << w.Right << "] x [" << w.Top << ", " << w.Bottom << "]";
    }
  }

  // No rule crosses a text: a rule passes over or under a text that it runs along, and beside
  // one that it runs across (0.05 mm either way). The texts are the record's items and, where a
  // PDF is given, its words as pdftotext finds them.
  static void ExpectRulesClearOfTexts(const std::vector<TPrintedItem>& items,
                                      const std::vector<TPrintedRule>& rules,
                                      const std::vector<TPdfWord>& words = {}) {
    constexpr double kTolerance = 0.05;
    ASSERT_FALSE(rules.empty());
    const auto crosses = [](const TPrintedRule& r, double left, double top, double right,
                            double bottom) {
      return r.Left < right - kTolerance && r.Right > left + kTolerance &&
             r.Top < bottom - kTolerance && r.Bottom > top + kTolerance;
    };
    for (const TPrintedRule& r : rules) {
      for (const TPrintedItem& item : items)
        EXPECT_FALSE(!item.Picture && item.Page == r.Page &&
                     crosses(r, item.Left, item.Top, item.Right, item.Bottom))
            << "a rule of page " << r.Page << " [" << r.Left << ", " << r.Right << "] x [" << r.Top
            << ", " << r.Bottom << "] crosses " << PositionLine(item) << " [" << item.Left << ", "
            << item.Right << "] x [" << item.Top << ", " << item.Bottom << "]";
      for (const TPdfWord& w : words)
        EXPECT_FALSE(static_cast<std::size_t>(r.Page) == w.Page &&
                     crosses(r, w.Left, w.Top, w.Right, w.Bottom))
            << "a rule of page " << r.Page << " [" << r.Left << ", " << r.Right << "] x [" << r.Top
            << ", " << r.Bottom << "] crosses \"" << w.Text << "\" [" << w.Left << ", " << w.Right
            << "] x [" << w.Top << ", " << w.Bottom << "]";
    }
  }

  // Every word of the PDF stands between the left and the right margin, below the top of the
  // page frame and above the bottom margin (clear of the frame's line at the page's foot).
  void ExpectWordsWithinTheMargins(const std::vector<TPdfWord>& words) {
    constexpr double kTolerance = 0.05;
    const TMarginRec& m = MyPrinter.PrnMargins();
    const double fx = MyPrinter.MmToPixX(), fy = MyPrinter.MmToPixY();
    const double right = MyPrinter.PageWidth() / fx - m.FRightMargin;
    const double bottom = MyPrinter.PageHeight() / fy - m.FBottomMargin;
    const double top = MyPrinter.PageFrame().Top / fy;
    for (const TPdfWord& w : words)
      EXPECT_TRUE(w.Left >= m.FLeftMargin - kTolerance && w.Right <= right + kTolerance &&
                  w.Top >= top - kTolerance && w.Bottom <= bottom + kTolerance)
          << "\"" << w.Text << "\" on page " << w.Page << " at [" << w.Left << ", " << w.Right
          << "] x [" << w.Top << ", " << w.Bottom << "] passes a margin: [" << m.FLeftMargin
          << ", " << right << "] x [" << top << ", " << bottom << "]";
  }

  // The turned watermark lies between the margins: no pixel of its colour (or of its colour
  // blended into the white page at its edges) stands outside them on the first page, drawn at
  // 36 dpi (a pixel's tolerance). pdftotext's boxes of turned words are not the letters' own, so
  // the page is looked at as it is drawn.
  void ExpectWatermarkWithinTheMargins(const std::string& pdf) {
    constexpr int kDpi = 36;
    const std::string stem = pdf.substr(0, pdf.size() - 4) + "_watermark";
    Shell("pdftoppm -r " + std::to_string(kDpi) + " -f 1 -l 1 -png -singlefile '" + pdf + "' '" +
          stem + "'");
    const QImage page(QString::fromStdString(stem + ".png"));
    ASSERT_FALSE(page.isNull()) << stem;
    const TMarginRec& m = MyPrinter.PrnMargins();
    const double perMm = kDpi / 25.4;
    const double pageWidth = MyPrinter.PageWidth() / MyPrinter.MmToPixX();
    const double pageHeight = MyPrinter.PageHeight() / MyPrinter.MmToPixY();
    const int left = static_cast<int>(std::floor(m.FLeftMargin * perMm)) - 1;
    const int right = static_cast<int>(std::ceil((pageWidth - m.FRightMargin) * perMm)) + 1;
    const int top = static_cast<int>(std::floor(m.FTopMargin * perMm)) - 1;
    const int bottom = static_cast<int>(std::ceil((pageHeight - m.FBottomMargin) * perMm)) + 1;
    int outside = 0, inside = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        const bool pink = c.red() >= 235 && c.red() - c.green() >= 8 &&
                          std::abs(c.green() - c.blue()) <= 20;
        if (!pink) continue;
        const bool within = x >= left && x <= right && y >= top && y <= bottom;
        (within ? inside : outside) += 1;
      }
    EXPECT_GT(inside, 0) << stem;
    EXPECT_EQ(outside, 0) << stem << ": pixels of the watermark outside the margins";
  }

  // No two texts overlap: the record's texts of different lines (letters lowered or raised by a
  // quarter line included), and the PDF's words, each box from its font's ascent to its
  // descent: outside the pictures not at all, in a picture (a graph's labels, legends and
  // values) by no more than 40 % of the lower word's height.
  static void ExpectNoTextsOverlap(const std::vector<TPrintedItem>& items,
                                   const std::vector<TPdfWord>& words) {
    constexpr double kTolerance = 0.05;
    const auto meet = [](double l1, double t1, double r1, double b1, double l2, double t2,
                         double r2, double b2) {
      return l1 < r2 - kTolerance && l2 < r1 - kTolerance && t1 < b2 - kTolerance &&
             t2 < b1 - kTolerance;
    };
    for (std::size_t i = 0; i < items.size(); ++i)
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        const TPrintedItem& a = items[i];
        const TPrintedItem& b = items[j];
        if (a.Picture || b.Picture || a.Page != b.Page || a.Line == b.Line) continue;
        EXPECT_FALSE(meet(a.Left, a.Top, a.Right, a.Bottom, b.Left, b.Top, b.Right, b.Bottom))
            << PositionLine(a) << " [" << a.Top << ", " << a.Bottom << "] overlaps "
            << PositionLine(b) << " [" << b.Top << ", " << b.Bottom << "]";
      }
    std::vector<bool> inPicture;
    for (const TPdfWord& w : words)
      inPicture.push_back(std::any_of(items.begin(), items.end(), [&w](const TPrintedItem& p) {
        return p.Picture && static_cast<std::size_t>(p.Page) == w.Page && w.Top >= p.Top &&
               w.Bottom <= p.Bottom;
      }));
    for (std::size_t i = 0; i < words.size(); ++i)
      for (std::size_t j = i + 1; j < words.size() && words[j].Page == words[i].Page; ++j) {
        const TPdfWord& a = words[i];
        const TPdfWord& b = words[j];
        const double across = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
        const double down = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
        const double allowed = inPicture[i] || inPicture[j]
                                   ? 0.4 * std::min(a.Bottom - a.Top, b.Bottom - b.Top)
                                   : kTolerance;
        EXPECT_FALSE(across > kTolerance && down > allowed)
            << "\"" << a.Text << "\" [" << a.Left << ", " << a.Right << "] x [" << a.Top << ", "
            << a.Bottom << "] overlaps \"" << b.Text << "\" [" << b.Left << ", " << b.Right
            << "] x [" << b.Top << ", " << b.Bottom << "] on page " << a.Page;
      }
  }

  // The texts that head what follows them: the centred titles and the headings of the sections'
  // blocks.
  std::vector<std::string> HeadingTexts(const std::vector<TPrintedItem>& items) const {
    std::vector<std::string> headings = {P(26), P(49), P(52), P(60), P(64), P(68), P(90),
                                         P(92), P(110), P(105) + ":", "- " + P(123)};
    for (const int32_t level : {46, 47})
      headings.push_back(FormatMessageText(P(80), {P(level)}));
    for (const char* level : {"1", "2"})
      headings.push_back(FormatMessageText(P(95), {level}));
    for (const TPrintedItem& item : items)
      if (!item.Picture && item.Align == TA_CENTER) headings.push_back(item.Text);
    return headings;
  }

  // No page but the last ends with a heading: the last line pdftotext reads on the page is none
  // of them.
  void ExpectNoHeadingEndsAPage(const std::vector<TPdfWord>& words,
                                const std::vector<TPrintedItem>& items) {
    const std::vector<std::string> headings = HeadingTexts(items);
    const std::size_t pages = words.empty() ? 0 : words.back().Page;
    for (std::size_t page = 1; page < pages; ++page) {
      const TPdfWord* lowest = nullptr;
      for (const TPdfWord& w : words)
        if (w.Page == page && (lowest == nullptr || w.Bottom > lowest->Bottom)) lowest = &w;
      if (lowest == nullptr) continue;
      std::string line;
      for (const TPdfWord& w : words)
        if (w.Line == lowest->Line) line += (line.empty() ? "" : " ") + w.Text;
      EXPECT_TRUE(std::find(headings.begin(), headings.end(), line) == headings.end())
          << "page " << page << " ends with the heading \"" << line << "\"";
    }
  }

  // The lines of a wrapped text stand on one page.
  static void ExpectWrappedTextsOnOnePage(const std::vector<TPrintedItem>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
      for (std::size_t j = i + 1; j < items.size() && items[i].Wrap > 0; ++j)
        EXPECT_FALSE(items[j].Wrap == items[i].Wrap && items[j].Page != items[i].Page)
            << "\"" << items[i].Text << "\" on page " << items[i].Page << " goes on with \""
            << items[j].Text << "\" on page " << items[j].Page;
  }

  // No line of the report is cut by a page break, so no value stands on another page than its
  // label: below its header every page begins with a title (centred), a picture or a line that
  // starts at the left column, never with the rest of a line (a value wrapped or moved to a
  // line of its own, a column of figures), and no page but the last ends with a title or a
  // heading.
  void ExpectNoLineContinuesOnANewPage(const std::vector<TPrintedItem>& items,
                                       const std::vector<TPrintedRule>& rules) {
    const double leftColumn = MyPrinter.LeftMargin() + 3.0;
    const int32_t pages = items.empty() ? 0 : items.back().Page;
    for (int32_t page = 1; page <= pages; ++page) {
      // The rule under the page's header is the first rule of the page.
      const auto rule = std::find_if(rules.begin(), rules.end(),
                                     [page](const TPrintedRule& r) { return r.Page == page; });
      ASSERT_NE(rule, rules.end()) << "page " << page;
      const TPrintedItem* first = nullptr;
      for (const TPrintedItem& item : items)
        if (item.Page == page && item.Top > rule->Bottom && (first == nullptr || item.Top < first->Top))
          first = &item;
      if (first == nullptr) continue;
      bool starts = first->Picture;
      double left = first->Left;
      for (const TPrintedItem& item : items)
        if (item.Page == page && item.Line == first->Line && !item.Picture) {
          starts = starts || item.Align == TA_CENTER;
          left = std::min(left, item.Left);
        }
      EXPECT_TRUE(starts || left <= leftColumn)
          << "page " << page << " begins with the rest of a line: " << PositionLine(*first);
      // Nor does a page end with a title or a heading whose lines stand on the next page.
      if (page == pages) continue;
      const TPrintedItem* last = nullptr;
      for (const TPrintedItem& item : items)
        if (item.Page == page && (last == nullptr || item.Top > last->Top)) last = &item;
      if (last == nullptr || last->Picture) continue;
      bool title = true;
      for (const TPrintedItem& item : items)
        if (item.Page == page && item.Line == last->Line && !item.Picture)
          title = title && item.Align == TA_CENTER;
      const std::vector<std::string> headings = HeadingTexts(items);
      EXPECT_FALSE(title || std::find(headings.begin(), headings.end(), last->Text) !=
                                headings.end())
          << "page " << page << " ends with a heading: " << PositionLine(*last);
    }
  }

  // The width of a blank of the report's font (mm).
  double SpaceWidth() {
    Printer().SelectPdf(Artifact("measure.pdf"));
    TCanvas& c = Printer().Canvas();
    TFont f = MyPrinter.Font();
    f.PixelsPerInch = Printer().LogPixelsY();
    f.SetSize(MyPrinter.Font().Size());
    c.Font = f;
    return c.TextWidth(" ") * 25.4 / Printer().LogPixelsX();
  }

 private:
  std::string FSavedVersion;
  TFont FSavedFont;
};

// The walls and languages of the layout tests.
struct TLayoutCase {
  TLayoutWall Wall;
  TLanguageFlag Lanq;
  const char* Locale;
  const char* Stem;
};
// Every wall in Finnish and in English under a British and an American locale (whose times
// run longer than its dates), the worn filled piles in Finnish and in British English.
const TLayoutCase kLayoutCases[] = {
    {kLayoutWalls[0], LanqFinnish, "fi_FI", "fi"},      {kLayoutWalls[0], LanqEnglish, "en_GB", "en"},
    {kLayoutWalls[0], LanqEnglish, "en_US", "en_US"},   {kLayoutWalls[1], LanqFinnish, "fi_FI", "fi"},
    {kLayoutWalls[1], LanqEnglish, "en_GB", "en"},      {kLayoutWalls[1], LanqEnglish, "en_US", "en_US"},
    {kLayoutWalls[2], LanqFinnish, "fi_FI", "fi"},      {kLayoutWalls[2], LanqEnglish, "en_GB", "en"},
    {kLayoutWalls[2], LanqEnglish, "en_US", "en_US"},   {kWornFilledPiles[0], LanqFinnish, "fi_FI", "fi"},
    {kWornFilledPiles[0], LanqEnglish, "en_GB", "en"},  {kWornFilledPiles[1], LanqFinnish, "fi_FI", "fi"},
    {kWornFilledPiles[1], LanqEnglish, "en_GB", "en"},
};

// Writes the positions of one wall and language into the record, in place of what it held for
// them (KORV_RECORD_REPORT_POSITIONS set: run the cases one after another).
void RecordPositions(const std::string& name, const std::vector<TPrintedItem>& items) {
  std::vector<std::pair<std::string, std::string>> sections;
  {
    std::ifstream file(PositionsFile());
    for (std::string line; std::getline(file, line);) {
      if (!line.empty() && line.front() == '[')
        sections.emplace_back(line, "");
      else if (!sections.empty())
        sections.back().second += line + "\n";
    }
  }
  std::string lines;
  for (const TPrintedItem& item : items)
    lines += PositionLine(item) + "\n";
  const std::string header = "[" + name + "]";
  const auto at = std::find_if(sections.begin(), sections.end(),
                               [&header](const auto& s) { return s.first == header; });
  if (at == sections.end())
    sections.emplace_back(header, lines);
  else
    at->second = lines;
  std::ofstream file(PositionsFile());
  for (const auto& [head, body] : sections)
    file << head << "\n" << body;
}

class FrTulvalReportLayoutTest : public FrTulvalLayoutTest,
                                 public ::testing::WithParamInterface<TLayoutCase> {};

// The whole report of a wall in a language at every font size of the print page (8 to 12
// points) and at two margins, read back from its PDF: every text holds its place inside the
// frame, each word within the margins and above the bottom margin, no two lines overlap (the
// lowered letters of "d<SUB>1</SUB>" included), no rule crosses a text, and no line is cut by
// a page break. At the program's own font and margins the texts stand where the record of
// positions has them.
TEST_P(FrTulvalReportLayoutTest, EveryTextHoldsItsPlaceAtEveryFontSizeAndMargin) {
  const TLayoutCase& c = GetParam();
  const bool recordPositions = std::getenv("KORV_RECORD_REPORT_POSITIONS") != nullptr;
  TLocaleScope locale(c.Locale);
  SetReportLanguage(c.Lanq);
  ComputeWall(c.Wall);
  const std::vector<TReportSetting> settings = ReportSettings();
  for (const TReportSetting& setting : settings) {
    const std::string stem = "layout_" + c.Wall.Stem() + "_" + c.Stem + "_" + setting.Name;
    SCOPED_TRACE(stem);
    Apply(setting);
    // Pictures of the pages at the program's own settings and at wide margins and 10 points (a
    // table's PDFs are all kept to be looked at).
    const bool pictures =
        &setting == &settings.front() || setting.Name == "margins20_25_35_30_font10";
    const std::vector<TPrintedItem> items = RecordedReport(stem, pictures);
    ASSERT_FALSE(items.empty());
    const std::string pdf = Artifact(stem + ".pdf");
    const std::vector<TPdfWord> words = PdfWords(pdf);
    const std::vector<TPdfWord> watermark = PdfTurnedWords(pdf, words);
    ExpectItemsApartInsideTheFrame(items);
    ExpectPdfWordsInItems(words, items);
    ExpectRulesClearOfTexts(items, MyPrinter.PrintedRules(), words);
    ExpectWordsWithinTheMargins(words);
    // The watermark stands on every page, inside the margins too.
    EXPECT_GE(watermark.size(), static_cast<std::size_t>(items.back().Page));
    ExpectWatermarkWithinTheMargins(pdf);
    ExpectNoTextsOverlap(items, words);
    ExpectNoLineContinuesOnANewPage(items, MyPrinter.PrintedRules());
    ExpectNoHeadingEndsAPage(words, items);
    ExpectWrappedTextsOnOnePage(items);
    ExpectBlocksWithWhatTheyIntroduce(items);
    ExpectPairsApart(items);
    ExpectCO2SumsAsPrinted(items);
    // The preview lays out the same pages; drawn at 100 dpi, no line of any picture runs through
    // a text of them, nor a curve through a word of the PDF.
    const std::unique_ptr<TPrintOut> preview = PreviewedReport();
    ExpectSameLayout(items, MyPrinter.PrintedItems());
    const TCrossings crossed = LinesThroughTexts(*preview, words, stem);
    EXPECT_TRUE(crossed.Texts.empty())
        << crossed.Texts.size() << " texts crossed, the first " << crossed.Texts.front();
    EXPECT_TRUE(crossed.Words.empty())
        << crossed.Words.size() << " words crossed, the first " << crossed.Words.front();
    if (&setting != &settings.front()) continue;
    const std::string name = c.Wall.Stem() + " " + c.Stem;
    if (recordPositions)
      RecordPositions(name, items);
    else
      ExpectRecordedPositions(name, items);
  }
}

INSTANTIATE_TEST_SUITE_P(WallsAndLanguages, FrTulvalReportLayoutTest,
                         ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<TLayoutCase>& info) {
                           return info.param.Wall.Stem() + "_" + info.param.Stem;
                         });

// The boxes of the resistances stand clear of their texts and of the texts around them at every
// font size the print page offers and at the narrowest and widest margins, and the value and
// unit of each figure on the first page stay on one line.
TEST_F(FrTulvalLayoutTest, TheResistanceBoxesStandClearOfTheirTextsAtEveryFontSizeAndMargin) {
  const TMarginRec margins[] = {{5, 10, 20, 10}, {20, 20, 40, 40}, {0, 0, 0, 0}, {50, 50, 50, 50}};
  for (const TLayoutWall& wall : kLayoutWalls) {
    for (const TLanguageFlag lanq : {LanqFinnish, LanqEnglish}) {
      SetReportLanguage(lanq);
      ComputeWall(wall);
      ChooseAll();
      for (QCheckBox* box : Boxes())
        box->setChecked(box == Frame->CalcValuesChkBox);
      for (int32_t size = 8; size <= 12; ++size) {
        for (const TMarginRec& m : margins) {
          SCOPED_TRACE(std::string(wall.Design) + " language " + std::to_string(lanq) + " size " +
                       std::to_string(size) + " margins " + std::to_string(m.FTopMargin) + "/" +
                       std::to_string(m.FLeftMargin));
          MyPrinter.SetPrnMargins(m);
          TFont font = MyPrinter.Font();
          font.SetSize(size);
          MyPrinter.SetFont(font);
          MyPrinter.SetRecordItems(true);
          Report();
          ASSERT_TRUE(Frame->LastRunSucceeded());
          const std::vector<TPrintedItem>& items = MyPrinter.PrintedItems();
          ExpectRulesClearOfTexts(items, MyPrinter.PrintedRules());
          // Every box is there with its four rules, besides the rule under each page's header.
          const std::size_t pages = static_cast<std::size_t>(items.back().Page);
          EXPECT_EQ(MyPrinter.PrintedRules().size(), pages + 3 * 4);
          // No line of a figure starts with its unit or ends with a unit cut off it.
          for (const TPrintedItem& item : items) {
            for (const char* unit : {"kg", "CO2/m", "\u00B0"})
              EXPECT_NE(item.Text.rfind(unit, 0), 0u) << PositionLine(item);
            EXPECT_FALSE(item.Text.size() >= 3 &&
                         item.Text.compare(item.Text.size() - 3, 3, " kg") == 0)
                << PositionLine(item);
          }
        }
      }
    }
  }
}

// The print preview in its page width, as it opens on a screen of 1024 x 768 and filling that
// screen: a text that stands a blank or more before the next one on the printed page still does
// in the window, its letters drawn across the width the printer gives them.
TEST_F(FrTulvalLayoutTest, ThePreviewKeepsTheBlanksBetweenTheTextsOfALine) {
  ComputeWall(kLayoutWalls[0]);
  // The preview takes the pages of the printer chosen: an A4 PDF file, as the program offers.
  Printer().SelectPdf(Artifact("preview.pdf"));
  for (const TLanguageFlag lanq : {LanqFinnish, LanqEnglish}) {
    SetReportLanguage(lanq);
    ChooseAll();
    TPrintOut store;
    MyPrinter.SetPrintPreviewer(&store);
    MyPrinter.SetPrintPreview(true);
    Frame->SuoritaTulostus();
    MyPrinter.SetPrintPreviewer(nullptr);
    ASSERT_GT(store.PageCount(), 1);
    TPrintPrevForm& window = *store.Print_Preview();
    window.show();
    const TFont font = MyPrinter.Font();
    for (const int width : {window.width(), 1024}) {
      SCOPED_TRACE(std::to_string(lanq) + " in a window " + std::to_string(width) + " wide");
      window.resize(width, std::max(window.height(), width == 1024 ? 740 : 0));
      window.WidthBtn->click();
      QApplication::processEvents();
      window.grab().save(QString::fromStdString(
          Artifact("preview_" + std::to_string(lanq) + "_" + std::to_string(width) + ".png")));
      for (int32_t page = 1; page <= 2; ++page) {
        const TRecordingCanvas& recorded = store.Page(page)->MetaFile(0);
        const TCanvasPanel* panel = store.Page(page)->Control(0);
        // The texts of the page as printed and as the window draws them, in the same order.
        std::vector<TTextBox> printed, shown;
        TRecordingCanvas printedPage(recorded.LogPixelsY(), recorded.PageSizePixels());
        printedPage.SetTextLog(&printed);
        recorded.Replay(printedPage);
        TImageCanvas screen(panel->width(), panel->height());
        screen.SetTextLog(&shown);
        recorded.ReplayScaled(screen, {0, 0, panel->width(), panel->height()});
        ASSERT_EQ(printed.size(), shown.size());
        const double scale = static_cast<double>(panel->width()) / recorded.PageSizePixels().cx;
        TRecordingCanvas measure(recorded.LogPixelsY(), recorded.PageSizePixels());
        measure.Font = font;
        measure.Font.PixelsPerInch = recorded.LogPixelsY();
        measure.Font.SetSize(font.Size());
        const int32_t blank = measure.TextWidth(" ");
        std::size_t pairs = 0;
        for (std::size_t i = 0; i < printed.size(); ++i)
          for (std::size_t j = 0; j < printed.size(); ++j) {
            const TRect& a = printed[i].Rect;
            const TRect& b = printed[j].Rect;
            // b after a on a's line, a blank or more from it.
            if (i == j || b.Top != a.Top || b.Left - a.Right < blank) continue;
            bool between = false;
            for (std::size_t k = 0; k < printed.size() && !between; ++k)
              between = k != i && k != j && printed[k].Rect.Top == a.Top &&
                        printed[k].Rect.Left >= a.Right && printed[k].Rect.Right <= b.Left;
            if (between) continue;
            ++pairs;
            EXPECT_GE(shown[j].Rect.Left - shown[i].Rect.Right, blank * scale - 1.0)
                << "\"" << printed[i].Text << "\" and \"" << printed[j].Text << "\" on page "
                << page;
          }
        EXPECT_GT(pairs, 20u);
      }
    }
    window.hide();
  }
}

// The preview lays out the pages the printer prints: previewed and then printed from the preview
// window, a report gives the PDF that the print button gives, page by page and line by line, at
// several font sizes and margins, also where the printer stretches the report's columns onto a
// wider or narrower line.
struct TPreviewCase {
  TLayoutWall Wall;
  TLanguageFlag Lanq;
  const char* Locale;
  TReportSetting Setting;
};

TEST_F(FrTulvalLayoutTest, ThePreviewPrintsThePagesThePrinterPrints) {
  const TPreviewCase cases[] = {
      {kLayoutWalls[0], LanqEnglish, "en_GB", {"en_10", {20, 25, 35, 30}, 10}},
      {kLayoutWalls[0], LanqEnglish, "en_GB", {"en_12", {5, 10, 20, 10}, 12}},
      {kLayoutWalls[2], LanqFinnish, "fi_FI", {"fi_8", {40, 5, 5, 40}, 8}},
      {kWornFilledPiles[0], LanqFinnish, "fi_FI", {"fi_11", {40, 5, 5, 40}, 11}},
  };
  for (const TPreviewCase& c : cases) {
    const std::string stem = "preview_print_" + c.Wall.Stem() + "_" + c.Setting.Name;
    SCOPED_TRACE(stem);
    TLocaleScope locale(c.Locale);
    SetReportLanguage(c.Lanq);
    ComputeWall(c.Wall);
    Apply(c.Setting);
    ChooseAll();
    const std::string printed = Artifact(stem + "_printed.pdf");
    const std::vector<std::string> pages = ReportToPdf(printed);
    // The same report previewed, and the preview's pages printed from its window.
    const std::string fromPreview = Artifact(stem + "_previewed.pdf");
    fs::remove(fromPreview);
    Printer().SelectPdf(fromPreview);
    const std::unique_ptr<TPrintOut> store = PreviewedReport();
    store->Print_Preview()->show();
    store->Print_Preview()->PrintAllBtn->click();
    store->Print_Preview()->hide();
    ASSERT_TRUE(fs::exists(fromPreview));
    EXPECT_EQ(store->PageCount(), static_cast<int32_t>(pages.size()));
    const std::vector<std::string> previewed = PdfPages(fromPreview);
    ASSERT_EQ(previewed.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i)
      EXPECT_EQ(previewed[i], pages[i]) << "page " << i + 1;
  }
}

// A Finnish report writes its dates and the time of printing in the Finnish form whatever the
// user's locale: day, month and a year of four digits, and a 24-hour clock without "AM"; a
// report in English follows the user's locale.
TEST_F(FrTulvalLayoutTest, AFinnishReportDatesItsPagesInFinnishUnderAnyLocale) {
  for (const char* name : {"en_US", "en_GB", "fi_FI"}) {
    SCOPED_TRACE(name);
    TLocaleScope locale(name);
    for (const TLanguageFlag lanq : {LanqFinnish, LanqEnglish}) {
      SetReportLanguage(lanq);
      Compute("Type2Empty", [](TDesignModel& m) { m.TargetDate = EncodeDate(2026, 12, 14); });
      Frame->SetPrintTime(EncodeDate(2026, 12, 14) + EncodeTime(8, 7, 10, 0));
      ChooseAll();
      Report();
      ASSERT_TRUE(Frame->LastRunSucceeded());
      const QLocale user;
      const std::string date = lanq == LanqFinnish
                                   ? "14.12.2026"
                                   : user.toString(QDate(2026, 12, 14), QLocale::ShortFormat)
                                         .toStdString();
      const std::string time = lanq == LanqFinnish ? "8.07.10" : TimeToStr(EncodeTime(8, 7, 10, 0));
      EXPECT_EQ(Find(date).size(), static_cast<std::size_t>(Pages()) + 1)
          << "every page's header and the general data's date";
      EXPECT_EQ(Find(time).size(), static_cast<std::size_t>(Pages()));
      if (lanq != LanqFinnish) continue;
      for (const TPlacedText& t : Texts())
        EXPECT_TRUE(t.Op->Text.find("AM") == std::string::npos &&
                    t.Op->Text.find("/26") == std::string::npos)
            << t.Op->Text;
    }
  }
}

// A level whose steel contribution ratio leaves no composite design (the pile page says
// "Composite design is not possible!") prints no composite stiffness: the report says what the
// page says, in the report's language, with the ratio and its limits; a level that allows it
// prints its values as before.
TEST_F(FrTulvalLayoutTest, ALevelWithoutCompositeDesignPrintsNoCompositeValuesAndSaysWhy) {
  const std::pair<TLanguageFlag, const char*> languages[] = {
      {LanqFinnish, "Liittorakennemitoitus ei mahdollinen!"},
      {LanqEnglish, "Composite design is not possible!"}};
  const TLanguageFlag before = InterfaceLanq;
  for (const TLanguageFlag interface : {LanqFinnish, LanqEnglish}) {
    InterfaceLanq = interface;
    LoadLanguageTexts(false);
    for (const auto& [lanq, verdict] : languages) {
      SCOPED_TRACE(std::to_string(interface) + " " + std::to_string(lanq));
      SetReportLanguage(lanq);
      ComputeWall(kWornFilledPiles[0]);
      const TDesignModel& m = DesignModel;
      ASSERT_NE(CheckSteelContributionRatio(m.SteelContributionRatio[1]), 0);
      ASSERT_EQ(CheckSteelContributionRatio(m.SteelContributionRatio[2]), 0);
      ChooseAll();
      MyPrinter.SetRecordItems(true);
      Report();
      const std::vector<TPrintedItem>& items = MyPrinter.PrintedItems();
      const TPrintedItem* upper = FindItem(items, FormatMessageText(P(95), {"1"}));
      const TPrintedItem* lower = FindItem(items, FormatMessageText(P(95), {"2"}));
      ASSERT_TRUE(upper != nullptr && lower != nullptr);
      const std::string says = "- " + std::string(verdict) + " (\u03B4 = " +
                               FloatToFixedText(2, m.SteelContributionRatio[1]) +
                               "; 0.2 \u2264 \u03B4 \u2264 0.9)";
      ASSERT_EQ(upper + 1 < lower, true);
      EXPECT_EQ(upper[1].Text, says);
      for (const TPrintedItem* item = upper + 1; item < lower; ++item)
        EXPECT_EQ(item->Text.find("EI"), std::string::npos) << PositionLine(*item);
      // The lower level's composite stiffnesses.
      EXPECT_NE(FindItem(items, "- " + P(96) + ":", static_cast<std::size_t>(lower - items.data())),
                nullptr);
    }
  }
  InterfaceLanq = before;
  LoadLanguageTexts(false);
}

// A CO2 line adds up as it is printed where its terms round apart: a zig-zag wall whose upper
// piles weigh what makes production and credit round one way and their difference the other
// ("361.3 - 218.0 = 143.4" before) prints the total as the difference of the printed terms.
TEST_F(FrTulvalLayoutTest, ACO2LineAddsUpAsPrintedWhereItsTermsRoundApart) {
  SetReportLanguage(LanqEnglish);
  ComputeWall(kLayoutWalls[2]);
  TDesignModel& m = DesignModel;
  const auto tenths = [](double v) { return std::lround(v * 10); };
  // The first weight from the pile's own up whose terms round apart.
  const double weight = m.PileRecs[1].Weight;
  bool found = false;
  for (int32_t step = 0; step < 2000 && !found; ++step) {
    m.PileRecs[1].Weight = weight + step * 0.01;
    OneBased<double, 0, 2> v;
    CalcLevelCO2(1, v);
    found = tenths(v[0]) - tenths(v[1]) != tenths(v[2]);
  }
  ASSERT_TRUE(found);
  ChooseAll();
  MyPrinter.SetRecordItems(true);
  Report();
  ExpectCO2SumsAsPrinted(MyPrinter.PrintedItems());
}

// The page header stands inside the page frame under every top margin the margin dialog takes
// (0 to 50 mm), its logo beside its title as at the default margin, where it stands as before.
TEST_F(FrTulvalLayoutTest, ThePageHeaderStaysInsideTheFrameAtEveryTopMargin) {
  ComputeWall(kLayoutWalls[0]);
  ChooseAll();
  for (QCheckBox* box : Boxes())
    box->setChecked(false);
  MyPrinter.SetRecordItems(true);
  std::optional<double> logoBelowTitle;
  for (const uint16_t top : {0, 5, 20, 50}) {
    SCOPED_TRACE(top);
    MyPrinter.SetPrnMargins({top, 10, 20, 10});
    Report();
    ASSERT_TRUE(Frame->LastRunSucceeded());
    const std::vector<TPrintedItem>& items = MyPrinter.PrintedItems();
    // The header: everything on page 1 before the general data's title.
    std::vector<TPrintedItem> header;
    for (const TPrintedItem& item : items) {
      if (item.Text == P(8)) break;
      header.push_back(item);
    }
    ASSERT_GE(header.size(), 9u);  // the logo, title, version, page, date, company, time
    const TPrintedItem& logo = header.front();
    const TPrintedItem& title = header[1];
    ASSERT_TRUE(logo.Picture);
    ASSERT_EQ(title.Text, P(1));
    const double frameTop = MyPrinter.PageFrame().Top / MyPrinter.MmToPixY();
    for (const TPrintedItem& item : header)
      EXPECT_GE(item.Top, frameTop) << PositionLine(item);
    // The title's line starts 2 mm from the top, or 3 mm above a larger margin, one line of the
    // header's 10 points below it.
    TCanvas& c = Printer().Canvas();
    c.Font = MyPrinter.Font();
    c.Font.PixelsPerInch = Printer().LogPixelsY();
    c.Font.SetSize(10);
    c.Font.Style = fsBold;
    const TTextMetric tm = c.GetTextMetrics();
    EXPECT_NEAR(title.Top - MyPrinter.Mm_PixY(std::max(2, top - 3)) / MyPrinter.MmToPixY(),
                (tm.Height + tm.ExternalLeading) / MyPrinter.MmToPixY(), 0.05);
    if (!logoBelowTitle) logoBelowTitle = logo.Top - title.Top;
    EXPECT_NEAR(logo.Top - title.Top, *logoBelowTitle, 0.05);
  }
}

// A wall with sheet piles whose profile is missing says, where the maker and the profile would
// stand, that its results are those of the piles alone.
TEST_F(FrTulvalLayoutTest, AWallWithoutItsSheetPileProfileSaysSoWhereTheProfileWouldStand) {
  for (const TLanguageFlag lanq : {LanqFinnish, LanqEnglish}) {
    SetReportLanguage(lanq);
    // The maker chosen, its profile not.
    Compute("Type1Empty", [](TDesignModel& m) {
      m.SheetPileMakers[1] = {"ArcelorMittal", MakerArcelorMittal};
      m.SelectedSheetPile[1] = nullptr;
    });
    ASSERT_TRUE(IsSheetPileProfileMissing());
    ChooseAll();
    Report();
    EXPECT_TRUE(Printed(P(72))) << P(72);
    EXPECT_FALSE(Printed("ArcelorMittal / "));
    ComputeWall(kLayoutWalls[0]);
    Report();
    EXPECT_TRUE(Printed("ArcelorMittal / AZ 18-700"));
    EXPECT_FALSE(Printed(P(72)));
  }
}

// A level whose design loads the wall does not carry is named, in bold, on the first page under
// the resistances and again under the M-N-V graph; a design that carries its loads prints no such
// line.
TEST_F(FrTulvalLayoutTest, TheReportNamesTheLevelsWhoseLoadsAreNotCarried) {
  for (const TLanguageFlag lanq : {LanqFinnish, LanqEnglish}) {
    SetReportLanguage(lanq);
    ComputeWall(kLayoutWalls[1]);
    ChooseAll();
    Report();
    for (const TPlacedText& t : Texts())
      EXPECT_EQ(t.Op->Text.find(FormatMessageText(P(34), {""})), std::string::npos) << t.Op->Text;
    DesignModel.LevelLoads[2].M = 9000;
    ASSERT_FALSE(CheckDesignLoads()[2].Carried());
    ASSERT_TRUE(CheckDesignLoads()[1].Carried());
    Report();
    const std::vector<TPlacedText> lines = Find(FormatMessageText(P(34), {P(47)}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Op->State.Font.Style, fsBold);
    EXPECT_EQ(lines[0].Page, One(P(74)).Page);  // with the resistances
    const TPlacedText graph = One(P(120));
    EXPECT_EQ(lines[1].Page, graph.Page);  // under the M-N-V graph
    EXPECT_GT(lines[1].At.Y, graph.At.Y + MyPrinter.Mm_PixY(MinPictureHeight));
  }
}

// The trial wall with MEd 300 kNm/m on its upper level and 400 on its lower one (VEd 20 kN/m,
// NEd not given): the PDF names the lower level, not the upper, on page 1 and under the M-N-V
// graph, where the line stands clear of the graph; with 300 on the lower level as well the wall
// carries both and no such line is printed.
TEST_F(FrTulvalLayoutTest, TheTrialWallNamesTheLevelWhoseLoadsItDoesNotCarry) {
  for (const TLanguageCase& language : {TLanguageCase{LanqFinnish, "fi_FI", "fi", "", ""},
                                        TLanguageCase{LanqEnglish, "en_GB", "en", "", ""}}) {
    SCOPED_TRACE(language.Stem);
    TLocaleScope locale(language.Locale);
    SetReportLanguage(language.Lanq);
    const std::string prefix = FormatMessageText(P(34), {""});
    const std::string lower = FormatMessageText(P(34), {P(47)});
    for (const double lowerMEd : {400.0, 300.0}) {
      test::LoadTrialWall();
      TDesignModel& m = DesignModel;
      m.LevelLoads[1] = {20, 1, 300, true, false};
      m.LevelLoads[2] = {20, 1, lowerMEd, true, false};
      ASSERT_EQ(Run(true), 0);
      const TDesignLoadVerdicts verdicts = CheckDesignLoads();
      ASSERT_TRUE(verdicts[1].Carried());
      ASSERT_EQ(verdicts[2].Carried(), lowerMEd == 300.0);
      ChooseAll();
      ASSERT_TRUE(Frame->MNVCurveChkBox->isChecked());
      MyPrinter.SetRecordItems(true);
      const std::string stem = "report_trial_wall_" + std::string(language.Stem) + "_" +
                               FloatToFixedText(0, lowerMEd);
      const std::vector<std::string> pages = ReportToPdf(Artifact(stem + ".pdf"));
      ASSERT_GE(pages.size(), 3u);
      const std::vector<std::string> withTurned = PdfPages(Artifact(stem + ".pdf"), true);
      ASSERT_EQ(withTurned.size(), pages.size());
      std::size_t named = 0;
      for (std::size_t i = 0; i < pages.size(); ++i)
        for (std::size_t at = pages[i].find(prefix); at != std::string::npos;
             at = pages[i].find(prefix, at + 1)) {
          EXPECT_EQ(pages[i].compare(at, lower.size() + 1, lower + "\n"), 0)
              << pages[i].substr(at, 80);  // the lower level, and it alone
          EXPECT_TRUE(named == 0 ? i == 0 : Contains(withTurned[i], P(120))) << i;
          ++named;
        }
      EXPECT_EQ(named, lowerMEd == 300.0 ? 0u : 2u);
      if (named == 2) {
        // Under the graph, clear of it.
        const std::vector<TPrintedItem> items = MyPrinter.PrintedItems();
        const auto line = std::find_if(items.rbegin(), items.rend(), [&](const TPrintedItem& i) {
          return i.Text == lower;
        });
        const auto graph = std::find_if(items.rbegin(), items.rend(),
                                        [](const TPrintedItem& i) { return i.Picture; });
        ASSERT_TRUE(line != items.rend() && graph != items.rend());
        EXPECT_EQ(line->Page, graph->Page);
        EXPECT_GT(line->Top, graph->Bottom);
        ExpectItemsApartInsideTheFrame(items);
        ExpectPdfWordsInItems(PdfWords(Artifact(stem + ".pdf")), items);
      }
    }
  }
}

// A zig-zag wall whose sheet piles have no profile, its piles VYs800 (813 mm) at 20 degrees
// standing almost touching along the wall: the neighbour of the lower middle pile lies over the
// whole dimension line of the depth, so that no place along it is clear. Printed (into a PDF)
// and previewed, the depth "hs = ..." stands clear of every line of the section (the piles'
// rings, their bars, the locks and the wall line through the piles' centres) at 8, 10 and 12
// points and three margins, in both languages.
TEST_F(FrTulvalLayoutTest, TheDepthOfAZigZagWallWithoutItsProfileStandsClearOfItsPiles) {
  const std::pair<const char*, TMarginRec> margins[] = {{"default", {5, 10, 20, 10}},
                                                        {"margins20_25_35_30", {20, 25, 35, 30}},
                                                        {"margins40_5_5_40", {40, 5, 5, 40}}};
  for (const TLanguageFlag lanq : {LanqFinnish, LanqEnglish}) {
    SetReportLanguage(lanq);
    Compute("Type3Empty", [](TDesignModel& m) {
      m.LockType = LockTypeE22;
      m.SheetPileMakers[1] = {"ArcelorMittal", MakerArcelorMittal};
      m.SelectedSheetPile[1] = nullptr;
      m.SheetPileRecs[1] = TSheetPileRec{};
      m.SheetAngle[1] = 20;
      m.PileRecs[1] = test::FindVyPile("VYs800/12.5").PileRec();
      m.PileRecs[2] = test::FindVyPile("VYs800/10").PileRec();
      m.FillType = FillConcreteBars;
      LayoutBars(true, 12, test::FindBarSize(20), m.ConcreteCover, 1);
      SetBarSteel(m.BarSteelObj);
    });
    ASSERT_TRUE(IsSheetPileProfileMissing());
    ASSERT_EQ(DesignModel.WallType, WallTypeZigZagWall);
    for (const auto& [name, margin] : margins)
      for (const int32_t size : {8, 10, 12}) {
        const std::string stem = std::string("zigzag_depth_") +
                                 (lanq == LanqEnglish ? "en_" : "fi_") + name + "_font" +
                                 std::to_string(size);
        SCOPED_TRACE(stem);
        Apply({stem, margin, size});
        const auto check = [&](TPrintOut& preview, const std::string& order) {
          SCOPED_TRACE(order);
          std::size_t depths = 0;
          for (int32_t n = 1; n <= preview.PageCount(); ++n)
            for (const TTextBox& box : LinesOf(preview.Page(n)->MetaFile(0)).Texts)
              depths += box.Text.rfind("hs = ", 0) == 0 ? 1 : 0;
          EXPECT_EQ(depths, 1u);
          const TCrossings crossed = LinesThroughTexts(preview, {}, stem + "_" + order);
          for (const std::string& text : crossed.Texts)
            EXPECT_EQ(text.find("\"hs = "), std::string::npos) << text;
        };
        // Previewed first, on a printer that measures its fonts (the PDF printer chosen, no
        // report printed yet), and after the report was printed.
        Printer().SelectPdf(Artifact(stem + "_unprinted.pdf"));
        check(*PreviewedReport(), "preview_first");
        RecordedReport(stem, false);
        check(*PreviewedReport(), "after_print");
      }
  }
}

}  // namespace
}  // namespace korvalinjari
