// The sections of text of the design report and its cross-section picture.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "CoordIma.h"
#include "DesignCodeRules.h"
#include "ErrorUni.h"
#include "FrTulval.h"
#include "KaytMuutUi.h"
#include "NumberText.h"
#include "ReportRules.h"
#include "UPrint.h"
#include "VivuzCalc.h"
#include "VivuzDraw.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

// A tab table of the report: stops given in millimetres and kept in printer pixels.
struct TTabTable {
  std::array<int32_t, 12> Stops{};
  int32_t Count = 0;

  void Set(std::initializer_list<int32_t> mm) {
    Stops.fill(0);
    std::copy(mm.begin(), mm.end(), Stops.begin());
    Count = static_cast<int32_t>(mm.size());
    MyPrinter.LaskeXPixKohdat(Count, Stops);
  }
  int32_t operator[](std::size_t i) const {
    if (i >= static_cast<std::size_t>(Count)) RaiseRangeError("Tab stop");
    return Stops[i];
  }
  std::span<const int32_t> Span() const {
    return {Stops.data(), static_cast<std::size_t>(Count)};
  }
};

// The tables of the report, set by the general data section; the resistances and the
// intermediate values set their own.
TTabTable TabA, TabB, TabC, TabD;

// Number modes and decimals of the printer's number operations.
constexpr uint16_t kFixed = 1;
// The picture of the section: the part of the page it takes and its margins (mm).
constexpr int32_t kSectionShare = 4;
constexpr double kSectionMarginSide = 10, kSectionMarginBottom = 5;
constexpr double kSectionMarginTop = 10, kZigZagSectionMarginTop = 15;

std::string Str(double x, int decimals) {
  return FloatToFixedText(decimals, x);
}

// The name of a bar size without the area the list's name carries after it ("Ø20       314.2"
// is printed "Ø20").
std::string BarSizeName(const std::string& name) {
  const std::size_t start = name.find_first_not_of(' ');
  if (start == std::string::npos) return std::string();
  const std::size_t end = name.find(' ', start);
  return name.substr(start, end == std::string::npos ? end : end - start);
}

// A label of the intermediate values with its equals sign: "d<SUB>1</SUB> =".
std::string Symbol(const char* name) {
  return std::string(name) + " =";
}

// A text without its raising and lowering tags, as wide as it is written.
std::string WithoutTags(std::string text) {
  for (const char* tag : {"<SUB>", "</SUB>", "<SUP>", "</SUP>", "<sub>", "</sub>", "<sup>", "</sup>"})
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag))
      text.erase(at, std::char_traits<char>::length(tag));
  return text;
}

// A value of the intermediate values on the current line, in the columns of the printer's
// numbers with a text (PrnTxtNumber): the text at stop 0, the symbol at stop 1, the number ending
// at stop 3 and its unit at stop 4. A number too wide for its column moves the symbol left, so
// that symbol and number never run into each other.
void ValueAt(const TTabTable& t, const std::string& text, const std::string& symbol,
             const std::string& unit, double value, uint16_t decimals) {
  TMyPrinter& p = MyPrinter;
  TCanvas& c = p.Canvas();
  p.SetPrnHorizontalAlign(PrnAlignLeft);
  if (!text.empty()) p.PrnPixTxt(text, t[0]);
  const int32_t room = t[3] - c.TextWidth(PrnNumberText(value, kFixed, decimals)) -
                       c.TextWidth(" ") - c.TextWidth(WithoutTags(symbol));
  if (!symbol.empty()) p.PrnPixTxt(symbol, std::min(t[1], room));
  p.PrnUnitNumber(unit, value, kFixed, decimals, 3, t.Span());
}

// The same on a new line.
void ValueLine(const TTabTable& t, const std::string& text, const std::string& symbol,
               const std::string& unit, double value, uint16_t decimals) {
  MyPrinter.NewLine();
  ValueAt(t, text, symbol, unit, value, decimals);
}

// The column heading of the two tubes of a zig-zag wall: "outer tube 1" ending 1 mm left of
// the stop, "/" centred on it and "inner tube 2" starting 1 mm right of it.
void TubeHeadingLine(int32_t stop, const std::string& outer, const std::string& inner) {
  TMyPrinter& p = MyPrinter;
  p.NewLine();
  p.BeginItem();
  p.SetPrnHorizontalAlign(PrnAlignRight);
  p.PrnPixTxt(outer + " 1", stop - p.Mm_PixX(1));
  p.SetPrnHorizontalAlign(PrnAlignCentre);
  p.PrnPixTxt("/", stop);
  p.SetPrnHorizontalAlign(PrnAlignLeft);
  p.PrnPixTxt(inner + " 2", stop + p.Mm_PixX(1));
  p.EndItem(stop, TA_CENTER);
}

}  // namespace

void TTulValFrame::KeepLines(int32_t Lines) {
  if (!MyPrinter.CheckPageEnd(Lines)) MyPrinter.NewLine();
}

void TTulValFrame::PrintWrapped(const std::string& Text) {
  TMyPrinter& p = MyPrinter;
  TTextList lines;
  const int32_t fit = std::max<int32_t>(1, p.TextCutPoint(Text, -1, 0));
  p.PrnTxtLines(Text, lines, fit, 0);
  for (const std::string& line : lines)
    p.PrnTxtLine(line);
}

// ---- General data -----------------------------------------------------------------------------

void TTulValFrame::PrintGeneralData() {
  TMyPrinter& p = MyPrinter;
  if (!p.Printing()) return;
  const TDesignModel& m = DesignModel;
  TabA.Set({0, 60, 110});
  TabB.Set({90, 150, 200});
  TabC.Set({0, 60, 80, 100, 101, 110, 130, 150, 151});
  TabD.Set({90, 100, 105, 106, 115, 125, 130, 131});
  p.PrnKeskitaOtsikko(fsBold, P(8));

  const auto item = [&](int32_t label, const std::string& value) {
    p.PrnPixTabbedLine("\t" + P(label) + ":\t" + value, 2, TabA.Span());
  };
  if (!m.TargetTexts[1].empty()) item(9, m.TargetTexts[1]);
  if (!m.TargetTexts[3].empty()) item(10, m.TargetTexts[3]);
  if (!m.TargetTexts[2].empty()) item(11, m.TargetTexts[2]);
  item(12, DateToStr(m.TargetDate));
  p.NewLine();

  // The design code.
  const int32_t code = m.DesignCode[1];
  const int32_t codeText = DesignCodeReportText(code);
  std::string codeName = codeText >= 0 ? P(codeText) : std::string();
  if (code == 166) codeName += ",  LF" + std::to_string(m.DesignOptions + 1);
  item(13, codeName);
  if (code == 166) {
    std::string reference;
    GetCodeReferenceText(m.DesignCode, reference);
    p.PrnPixTabbedLine("\t \t" + reference, 2, TabA.Span());
  }
  p.NewLine();

  // The partial factors.
  const TPartialFactorSet& f = m.PartialFactorSet;
  p.PrnPixTxt(P(26), TabA[0]);
  p.PrnPixTabbedLine("\t- " + P(27) + ":\t" + Str(f.GammaM0, 2), 2, TabA.Span());
  p.PrnPixTabbedLine("\t  - " + P(104) + ":\t" + Str(f.GammaM1, 2), 2, TabA.Span());
  p.PrnPixTabbedLine("\t- " + P(28) + ":\t" + Str(f.GammaS, 2), 2, TabA.Span());
  p.PrnPixTabbedLine("\t- " + P(29) + ":\t" + Str(f.GammaC, 2), 2, TabA.Span());
  p.NewLine();

  // The wall and its lock.
  const int32_t wallText = WallTypeReportText(m.WallType);
  const int32_t lockText = LockTypeReportText(m.LockType);
  p.PrnPixTabbedLine("\t" + P(39) + ":\t" + (wallText >= 0 ? P(wallText) : std::string()) + "\t" +
                         (lockText >= 0 ? P(lockText) : std::string()),
                     3, TabA.Span());
  p.NewLine();
  p.NewLine();

  // The piles of both levels.
  const auto size = [](const TPileRec& pile) {
    return FloatToStrF(pile.Diameter, 4, 1) + "/" + FloatToStrF(pile.Wall, 4, 2);
  };
  p.PrnPixTxt(P(49), TabA[0]);
  p.PrnPixTabbedLine("\t- " + P(50) + ":\t" + size(m.PileRecs[1]) + "\t" + size(m.PileRecs[2]), 3,
                     TabA.Span());
  p.PrnPixTabbedLine(
      "\t- " + P(51) + ":\t" + m.SteelRecs[1].TerLujTxt + "\t" + m.SteelRecs[2].TerLujTxt, 3,
      TabA.Span());

  // The corrosion allowances of both levels: against air, against soil, and inside (the one
  // the results were computed with).
  const TCorrosionAllowances& c = m.CorrosionAllowances;
  for (int32_t level = 1; level <= 2; ++level) {
    const std::string label = "- " + P(level == 1 ? 55 : 56) + ":";
    p.PrnTxtNumberLine(label, P(57), "", "mm", c.Air[level], kFixed, 1, 0, TabC.Span());
    p.PrnTxtNumber(P(58), "", "mm", c.Soil[level], kFixed, 1, 5, TabC.Span());
    p.PrnTxtNumberLine(" ", P(59), "", "mm", c.Inside[level][1], kFixed, 1, 0, TabC.Span());
  }

  // The inner tube.
  if (m.FillType == FillConcreteBarsTube && m.TubeRec.FileId > 0) {
    p.NewLine();
    p.NewLine();
    p.PrnPixTxt(P(52), TabA[0]);
    p.PrnPixTabbedLine("\t- " + P(50) + ":\t" + m.TubeRec.PileName, 2, TabA.Span());
    p.PrnPixTabbedLine("\t- " + P(54) + ":\t" + m.TubeRec.Strength.TerLujTxt, 2, TabA.Span());
    p.NewLine();
  }

  // The fill, and beside it the bars.
  if (m.FillType >= FillFilled && m.FillType <= FillConcreteBarsTube) {
    p.NewLine();
    p.NewLine();
    const int32_t fillTop = p.CurrentHeight();
    const int32_t fillLine = p.CurrentLine();
    p.PrnPixTxt(P(60), TabA[0]);
    p.PrnPixTabbedLine("\t- " + P(61) + ":\t" + m.ConcreteRec.BetLujTxt, 2, TabA.Span());
    p.PrnPixTabbedLine("\t- " + P(62) + ":\t" + Str(m.CreepFactor, 1), 2, TabA.Span());
    p.PrnPixTabbedLine("\t- " + P(63) + ":\t" + Str(m.DeadFactor, 2), 2, TabA.Span());
    if (m.FillType == FillConcreteBars) {
      const int32_t fillBottom = p.CurrentHeight();
      const int32_t fillEnd = p.CurrentLine();
      p.SetCurrentHeight(fillTop);
      p.SetCurrentLine(fillLine);
      p.PrnPixTxt(P(64), TabB[0]);
      p.PrnPixTabbedLine("\t- " + P(65) + ":\t" + m.BarSteelRec.TerLujTxt, 2, TabB.Span());
      p.PrnPixTabbedLine("\t- " + P(66) + ":\t" + std::to_string(m.BarCount) + "*" +
                             std::to_string(m.BarBundle) + "*" + BarSizeName(m.BarSizeRec.TerKokoTxt),
                         2, TabB.Span());
      p.PrnPixTabbedLine("\t- " + P(67) + ":\t" + Str(m.ConcreteCover, 0) + " mm", 2,
                         TabB.Span());
      // The two blocks end together (a page break inside the bar block leaves it there).
      if (p.CurrentHeight() < fillBottom) {
        p.SetCurrentHeight(fillBottom);
        p.SetCurrentLine(fillEnd);
      }
    }
  }

  // The sheet piles.
  if (m.WallType == WallTypeZavezErod || m.WallType == WallTypeZigZagWall) {
    p.NewLine();
    p.NewLine();
    p.PrnPixTxt(P(68), TabA[0]);
    // Without a profile the results are those of the piles alone, and the report says so.
    p.PrnPixTabbedLine("\t- " + P(69) + ":\t" +
                           (IsSheetPileProfileMissing()
                                ? P(72)
                                : m.SheetPileMakers[1].Name + " / " + m.SheetPileRecs[1].PileName),
                       2, TabA.Span());
    p.PrnPixTabbedLine("\t- " + P(70) + ":\t" + m.SteelRecs[5].TerLujTxt, 2, TabA.Span());
    if (m.WallType == WallTypeZigZagWall)
      p.PrnPixTabbedLine("\t- " + P(71) + ":\t" + Str(m.SheetAngle[1], 1) + " \u02DA", 2,
                         TabA.Span());
  }
}

// ---- The cross-section picture ----------------------------------------------------------------

void TTulValFrame::PrintSectionPicture() {
  TMyPrinter& p = MyPrinter;
  if (!p.Printing()) return;
  const TDesignModel& m = DesignModel;
  FPicHeight = ReportPictureHeight(p.PageHeight(), p.LineHeight(), p.MmToPixY(), p.TopMargin(),
                                   p.BottomMargin(), kSectionShare);
  if (!p.CheckPageMmEnd(CheckedCast<uint16_t>(4 * p.LineMmHeight() + FPicHeight))) {
    p.NewLine();
    p.NewLine();
  }
  p.PrnKeskitaOtsikko(fsBold, P(73));
  p.SetCurrentHeight(p.CurrentHeight() + p.Mm_PixY(3));

  TCoordImage& s = *FPrnIkku;
  FGraphMode = GraphModeSection;
  s.SetCanvas(&p.Canvas());
  s.SetWinR({p.Mm_PixX(p.LeftMargin()), 0, p.PageWidth() - p.Mm_PixX(p.RightMargin()),
             p.Mm_PixY(FPicHeight)});
  s.SetLeftMargin(RoundToInt(kSectionMarginSide));
  s.SetRightMargin(RoundToInt(kSectionMarginSide));
  s.SetTopMargin(RoundToInt(m.WallType == WallTypeZigZagWall ? kZigZagSectionMarginTop
                                                              : kSectionMarginTop));
  s.SetBottomMargin(RoundToInt(kSectionMarginBottom));
  s.SetCenterImage(ctXYCenter);
  s.SetScaleType(stSameXY);
  s.SetAxisOn(false);
  s.SetFrameOn(false);
  s.SetKohta(p.CurrentHeight());
  const double D = m.PileRecs[1].Diameter;
  const double x = (1500 * m.SystemWidthAlongWall[1] + D / 2) * 1.05;
  const double y = 500 * m.WallDepth[1];
  s.SetMaxMinValues(x, -x, y, -y);
  DrawPileWallSection(s, 2);
  EndPicture();
}

void TTulValFrame::EndPicture() {
  TMyPrinter& p = MyPrinter;
  const TRect& area = FPrnIkku->WinR();
  p.PrnPictureArea({area.Left, area.Top + p.CurrentHeight(), area.Right,
                    area.Bottom + p.CurrentHeight()});
  p.SetCurrentHeight(p.CurrentHeight() + p.Mm_PixY(FPicHeight - 3));
  p.SetPrintedOnPage(true);
}

// ---- The resistances --------------------------------------------------------------------------

void TTulValFrame::PrintResults() {
  TMyPrinter& p = MyPrinter;
  if (!p.Printing()) return;
  const TDesignModel& m = DesignModel;
  const int32_t pile = FPileId;
  if (!p.CheckPageEnd(10)) p.NewLine();
  p.PrnKeskitaOtsikko(fsBold, P(74));

  TabA.Set({0, 60, 85, 110, 97});
  TabA.Count = 6;
  TabA.Stops[5] = TabA[3] + p.Mm_PixX(1) +
                  std::max(p.Canvas().TextWidth(Str(WallMRd(1, 3) / 1000, 3)),
                           p.Canvas().TextWidth(Str(WallNRd(pile, 3), 3)));

  // One framed line: the label, the box over the values, the symbol, the values in bold.
  const auto framedLine = [&](int32_t label, const std::string& symbol, auto values,
                              const std::string& unit) {
    p.NewLine();
    p.PrnPixTxt(P(label) + ":", TabA[0]);
    TCanvas& c = p.Canvas();
    const int32_t left = p.Mm_PixX(p.LeftMargin());
    const int32_t top = p.CurrentHeight() - p.LineHeight() / 4;
    const int32_t bottom = p.CurrentHeight() + c.TextHeight(symbol);
    const TBrush brush = c.Brush;
    c.Brush.Style = bsClear;
    c.Rectangle(left + TabA[1] - c.TextWidth("F"), top,
                left + TabA[5] + c.TextWidth("kNm/m "), bottom);
    c.Brush = brush;
    p.PrnPixTxt(symbol, TabA[1]);
    p.SetFontStyle(fsBold);
    values();
    p.PrnPixTxt("/", TabA[4]);
    p.SetFontStyle(0);
    p.PrnPixTxt(unit, TabA[5]);
    p.SetPrintedOnPage(true);
  };
  framedLine(76, "M<SUB>Rd</SUB> = ", [&] {
    p.PrnPixNumberPair(U'-', WallMRd(pile, 1), WallMRd(pile, 2), kFixed, 0, 2, TabA[2], false);
    p.PrnPixNumberPair(U'-', WallMRd(pile, 3), WallMRd(pile, 4), kFixed, 0, 2, TabA[3], false);
  }, "kNm/m");
  framedLine(75, "N<SUB>Rd</SUB> = ", [&] {
    p.PrnPixNumberPair(U'\0', 0, std::max(WallNRd(pile, 1), WallNRd(pile, 2)), kFixed, 0, 2,
                       TabA[2], true);
    p.PrnPixNumberPair(U'\0', std::max(WallNRd(pile, 3), WallNRd(pile, 4)), 0, kFixed, 0, 2,
                       TabA[3], true);
  }, "kN/m");
  framedLine(77, "V<SUB>Rd</SUB> = ", [&] {
    p.PrnPixNumberPair(U'\0', 0, GetLevelShearCapacity(1, m.FillType), kFixed, 0, 2, TabA[2],
                       true);
    p.PrnPixNumberPair(U'\0', GetLevelShearCapacity(2, m.FillType), 0, kFixed, 0, 2, TabA[3],
                       true);
  }, "kN/m");
  PrintLoadsNotCarried();

  p.NewLine();
  p.NewLine();
  p.PrnPixTxt(P(105) + ":", TabA[0]);
  PrintWrapped(P(106));
  p.SetCurrentHeight(p.CurrentHeight() + p.LineHeight() / 3);
  p.SetPrintedOnPage(true);
}

void TTulValFrame::PrintLoadsNotCarried() {
  std::string levels;
  for (int32_t level = 1; level <= 2; ++level)
    if (!FLoadVerdicts[level].Carried())
      levels += (levels.empty() ? "" : ", ") + P(level == 1 ? 46 : 47);
  if (levels.empty()) return;
  TMyPrinter& p = MyPrinter;
  const TFontStyles style = p.FontStyle();
  p.SetFontStyle(fsBold);
  PrintWrapped(FormatMessageText(P(34), {levels}));
  p.SetFontStyle(style);
}

// ---- The intermediate values ------------------------------------------------------------------

void TTulValFrame::PrintIntermediateValues() {
  TMyPrinter& p = MyPrinter;
  if (!p.Printing()) return;
  if (!p.CheckPageEnd(11)) p.NewLine();
  p.PrnKeskitaOtsikko(fsBold, P(79));
  TabA.Set({2, 90, 108, 110, 111});
  for (int32_t level = 1; level <= 2; ++level)
    PrintLevelValues(level);
  PrintDesignAssumptions();
  PrintCompositeValues();
  PrintCO2Values();
}

void TTulValFrame::PrintLevelValues(int32_t Level) {
  TMyPrinter& p = MyPrinter;
  const TDesignModel& m = DesignModel;
  const bool zigZag = m.WallType == WallTypeZigZagWall;
  TabB.Set({125, 143, 145, 157});
  TabC.Set({119, 125, 151, 153, 157});
  KeepLines(9);
  p.PrnTxtLine(FormatMessageText(P(80), {P(Level == 1 ? 46 : 47)}));
  p.NewLine();

  // Diameter and wall of the tube, as given and as they work with the corrosion.
  const TPileRec& pile = m.PileRecs[Level];
  const double working = m.WorkPileRecs[1][Level].Diameter;
  const TCorrosionAllowances& c = m.CorrosionAllowances;
  ValueAt(TabA, "- " + P(81) + ":", Symbol("d<SUB>1</SUB>"), "mm", pile.Diameter, 1);
  p.PrnTxtNumberPair(Symbol("d<SUB>eff</SUB>"), "", "mm", U'/', working - c.Air[Level],
                     working - c.Soil[Level], kFixed, 1, 1, 0, TabB.Span());
  p.NewLine();
  ValueAt(TabA, "- " + P(83) + ":", Symbol("t<SUB>1</SUB>"), "mm", pile.Wall, 1);
  p.PrnTxtNumberPair(Symbol("t<SUB>eff</SUB>"), "", "mm", U'/', m.ResidualWallThickness[Level][1],
                     m.ResidualWallThickness[Level][2], kFixed, 1, 1, 0, TabB.Span());
  p.NewLine();

  // The design strengths of the faces against air and against soil, and the shear strength.
  OneBased<double, 1, 2> fyd;
  CalcLevelDesignStrengths(Level, fyd);
  ValueAt(TabA, "- " + P(85) + ":", Symbol("f<SUB>yd</SUB>"), "MPa", fyd[1], 1);
  p.PrnTxtNumber(" / ", Symbol("f<SUB>yd</SUB>"), "", "MPa", fyd[2], kFixed, 1, 0, TabC.Span());
  p.NewLine();
  p.PrnPixTxt("   " + P(48), TabA[0]);
  ValueLine(TabA, "- " + P(127) + ":", Symbol("\u03C4<SUB>d</SUB>"), "MPa",
            CalcLevelShearStrength(Level), 1);

  // The section classes.
  const TTubeClasses& classes = m.TubeClass[Level];
  if (zigZag) {
    ValueLine(TabA, "- " + P(78) + ":", "", "", std::max(classes[1], classes[2]), 0);
  } else {
    p.NewLine();
    p.PrnPixTxt("- " + P(123), TabA[0]);
    p.NewLine();
    p.PrnPixTxt("  " + P(48) + ":", TabA[0]);
    p.PrnTxtNumberPair("", "", "", U'/', classes[1], classes[2], kFixed, 0, 1, 0, TabB.Span());
  }

  // The steel areas and stiffnesses: of the tube, or of both tubes of a zig-zag unit.
  ValueLine(TabA, "- " + P(86) + ":", Symbol("A<SUB>s1</SUB>"), "cm2", pile.Area * 0.01, 0);
  if (!zigZag) {
    p.PrnTxtNumber(Symbol("A<SUB>s,eff</SUB>"), "", "cm2", m.SteelArea[1][1][Level], kFixed, 1, 0,
                   TabB.Span());
    ValueLine(TabA, "- " + P(88) + ":", Symbol("EI<SUB>eff</SUB>"), "kNm2", m.SteelEI[1][1][Level],
              0);
    ValueLine(TabA, "- " + P(89) + ":", Symbol("EA<SUB>eff</SUB>"), "MN", m.SteelEA[1][1][Level], 0);
  } else {
    TabB.Set({90, 123, 125, 140});
    TubeHeadingLine(TabB[2], P(30), P(31));
    const auto pair = [&](int32_t label, const char* symbol, const char* unit, double tube1,
                          double tube2, uint16_t decimals) {
      p.NewLine();
      p.PrnPixTxt("- " + P(label) + ":", TabA[0]);
      p.PrnTxtNumberPair(Symbol(symbol), "", unit, U'/', tube1, tube2, kFixed, decimals, 1, 0,
                         TabB.Span());
    };
    pair(87, "A<SUB>s,eff</SUB>", "cm2", m.SteelArea[1][1][Level], m.SteelArea[1][2][Level], 1);
    pair(88, "EI<SUB>eff</SUB>", "kNm2", m.SteelEI[1][1][Level], m.SteelEI[1][2][Level], 0);
    pair(89, "EA<SUB>eff</SUB>", "MN", m.SteelEA[1][1][Level], m.SteelEA[1][2][Level], 0);
  }
}

void TTulValFrame::PrintDesignAssumptions() {
  TMyPrinter& p = MyPrinter;
  const TDesignModel& m = DesignModel;
  p.NewLine();
  p.PrnTxtLine(P(110));
  p.NewLine();
  p.PrnPixTxt("  - " + P(117) + ":", 0);
  p.PrnPixTxt(P(118) + " = " + std::to_string(DesignPrincipleRule(m.TubeClass[1][1])),
              RoundToInt(p.PageWidth() * 0.46));
  p.PrnPixTxt(P(119) + " = " + std::to_string(DesignPrincipleRule(m.TubeClass[2][1])),
              RoundToInt(p.PageWidth() * 0.64));
  // The five principles, kept together on one page.
  TTextList lines;
  for (int32_t text = 111; text <= 116; ++text) {
    const std::string& t = P(text);
    const int32_t fit = std::max<int32_t>(1, p.TextCutPoint(t, -1, 0));
    p.PrnTxtLines(t, lines, fit, 0);
  }
  KeepLines(static_cast<int32_t>(lines.size()));
  for (const std::string& line : lines)
    p.PrnTxtLine(line);
}

void TTulValFrame::PrintCompositeValues() {
  TMyPrinter& p = MyPrinter;
  const TDesignModel& m = DesignModel;
  if (m.FillType < FillFilled || m.FillType > FillConcreteBarsTube) return;
  KeepLines(3);
  p.PrnPixTxt(P(90), TabA[0]);
  ValueLine(TabA, "- " + P(91) + ":", Symbol("f<SUB>cd</SUB>"), "MPa", m.FillConcreteValues.Fcd, 1);
  if (m.FillType == FillConcreteBars) {
    KeepLines(4);
    p.PrnPixTxt(P(92), TabA[0]);
    ValueLine(TabA, "- " + P(93) + ":", Symbol("A<SUB>s2</SUB>"), "mm2", m.TotalBarArea, 0);
    const double gammaS = m.PartialFactorSet.GammaS;
    ValueLine(TabA, "- " + P(94) + ":", Symbol("f<SUB>yd2</SUB>"), "MPa",
              gammaS > 0 ? m.BarSteelRec.AMRaja / gammaS : 0.0, 1);
  }
  KeepLines(7);
  const bool zigZag = m.WallType == WallTypeZigZagWall;
  if (zigZag) TabB.Set({90, 123, 125, 140});
  for (int32_t level = 1; level <= 2; ++level) {
    KeepLines(3);
    p.PrnPixTxt(FormatMessageText(P(95), {std::to_string(level)}), TabA[0]);
    if (!zigZag) {
      ValueLine(TabA, "- " + P(96) + ":", Symbol("EI<SUB>eff</SUB>"), "kNm2",
                m.CompositeEI[1][level], 0);
      ValueLine(TabA, "- " + P(97) + ":", Symbol("EA<SUB>eff</SUB>"), "MN", m.CompositeEA[1][level],
                0);
    } else {
      TubeHeadingLine(TabB[2], P(30), P(31));
      p.NewLine();
      p.PrnPixTxt("- " + P(96) + ":", TabA[0]);
      p.PrnTxtNumberPair(Symbol("EI<SUB>eff</SUB>"), "", "kNm2", U'/', m.CompositeEI[1][level],
                         m.CompositeEI[2][level], kFixed, 0, 1, 0, TabB.Span());
      p.NewLine();
      p.PrnPixTxt("- " + P(97) + ":", TabA[0]);
      p.PrnTxtNumberPair(Symbol("EA<SUB>eff</SUB>"), "", "MN", U'/', m.CompositeEA[1][level],
                         m.CompositeEA[2][level], kFixed, 0, 1, 0, TabB.Span());
    }
  }
}

void TTulValFrame::PrintCO2Values() {
  TMyPrinter& p = MyPrinter;
  KeepLines(6);
  OneBased<double, 0, 2> upper, lower;
  CalcLevelCO2(1, upper);
  CalcLevelCO2(2, lower);
  p.PrnKeskitaOtsikko(fsBold, P(124));
  p.NewLine();
  const auto line = [&](int32_t label, const OneBased<double, 0, 2>& v) {
    const std::string unit = " kg CO<sub>2</sub>/m";
    p.PrnPixTxt(P(label) + ":", TabA[0]);
    p.PrnPixTxt(FloatToFixedText(5, 1, v[0]) + unit + " - " + FloatToFixedText(5, 1, v[1]) + unit +
                    " = " + FloatToFixedText(5, 1, v[2]) + unit,
                TabA[1]);
  };
  line(125, upper);
  p.NewLine();
  line(126, lower);
  p.SetPrintedOnPage(true);
}

}  // namespace korvalinjari
