/*
 * Shows the section values of a wall's piles in a table of labels with two graphs below it, and
 * holds the drawing routines those graphs share. UpdateValues copies results from the shared
 * DesignModel into the labels, settles FPileId and ends in SetGraphMode, which sets captions and
 * axis ranges and asks both boxes to repaint. The paint callbacks draw by FGraphMode: 0 for moment
 * with axial force and moment with shear, 1 for the further interactions with shear, 2 for the
 * stress-strain curves of concrete and steel. Captions, scaling, axis labels and painting each
 * branch on that mode separately, so a new mode needs a case in all of them.
 */
#include "FrResFrame1.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "Betoni.h"
#include "Checked.h"
#include "CoordBox.h"
#include "ErrorUni.h"
#include "Hints.h"
#include "KaytMuutUi.h"
#include "PictureLabel.h"
#include "PileInputRules.h"
#include "Teras.h"
#include "VivuzCalc.h"
#include "VivuzDraw.h"
#include "VivuzText.h"
#include "ui_FrResFrame1.h"

namespace korvalinjari {

namespace {

// The words of the two wall levels.
constexpr int32_t kUpperWallText = 26;
constexpr int32_t kLowerWallText = 27;
// The moment resistances' hints: the faces and the moment resistance.
constexpr int32_t kOutsideText = 1010;
constexpr int32_t kInsideText = 1011;
constexpr int32_t kMomentResistanceText = 1012;
// The legend of the steel graph: the outer tube of either part, the inner tube, the bars.
constexpr int32_t kOuterTubeText = 1020;
constexpr int32_t kInnerTubeText = 1021;
constexpr int32_t kUpperPartText = 1022;
constexpr int32_t kLowerPartText = 1023;
constexpr int32_t kBarsText = 1024;

// Colours of the material graphs (0x00BBGGRR).
constexpr TColor ConcreteCurveColor = 0x0000FF;
// With blue in the highest byte, 0x2600A5 is blue 0x26, green 0x00 and red 0xA5, a dark red. Read
// as RRGGBB it would be a quite different colour.
constexpr TColor Level1SteelColor = 0x2600A5;
constexpr TColor Level2SteelColor = 0x2730D7;
constexpr TColor InnerTubeDesignColor = 0x4D4D4D;
constexpr TColor InnerTubeCharacteristicColor = 0x878787;
constexpr TColor BarColor = 0xFF0000;
constexpr TColor DisabledTextColor = 0x808080;

// The height of the table above the graphs.
constexpr int TopPanelHeight = 230;

// The resistance rows' captions of the codes with the design resistances Rd.
constexpr const char* NRdCaption = "<P align=\"right\">N<Sub>Rd</Sub> =</P>";
constexpr const char* MRdCaption = "<P align=\"right\">M<Sub>Rd</Sub> =</P>";
constexpr const char* VRdCaption = "<P align=\"right\">V<SUB>Rd</SUB> =</P>";

QString Text(int index) {
  return QString::fromStdString(UIText(index));
}

void SetCaption(QLabel* label, const std::string& text) {
  label->setText(QString::fromStdString(text));
}

// A hint whose every "%s" takes the same qualifier.
std::string Qualified(int index, const std::string& qualifier) {
  const std::string format = UIText(index);
  std::size_t count = 0;
  // The search goes on behind the two characters just found. A text with two "%s" gets the
  // qualifier twice, and one without any gets an empty argument list.
  for (std::size_t at = format.find("%s"); at != std::string::npos; at = format.find("%s", at + 2))
    ++count;
  return FormatMessageText(format, std::vector<std::string>(count, qualifier));
}

// The canvas the surface draws on.
TCanvas& CanvasOf(TCoordImage& image) {
  // Raises an error when the image has no canvas, so that the drawing routines can work with a
  // reference and need no test of their own.
  TCanvas* canvas = image.Canvas();
  if (canvas == nullptr) RaiseRangeError("No canvas");
  return *canvas;
}

}  // namespace

// ---- Drawing routines of the material graphs ----------------------------------------------------

void DrawLevelLine(TCoordImage& Image, const std::string& Text, TColor Color, double XEnd,
                   double Level) {
  // Draws a horizontal line at Level with its text in bold standing on the right end. The
  // alignment puts the lower right corner of the text at the given point, so the text grows to the
  // left above the line.
  TCanvas& c = CanvasOf(Image);
  c.SetTextAlign(TA_RIGHT | TA_BOTTOM);
  const int32_t y = Image.YrKohta(Level);
  // XEnd is a strain as a plain ratio while the axis runs in per mille: 0.002 lands at 2 on the
  // axis. Level is passed on in the axis's own unit.
  const int32_t xEnd = Image.XRuutu(XEnd * 1000);
  c.MoveTo(CheckedAdd(Image.XOrig(), Image.Mm_PixX(2)), y);
  c.LineTo(CheckedSub(xEnd, Image.Mm_PixX(3)), y);
  // The font's colour and style are noted here and put back at the end, since the canvas is shared
  // with the rest of the graph. The text alignment set above is not put back, so later text has to
  // choose its own.
  const TColor color = c.Font.Color;
  const TFontStyles style = c.Font.Style;
  c.Font.Color = Color;
  c.Font.Style = fsBold;
  c.TextOut(CheckedSub(xEnd, Image.Mm_PixX(2)), y, Text);
  c.Font.Color = color;
  c.Font.Style = style;
}

void DrawLevelLine(TCoordImage& Image, const std::string& Text, double XEnd, double Level) {
  DrawLevelLine(Image, Text, clBlack, XEnd, Level);
}

// Draws the points 0 to LastIndex with the sign of Xk turned. With Divisor 1 they are drawn as
// they stand; with another divisor a reduced curve is derived from them, which lets one stored
// curve serve for both the characteristic and the design line.
void DrawResultCurve(TCoordImage& Image, TColor Color, int32_t LastIndex, double Divisor,
                     double CapValue, double CapStrain, std::span<const Double2Point> Points,
                     bool Dashed) {
  // A curve without points or with a last index of -1 draws nothing and is no error. An index
  // beyond the points raises one, before anything is read past the end.
  if (Points.empty() || LastIndex < 0) return;
  if (static_cast<std::size_t>(LastIndex) >= Points.size()) RaiseRangeError("Curve point");
  TCanvas& c = CanvasOf(Image);
  TValueKeeper keepPen(c.Pen);
  c.Pen.Color = Color;
  c.Pen.Width = Image.Mm_PixXMax(0.2, 2);
  // The lines drawn one after another go to the canvas as one polyline: the same pixels as
  // line by line, in one drawing operation.
  std::vector<Double2Point> run;
  // pen is where the last step ended. It starts on the first point, so the first step has no
  // length and only opens the run.
  Double2Point pen{-Points[0].Xk, Points[0].Yk};
  const auto flush = [&] {
    // A run is either empty or has at least two points, since it is opened with pen and the target
    // together. The test keeps an empty run from being sent to the canvas.
    if (run.size() >= 2) Image.PiirraMurtoviiva(run);
    run.clear();
  };
  int32_t counter = 0;
  // Of every DashPeriod steps of a dashed curve the first five draw and the rest only move.
  const auto lineTo = [&](double x, double y) {
    bool draw = true;
    if (Dashed) {
      // The counter goes from 0 to DashPeriod - 1 and a step draws while it is at most DashPeriod
      // / 2. Steps are counted by curve points and not by length, so dashes are longer where the
      // points lie further apart.
      draw = counter <= DashPeriod / 2;
      if (++counter == DashPeriod) counter = 0;
    }
    if (draw) {
      // A new run begins at the place the pen was moved to, so that after a gap the line starts at
      // the end of the last undrawn step.
      if (run.empty()) run.push_back(pen);
      run.push_back({x, y});
    } else {
      // A step that is not drawn ends the run; without this the polyline would bridge the gap.
      flush();
    }
    pen = {x, y};
  };
  if (Divisor == 1) {
    for (int32_t i = 0; i <= LastIndex; ++i)
      lineTo(-Points[i].Xk, Points[i].Yk);
  } else {
    // Traced with CapValue 500, Divisor 1.25 and CapStrain 0.0025, the cap is 400. A point of 300
    // on the rising part stays 300, a point of 450 at 2.2 per mille becomes 400, and a point of
    // 550 at 10 per mille becomes 550 / 1.25 = 440.
    const double cap = CapValue / Divisor;
    bool following = true;
    for (int32_t i = 0; i <= LastIndex; ++i) {
      const Double2Point& p = Points[i];
      // The curve is followed undivided only up to the first point above the cap. The flag is not
      // set again, so a curve that later falls below the cap goes through the two branches further
      // down.
      if (following && p.Yk <= cap) {
        lineTo(-p.Xk, p.Yk);
        continue;
      }
      following = false;
      // The point's x is in per mille and CapStrain a plain ratio, hence the factor of 1000.
      // Before that strain the value is held at the cap or below; from there on it is divided.
      if (-p.Xk < 1000 * CapStrain)
        lineTo(-p.Xk, MinReal(cap, p.Yk));
      else
        lineTo(-p.Xk, p.Yk / Divisor);
    }
  }
  // Sends the last run. Without it a solid curve would not appear at all, since for such a curve
  // no gap ends the run.
  flush();
}

// Draws the entries 0 to HighIndex at the right edge, each with one or two sample lines, their
// short texts and a description. HighIndex -1 stands for an empty legend and is accepted.
void DrawGraphLegend(TCoordImage& Image, std::span<const MGGraphLegend> Items, int32_t HighIndex) {
  if (HighIndex < -1 || HighIndex >= static_cast<int32_t>(Items.size()))
    RaiseRangeError("Legend entry");
  TCanvas& c = CanvasOf(Image);
  TValueKeeper keepPen(c.Pen);
  TTextStateKeeper keepText(c);
  c.Pen.Width = 1;
  const int32_t h = c.TextHeight("X");
  const int32_t R = Image.WinD().Right;
  int32_t w = 0;
  for (int32_t i = 0; i <= HighIndex; ++i)
    w = std::max(w, c.TextWidth(Items[i].Description));
  // The widest description decides where they all begin, so the descriptions, samples and short
  // texts line up in columns.
  const int32_t xd = CheckedSub(R, w);
  // The legend starts HighIndex + 4 text heights above the origin and each entry takes two. With
  // HighIndex 2 the first entry begins six heights up and the third description ends one height
  // above the origin; with HighIndex 3 the last one ends level with it.
  int32_t b = CheckedSub(Image.YOrig(), CheckedMul(CheckedAdd(HighIndex, 4), h));
  const int32_t h2 = RoundToInt(h / 2.0);
  c.SetBkMode(TRANSPARENT);
  auto pair = [&](TColor color, bool dashed, int32_t y) {
    c.Pen.Color = color;
    c.Pen.Style = dashed ? psDot : psSolid;
    // Two strokes one pixel apart give a sample two pixels thick while the pen itself stays 1
    // wide.
    for (int32_t dy = 0; dy <= 1; ++dy) {
      c.MoveTo(xd - LegendLineStart, y + dy);
      c.LineTo(xd - LegendLineEnd, y + dy);
    }
  };
  for (int32_t i = 0; i <= HighIndex; ++i) {
    const MGGraphLegend& item = Items[i];
    const bool two = item.Color[1] != NoLegendLine;
    // A single sample runs at half the height of the description. Two samples run at its top and
    // its bottom edge, one text height apart.
    const int32_t y1 = two ? b : CheckedAdd(b, h2);
    const int32_t y2 = CheckedAdd(b, h);
    pair(item.Color[0], item.Dashed[0], y1);
    if (two) pair(item.Color[1], item.Dashed[1], y2);
    c.Pen.Color = clBlack;
    c.SetTextAlign(TA_RIGHT | TA_TOP);
    // Moving the text up by half its height centres it on its sample. It ends 30 pixels left of
    // the description.
    c.TextOut(xd - 30, y1 - h2, item.DescriptionPrefix[0]);
    if (two) c.TextOut(xd - 30, y2 - h2, item.DescriptionPrefix[1]);
    c.SetTextAlign(TA_LEFT | TA_TOP);
    c.TextOut(xd, b, item.Description);
    b = CheckedAdd(b, CheckedMul(2, h));
  }
}

// The settings both boxes share, applied once from the constructor. The axis and grid colours
// given here hold until ApplyResultGraphColors replaces them.
void SetUpResultGraph(TCoordBox& Box) {
  Box.SetXAxisMode(xmRightPos);
  Box.SetCenterImage(ctXYCenter);
  Box.SetScaleType(stSeparate);
  Box.SetScaleFactor(lu_Mm);
  // The top margin holds the Y axis's caption, above the frame where no curve runs.
  Box.SetMarginTop(5);
  Box.SetMarginBottom(7);
  Box.SetMarginLeft(2);
  Box.SetMarginRight(2);
  Box.SetAxisWidth(40);
  Box.SetFrameWidth(20);
  Box.SetGridWidth(10);
  Box.SetTicWidth(20);
  Box.SetMajorMinCap(7);
  Box.SetMinorMinCap(2);
  Box.SetMajorTic(2);
  Box.SetMinorTic(1);
  Box.SetAxisOn(true);
  Box.SetFrameOn(true);
  Box.SetFrameWinOn(true);
  Box.SetGridOn(true);
  Box.SetMinorTextOn(false);
  Box.SetColorAxis(clNavy);
  Box.SetColorFrame(clNavy);
  Box.SetColorWFrame(clBlack);
  Box.SetColorGrid(clSilver);
  Box.SetNumberOfColors(255);
  Box.SetFillDirection(fdLeftToRight);
  // The order is x maximum, x minimum, y maximum, y minimum, while the curve limit functions give
  // the minimum first. This range is only a start; ScalePictures replaces it in each of the three
  // graph modes.
  Box.Axis->SetMaxMinValues(1.2, -1.2, 1.2, -1.2);
}

void ApplyResultGraphColors(TCoordBox& Box) {
  // Without a drawing palette the box keeps the colours it already has. The frame's colours are
  // not among those taken from the palette.
  if (!DrawingColors) return;
  Box.SetBeginColor(DrawingColors->GetColor(0));
  Box.SetEndColor(DrawingColors->GetColor(1));
  Box.SetColorAxis(DrawingColors->GetColor(6));
  Box.SetColorGrid(DrawingColors->GetColor(7));
}

// ---- The frame ----------------------------------------------------------------------------------

TRes1Frame::TRes1Frame(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TRes1Frame>()) {
  // The boxes, labels and captions used below exist only after this call.
  ui->setupUi(this);
  for (TCoordBox* box : {ui->CapasityBox, ui->WallBox})
    SetUpResultGraph(*box);
  ui->CapasityBox->OnPaint = [this](QObject* sender) { CapasityBoxPaint(sender); };
  ui->WallBox->OnPaint = [this](QObject* sender) { WallBoxPaint(sender); };
  // The label callbacks get the caption's string by reference, so a graph mode that AxisLabel does
  // not know leaves the text as the box passed it.
  ui->CapasityBox->SetOnGetXLabel(
      [this](QObject* s, double d, std::string& l) { CapasityBoxGetXLabel(s, d, l); });
  ui->CapasityBox->SetOnGetYLabel(
      [this](QObject* s, double d, std::string& l) { CapasityBoxGetYLabel(s, d, l); });
  ui->WallBox->SetOnGetXLabel(
      [this](QObject* s, double d, std::string& l) { WallBoxGetXLabel(s, d, l); });
  ui->WallBox->SetOnGetYLabel(
      [this](QObject* s, double d, std::string& l) { WallBoxGetYLabel(s, d, l); });
  // The caption of the right graph may say why it shows none: on as many lines as it takes.
  ui->WallGrphLbl->setWordWrap(true);

  // The masks of the value labels.
  const std::pair<const char*, std::vector<TPictureLabel*>> masks[] = {
      {"XXXX.X",
       {ui->D1Fld, ui->DeffOutFld1, ui->DeffOutFld2, ui->DeffInFld1, ui->DeffInFld2, ui->YpOutFld1,
        ui->YpOutFld2, ui->YpInFld1, ui->YpInFld2, ui->YpOutCompFld1, ui->YpOutCompFld2,
        ui->YpInCompFld1, ui->YpInCompFld2, ui->FcdFld, ui->AsBarFld, ui->FydBarFld,
        ui->YppZigZagFld1, ui->YppZigZagFld2}},
      {"XX.X",
       {ui->T1Fld1, ui->T1Fld2, ui->TeffOutFld1, ui->TeffOutFld2, ui->TeffInFld1, ui->TeffInFld2}},
      {"X", {ui->SecClassOutFld1, ui->SecClassOutFld2, ui->SecClassInFld1, ui->SecClassInFld2}},
      {"XXXXX",
       {ui->AsOutFld1, ui->AsOutFld2, ui->AsInFld1, ui->AsInFld2, ui->NRdLvl1Air, ui->NRdLvl2Air,
        ui->MRdLvl1Air, ui->MRdLvl1Soil, ui->MRdLvl2Air, ui->MRdLvl2Soil, ui->VRdLvl1Air,
        ui->VRdLvl2Air}},
      {"####.#",
       {ui->FydVal1Lbl, ui->FydVal2Lbl, ui->FydVal3Lbl, ui->FydVal4Lbl, ui->ShearVal1Lbl,
        ui->ShearVal2Lbl}},
      {"XXXXXXX", {ui->EIOutFld1,          ui->EIOutFld2,          ui->EIInFld1,
                   ui->EIInFld2,           ui->EAOutFld1,          ui->EAOutFld2,
                   ui->EAInFld1,           ui->EAInFld2,           ui->EIOutCompFld1,
                   ui->EIOutCompFld2,      ui->EIInCompFld1,       ui->EIInCompFld2,
                   ui->EAOutCompFld1,      ui->EAOutCompFld2,      ui->EAInCompFld1,
                   ui->EAInCompFld2,       ui->EIPileWallUpperFld, ui->EIPileWallLowerFld,
                   ui->EAPileWallUpperFld, ui->EAPileWallLowerFld, ui->IZigZagFld1,
                   ui->IZigZagFld2,        ui->WZigZagFld1,        ui->WZigZagFld2}},
      {"XXX.XXX", {ui->BFordwardFld, ui->HSidewardFld}},
  };
  // For the stiffness fields that go through SetStiffnessFields these masks are only a start: that
  // method sets a new one together with each pair of values.
  for (const auto& [mask, labels] : masks)
    for (TPictureLabel* label : labels)
      label->SetPictureMask(mask);
  // Each caption gets its colour span here, in black. SetPileEffTextEnabledStatus can then change
  // the colour again and again by exchanging the digits inside it.
  for (QLabel* caption : {ui->EILbl11, ui->EALbl11, ui->YppLbl11, ui->IZigZagLbl1, ui->WZigZagLbl1,
                          ui->YppZigZagLbl1})
    caption->setText(
        QString::fromStdString(GetRichTextWithColor(caption->text().toStdString(), 0, 0, 0)));
}

// The form class is complete in this file through ui_FrResFrame1.h, which the deletion by the
// unique_ptr requires.
TRes1Frame::~TRes1Frame() = default;

// Most labels take results that already stand in DesignModel, so the calculations must have run
// before this call. FPileId is brought up to date midway, ahead of the resistances that use it and
// of the graphs drawn at the end.
void TRes1Frame::UpdateValues() {
  const TDesignModel& m = DesignModel;
  Ui::TRes1Frame& u = *ui;
  // The graph buttons' texts in the interface language.
  SetGraphStrings();
  // The pile, its corroded dimensions and classes, the design strengths.
  u.D1Fld->SetAsFloat(m.PileRecs[1].Diameter);
  // One row of labels for a level, so that the loop below treats both levels alike. All members
  // have the same type: the initialisers have to keep the order of the members, because the
  // compiler cannot notice two that are swapped.
  struct TLevelRow {
    TPictureLabel *T, *DeffOut, *DeffIn, *TeffOut, *TeffIn, *ClassOut, *ClassIn, *AsOut;
  };
  const TLevelRow rows[2] = {{u.T1Fld1, u.DeffOutFld1, u.DeffInFld1, u.TeffOutFld1, u.TeffInFld1,
                              u.SecClassOutFld1, u.SecClassInFld1, u.AsOutFld1},
                             {u.T1Fld2, u.DeffOutFld2, u.DeffInFld2, u.TeffOutFld2, u.TeffInFld2,
                              u.SecClassOutFld2, u.SecClassInFld2, u.AsOutFld2}};
  for (int32_t level = 1; level <= 2; ++level) {
    const TLevelRow& r = rows[level - 1];
    // The diameter to be corroded comes from WorkPileRecs, whereas the nominal diameter and the
    // wall thickness on the page come from PileRecs.
    const double D = m.WorkPileRecs[1][level].Diameter;
    r.T->SetAsFloat(m.PileRecs[level].Wall);
    // For the diameters, thicknesses and classes Out is the face with the air allowance, index 1,
    // and In the one with the soil allowance, index 2. For the areas and stiffnesses the same two
    // words mean the outer and the inner tube.
    r.DeffOut->SetAsFloat(CorrodedDiameter(D, m.CorrosionAllowances.Air[level]));
    r.DeffIn->SetAsFloat(CorrodedDiameter(D, m.CorrosionAllowances.Soil[level]));
    r.TeffOut->SetAsFloat(m.ResidualWallThickness[level][1]);
    r.TeffIn->SetAsFloat(m.ResidualWallThickness[level][2]);
    r.ClassOut->SetAsFloat(m.TubeClass[level][1]);
    r.ClassIn->SetAsFloat(m.TubeClass[level][2]);
    r.AsOut->SetAsFloat(m.SteelArea[1][1][level]);
  }
  OneBased<double, 1, 2> fyd;
  // Each call fills the strengths of both levels into the same array. They have to be shown before
  // the next call overwrites them.
  CalcLevelDesignStrengths(1, fyd);
  u.FydVal1Lbl->SetAsFloat(fyd[1]);
  u.FydVal2Lbl->SetAsFloat(fyd[2]);
  CalcLevelDesignStrengths(2, fyd);
  u.FydVal3Lbl->SetAsFloat(fyd[1]);
  u.FydVal4Lbl->SetAsFloat(fyd[2]);
  u.ShearVal1Lbl->SetAsFloat(CalcLevelShearStrength(1));
  u.ShearVal2Lbl->SetAsFloat(CalcLevelShearStrength(2));
  // The stiffness of the outer pile row, in the unit that suits its size.
  SetStiffnessFields(u.EIOutFld1, u.EIOutFld2, m.SteelEI[1][1][1], m.SteelEI[1][1][2], u.EILbl12);
  // The wall per metre: the steel alone for an empty pile, else the composite section.
  const TWallStiffness upperWall = LevelWallStiffnessPerMetre(1);
  const TWallStiffness lowerWall = LevelWallStiffnessPerMetre(2);
  u.EIPileWallUpperFld->SetAsFloat(upperWall.EI);
  u.EIPileWallLowerFld->SetAsFloat(lowerWall.EI);
  u.EAPileWallUpperFld->SetAsFloat(upperWall.EA);
  u.EAPileWallLowerFld->SetAsFloat(lowerWall.EA);
  // The outer pile row's axial stiffness and centroid offset.
  u.EAOutFld1->SetAsFloat(m.SteelEA[1][1][1]);
  u.EAOutFld2->SetAsFloat(m.SteelEA[1][1][2]);
  u.YpOutFld1->SetAsFloat(m.SteelCentroidOffset[1][1][1]);
  u.YpOutFld2->SetAsFloat(m.SteelCentroidOffset[1][1][2]);
  // The resistances of the wall.
  FPileId = PileIdForWallType(m.WallType, FPileId);
  u.NRdLvl1Air->SetAsFloat(PileAxialResistance(FPileId, 1));
  u.NRdLvl2Air->SetAsFloat(PileAxialResistance(FPileId, 2));
  // The second argument counts through level and face: 1 and 2 are the two faces of the upper
  // level, 3 and 4 those of the lower, or 2 * (level - 1) + face.
  u.MRdLvl1Air->SetAsFloat(WallMRd(FPileId, 1));
  u.MRdLvl1Soil->SetAsFloat(WallMRd(FPileId, 2));
  u.MRdLvl2Air->SetAsFloat(WallMRd(FPileId, 3));
  u.MRdLvl2Soil->SetAsFloat(WallMRd(FPileId, 4));
  SetHTMLLabelText(u.VrdLbl, VRdCaption);
  u.VRdLvl1Air->SetAsFloat(GetLevelShearCapacity(1, m.FillType));
  u.VRdLvl2Air->SetAsFloat(GetLevelShearCapacity(2, m.FillType));
  // The system widths along and across the wall.
  u.BFordwardFld->SetAsFloat(m.SystemWidthAlongWall[1]);
  u.HSidewardFld->SetAsFloat(m.WallWidth);
  // The inner pile row of a zig-zag wall; the wall section for an empty or filled pile.
  const bool zigZag = m.WallType == WallTypeZigZagWall;
  u.AsInFld1->setVisible(zigZag);
  SetAsOutFldLocations(!zigZag);
  for (QWidget* w : {static_cast<QWidget*>(u.AsInFld2), static_cast<QWidget*>(u.ZigZagPanel1),
                     static_cast<QWidget*>(u.ZigZagPanel2)})
    w->setVisible(zigZag);
  // The section columns take the room of the inner tube's only when they show it.
  u.SectionPanel->setFixedWidth(zigZag ? u.ZigZagPanel1->geometry().right() + 1
                                       : u.ZigZagPanel1->x());
  // The width set just before can decide whether the table needs a sideways scroll bar, so the
  // height is fitted after it.
  FitTopPanel();
  u.ZigZagPanel3->setVisible(m.FillType == FillNone || m.FillType == FillFilled);
  // The inner pile row's values for a zig-zag wall.
  if (zigZag) {
    // In these arrays the second index is the tube, 2 for the inner one, and the third is the
    // level.
    u.AsInFld1->SetAsFloat(m.SteelArea[1][2][1]);
    u.AsInFld2->SetAsFloat(m.SteelArea[1][2][2]);
    SetStiffnessFields(u.EIInFld1, u.EIInFld2, m.SteelEI[1][2][1], m.SteelEI[1][2][2], u.EILbl22);
    u.EAInFld1->SetAsFloat(m.SteelEA[1][2][1]);
    u.EAInFld2->SetAsFloat(m.SteelEA[1][2][2]);
    u.YpInFld1->SetAsFloat(m.SteelCentroidOffset[1][2][1]);
    u.YpInFld2->SetAsFloat(m.SteelCentroidOffset[1][2][2]);
  }
  // The concrete and the composite section.
  TPictureLabel* const outerComposite[] = {u.EIOutCompFld1, u.EIOutCompFld2, u.EAOutCompFld1,
                                           u.EAOutCompFld2, u.YpOutCompFld1, u.YpOutCompFld2};
  // Both lists hold EI, EA and the offset, each for the upper and then the lower level. The loop
  // over the tubes below addresses them as f[0] to f[5] and depends on this order.
  TPictureLabel* const innerComposite[] = {u.EIInCompFld1, u.EIInCompFld2, u.EAInCompFld1,
                                           u.EAInCompFld2, u.YpInCompFld1, u.YpInCompFld2};
  if (m.FillType == FillNone) {
    // With an empty pile the steel alone carries, so its values are shown as valid. With a filled
    // pile they are greyed and the composite values take their place.
    SetPileEffTextEnabledStatus(true);
    u.FcdFld->SetNotApplicable();
    for (TPictureLabel* l : outerComposite)
      l->SetNotApplicable();
    if (zigZag)
      for (TPictureLabel* l : innerComposite)
        l->SetNotApplicable();
  } else if (m.FillType >= FillFilled && m.FillType <= FillConcreteBarsTube) {
    // The fill types are tested as a range, so the constants from FillFilled to
    // FillConcreteBarsTube must stay consecutive in meaning. A type outside the range, other than
    // FillNone, leaves the fields as they were.
    SetPileEffTextEnabledStatus(false);
    u.FcdFld->SetAsFloat(m.FillConcreteValues.Fcd);
    // Only a zig-zag wall has a second tube; for the others the loop ends after the outer one and
    // the inner fields are not touched.
    for (int32_t tube = 1; tube <= (zigZag ? 2 : 1); ++tube) {
      TPictureLabel* const* f = tube == 1 ? outerComposite : innerComposite;
      SetStiffnessFields(f[0], f[1], m.CompositeEI[tube][1], m.CompositeEI[tube][2],
                         tube == 1 ? u.EICombLbl12 : u.EICombLbl22);
      f[2]->SetAsFloat(m.CompositeEA[tube][1]);
      f[3]->SetAsFloat(m.CompositeEA[tube][2]);
      f[4]->SetAsFloat(m.CompositeEccentricity[tube][1]);
      f[5]->SetAsFloat(m.CompositeEccentricity[tube][2]);
    }
  }
  // The bars.
  if (m.FillType == FillConcreteBars || m.FillType == FillConcreteBarsTube) {
    u.AsBarFld->SetAsFloat(m.TotalBarArea);
    u.FydBarFld->SetAsFloat(BarDesignYieldStrength());
  } else {
    u.AsBarFld->SetNotApplicable();
    u.FydBarFld->SetNotApplicable();
  }
  // The steel of the wall section per metre.
  if (!u.ZigZagPanel3->isHidden()) {
    // The test in front asks for the panel's own hidden flag, set earlier in this method. The
    // fields are therefore filled also while the page itself is not on screen.
    for (int32_t level = 1; level <= 2; ++level) {
      TPictureLabel* I = level == 1 ? u.IZigZagFld1 : u.IZigZagFld2;
      TPictureLabel* W = level == 1 ? u.WZigZagFld1 : u.WZigZagFld2;
      TPictureLabel* Yp = level == 1 ? u.YppZigZagFld1 : u.YppZigZagFld2;
      I->SetAsFloat(zigZag ? m.ZigZagInertiaPerMetre[level] : m.SteelInertiaPerMetre[level]);
      W->SetAsFloat(zigZag ? m.ZigZagModulusPerMetre[level] : m.SteelModulusPerMetre[level]);
      Yp->SetAsFloat(zigZag ? m.ZigZagCentroidOffset[level] : m.SteelCentroidOffset[1][1][level]);
    }
  }
  // The graph of the page drawn again for the new values.
  SetGraphMode(FGraphMode);
}

// Both fields share one unit label, so the larger value decides for both. Values of 250000 and
// 80000 become 250 and 80 MNm2 with two decimals; with 1500000 as the larger, 1500 exceeds 1000
// and the mask drops to one decimal; 90000 and less stay in kNm2.
void TRes1Frame::SetStiffnessFields(TPictureLabel* Field1, TPictureLabel* Field2, double Value1,
                                    double Value2, QLabel* UnitLabel) {
  const double largest = MaxReal(Value1, Value2);
  double factor = 1;
  std::string unit = "kNm2", mask = "XXXXXXX";
  if (largest > 100000) {
    unit = "MNm2";
    factor = 0.001;
    mask = 0.001 * largest <= 1000 ? "XXXX.XX" : "XXXXX.X";
  }
  Field1->SetPictureMask(mask);
  Field2->SetPictureMask(mask);
  Field1->SetAsFloat(factor * Value1);
  Field2->SetAsFloat(factor * Value2);
  UnitLabel->setText(QString::fromStdString(unit));
}

// The ranges are set before the repaint is asked for, because the paint callbacks draw with the
// axes as they find them. A mode outside 0 to 2 keeps the earlier captions and ranges, and the
// callbacks draw no curves.
void TRes1Frame::SetGraphMode(int32_t Value) {
  FGraphMode = Value;
  SetGraphStrings();
  ScalePictures();
  ui->CapasityBox->Invalidate();
  ui->WallBox->Invalidate();
}

void TRes1Frame::SetGraphStrings() {
  const bool zigZag = DesignModel.WallType == WallTypeZigZagWall;
  // Gives the text, or an empty one when the caption is marked as not valid for a zig-zag wall and
  // the wall is one.
  const auto text = [zigZag](int index, bool emptyForZigZag) {
    return emptyForZigZag && zigZag ? QString() : Text(index);
  };
  // A zig-zag wall has no shear interaction graphs: the right graph's place says so.
  const QString noShearGraphs = zigZag ? Text(ZigZagHasNoShearGraphsText) : QString();
  // In mode 0 only the right graph deals with shear, so a zig-zag wall keeps the left caption. In
  // mode 1 both graphs do, and the left caption is emptied. Mode 2 shows materials and does not
  // depend on the wall type.
  switch (FGraphMode) {
    case 0:
      ui->SectionCapLbl->setText(text(1002, false));
      ui->WallGrphLbl->setText(zigZag ? noShearGraphs : Text(1003));
      break;
    case 1:
      ui->SectionCapLbl->setText(text(1004, true));
      ui->WallGrphLbl->setText(zigZag ? noShearGraphs : Text(1005));
      break;
    case 2:
      ui->SectionCapLbl->setText(text(377, false));
      ui->WallGrphLbl->setText(text(376, false));
      break;
    default:
      break;
  }
}

void TRes1Frame::UpdateSteelCurves() {
  // Both levels of the inner tube: the material graph draws its curve at each level.
  UpdateSteelDesignCurve(false, 1);
  UpdateSteelDesignCurve(false, 2);
  UpdateSteelDesignCurve(true, 1);
  UpdateSteelDesignCurve(true, 2);
}

void TRes1Frame::ScalePictures() {
  const TDesignModel& m = DesignModel;
  TCoordImage& cap = *ui->CapasityBox->Axis;
  TCoordImage& wall = *ui->WallBox->Axis;
  const bool zigZag = m.WallType == WallTypeZigZagWall;
  // For a zig-zag wall mode 0 hides the right box and mode 1 hides both; mode 2 shows both for
  // every wall.
  const bool shearGraphs = !(FGraphMode <= 1 && zigZag);
  ui->CapasityBox->setVisible(!(FGraphMode == 1 && zigZag));
  ui->WallBox->setVisible(shearGraphs);
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  switch (FGraphMode) {
    case 0:
      // Every design code is scaled by its curves: a file may carry a code the ribbon does not
      // offer, and the section page does the same.
      GetNMCurveLimits(PileIdForWallType(m.WallType, FPileId), xMin, xMax, yMin, yMax);
      // The factor 1.05 leaves a margin of five per cent beyond the curves. It widens the range on
      // the left only because the smallest x is expected at or below zero; the lower y limit gets
      // no margin.
      cap.SetMaxMinValues(1.05 * xMax, 1.05 * xMin, 1.05 * yMax, yMin);
      // The same four variables are filled again, so the left box has to be scaled before this
      // call.
      GetMVCurveLimits(xMin, xMax, yMin, yMax);
      wall.SetMaxMinValues(1.05 * xMax, 1.05 * xMin, 1.05 * yMax, 0);
      break;
    case 1:
      if (zigZag) {
        // Both boxes are hidden in this case. The empty ranges stand in for curve limits that are
        // not asked for.
        cap.SetMaxMinValues(0, 0, 0, 0);
        wall.SetMaxMinValues(0, 0, 0, 0);
        break;
      }
      // Here x and y both start at zero for the left graph, so only the upper limits that come
      // back are used.
      GetNVCurveLimits(xMin, xMax, yMin, yMax);
      cap.SetMaxMinValues(1.05 * xMax, 0, 1.05 * yMax, 0);
      GetMNVCurveLimits(FPileId, xMin, xMax, yMin, yMax);
      wall.SetMaxMinValues(1.05 * xMax, 1.05 * xMin, 1.05 * yMax, 0);
      break;
    case 2: {
      // The largest and smallest stresses read further down belong to these curves, so the curves
      // are brought up to date first.
      UpdateSteelCurves();
      // A curve without points starts at no strain.
      const auto firstStrain = [](const TConcretePictureArray& curve) {
        // The sign is turned as in DrawResultCurve, so the axis begins exactly where the curve
        // does.
        return curve.empty() ? 0.0 : -curve.front().Xk;
      };
      // The strain axis ends at 10 per mille whatever the curve's last point is, and the steel
      // graph does the same, so strains can be compared between the two.
      cap.SetMaxMinValues(10, firstStrain(m.ConcreteDesignCurve), 1.05 * m.ConcreteCurveMax,
                          m.ConcreteCurveMin);
      // The search starts from the bars and goes through all four steel curves, two tubes at two
      // levels, whether or not each of them is drawn. The range can thus be larger than the
      // visible curves need.
      double top = m.BarCurveMax, bottom = m.BarCurveMin;
      for (int32_t i = 1; i <= 4; ++i) {
        top = MaxReal(top, m.SteelCurveMax[i]);
        bottom = MinReal(bottom, m.SteelCurveMin[i]);
      }
      wall.SetMaxMinValues(10, firstStrain(m.BarDesignCurve), 1.05 * top, bottom);
      break;
    }
    default:
      break;
  }
}

// Code 163 writes the captions with the index d and the selectable annex codes those with Rd. Any
// other code leaves the captions as they were.
void TRes1Frame::NormValuesChanged() {
  const int32_t code = DesignModel.DesignCode[1];
  if (code == 163) {
    SetHTMLLabelText(ui->NuLbl1, "<P align=\"right\">N<Sub>d</Sub> =</P>");
    SetHTMLLabelText(ui->MuLbl1, "<P align=\"right\">M<Sub>d</Sub> =</P>");
  } else if (IsSelectableAnnexCode(code)) {
    SetHTMLLabelText(ui->NuLbl1, NRdCaption);
    SetHTMLLabelText(ui->MuLbl1, MRdCaption);
  }
}

// True means that a level has only one steel area to show: the fields go from 194 to 210 and from
// 295 to 309. The height given by the form is kept.
void TRes1Frame::SetAsOutFldLocations(bool aMoveToMiddle) {
  // Between the level's two columns, or under its outer tube's column (the table's columns
  // stand at 194, 244, 295 and 345).
  ui->AsOutFld1->move(aMoveToMiddle ? 210 : 194, ui->AsOutFld1->y());
  ui->AsOutFld2->move(aMoveToMiddle ? 309 : 295, ui->AsOutFld2->y());
}

// Greys or restores the values of the bare steel section. The value labels follow their enabled
// state, while the captions and units are coloured by hand because their texts and style sheets
// carry a colour of their own.
void TRes1Frame::SetPileEffTextEnabledStatus(bool aIsEnabled) {
  Ui::TRes1Frame& u = *ui;
  for (TPictureLabel* l :
       {u.EIOutFld1, u.EIOutFld2, u.EAOutFld1, u.EAOutFld2, u.YpOutFld1, u.YpOutFld2, u.IZigZagFld1,
        u.IZigZagFld2, u.WZigZagFld1, u.WZigZagFld2, u.YppZigZagFld1, u.YppZigZagFld2})
    l->setEnabled(aIsEnabled);
  // 128 is 0x80, so the captions coloured through their span get the same grey as the labels
  // coloured by DisabledTextColor.
  const int shade = aIsEnabled ? 0 : 128;
  for (QLabel* l :
       {u.EILbl11, u.EALbl11, u.YppLbl11, u.IZigZagLbl1, u.WZigZagLbl1, u.YppZigZagLbl1})
    l->setText(
        QString::fromStdString(GetRichTextWithColor(l->text().toStdString(), shade, shade, shade)));
  // Six hexadecimal digits padded with zeros: 0 gives 000000 and the grey gives 808080. A style
  // sheet expects red first and TColor holds blue first, which makes no difference while all three
  // parts are equal.
  const QString color = QStringLiteral("color: #%1;")
                            .arg(aIsEnabled ? 0 : DisabledTextColor, 6, 16, QLatin1Char('0'));
  for (QLabel* l : {u.EILbl12, u.tla, u.YppLbl12, u.PileEffHeaderLbl, u.IZigZagLbl2, u.WZigZagLbl2,
                    u.YppZigZagLbl2}) {
    // setStyleSheet replaces the whole earlier sheet, so the header's bold weight has to be
    // written again with each colour.
    const bool bold = l == u.PileEffHeaderLbl;
    l->setStyleSheet(bold ? color + QStringLiteral(" font-weight: bold;") : color);
  }
}

std::string TRes1Frame::GetRichTextWithColor(const std::string& aText, int aRed, int aGreen,
                                             int aBlue) {
  // A caption is held in a span of one colour; a caption without one gets it.
  static const std::string open = "<span style=\"color:#";
  std::string text = aText;
  // The span is added only when there is none, so repeated calls do not nest spans. The black in
  // it is a placeholder of six digits that the replacement below overwrites.
  if (text.find(open) == std::string::npos) text = open + "000000\">" + text + "</span>";
  char rgb[8];
  // The limits keep each part at two digits: 300 would print as 12c and upset the six places,
  // whereas after limiting it gives ff.
  std::snprintf(rgb, sizeof rgb, "%02x%02x%02x", std::clamp(aRed, 0, 255),
                std::clamp(aGreen, 0, 255), std::clamp(aBlue, 0, 255));
  // Exactly the six digits behind the first opening span are exchanged; the rest of the caption
  // stays as it is.
  text.replace(text.find(open) + open.size(), 6, rgb);
  return text;
}

void TRes1Frame::ChangePictureColors() {
  for (TCoordBox* box : {ui->CapasityBox, ui->WallBox}) {
    ApplyResultGraphColors(*box);
    // The colours are stored in the box in either case. Only the request to repaint is left out
    // while the page is not visible.
    if (isVisible()) box->Invalidate();
  }
}

void TRes1Frame::ChangeLanguage() {
  // Without a string table the method leaves before it marks anything, so a later call still puts
  // the texts in. Once done, it works again only after a change of language.
  if (!UIStrings || (FTextsPut && FFormLanq == InterfaceLanq)) return;
  Ui::TRes1Frame& u = *ui;
  const std::string upper = UIText(kUpperWallText), lower = UIText(kLowerWallText);
  const auto level = [&](int l) { return l == 1 ? upper : lower; };
  const auto with = [](const std::string& a, int b) { return a + " " + UIText(b); };
  // Captions.
  const std::pair<QLabel*, int> captions[] = {
      {u.PileNetHeaderLbl, 340},    {u.FydPreLbl, 1025},           {u.ShearPreLbl, 1026},
      {u.PileUpperPartLbl, 1022},   {u.PileLowerPartLbl, 1023},    {u.ConcreteHeaderLbl, 349},
      {u.BarHeaderLbl, 351},        {u.PileEffHeaderLbl, 354},     {u.CompHeaderLbl, 358},
      {u.SecCapHeaderLbl, 362},     {u.PileWallStructureLbl, 378}, {u.SectionUpperLbl, 1022},
      {u.SectionLowerLbl, 1023},    {u.WallUpperLbl, 1022},        {u.WallLowerLbl, 1023},
      {u.InnerSteelHeaderLbl, 372}, {u.InnerCompHeaderLbl, 372}};
  for (const auto& [label, index] : captions)
    SetCaption(label, UIText(index));
  SetCaption(u.SecClassLbl, UIText(347) + " =");
  // Hints without qualifiers.
  const std::pair<QWidget*, int> plain[] = {
      {u.D1Fld, 341},       {u.FydVal1Lbl, 1019},   {u.FydVal2Lbl, 1027},   {u.FydVal3Lbl, 1028},
      {u.FydVal4Lbl, 1029}, {u.ShearVal1Lbl, 1030}, {u.ShearVal2Lbl, 1031}, {u.FcdFld, 350},
      {u.AsBarFld, 352},    {u.FydBarFld, 353},     {u.BFordwardFld, 365},  {u.HSidewardFld, 366}};
  for (const auto& [widget, index] : plain)
    SetControlHint(widget, UIText(index));
  // Hints by level, face or tube.
  struct TQualifiedHint {
    TPictureLabel* Label;
    int Text;
    int Level;
    int Second;  // the face or tube text joined to the level, 0 for none
  };
  // Texts 373 and 374 tell the two faces apart and 371 and 372 the two tubes, which follows the
  // double meaning of Out and In in the field names. The wall thickness and the section per metre
  // depend on the level alone.
  const TQualifiedHint qualified[] = {
      {u.T1Fld1, 342, 1, 0},
      {u.T1Fld2, 342, 2, 0},
      {u.DeffOutFld1, 344, 1, 373},
      {u.DeffOutFld2, 344, 2, 373},
      {u.DeffInFld1, 344, 1, 374},
      {u.DeffInFld2, 344, 2, 374},
      {u.TeffOutFld1, 345, 1, 373},
      {u.TeffOutFld2, 345, 2, 373},
      {u.TeffInFld1, 345, 1, 374},
      {u.TeffInFld2, 345, 2, 374},
      {u.AsOutFld1, 346, 1, 371},
      {u.AsOutFld2, 346, 2, 371},
      {u.AsInFld1, 346, 1, 372},
      {u.AsInFld2, 346, 2, 372},
      {u.SecClassOutFld1, 348, 1, 373},
      {u.SecClassOutFld2, 348, 2, 373},
      {u.SecClassInFld1, 348, 1, 374},
      {u.SecClassInFld2, 348, 2, 374},
      {u.EIOutFld1, 355, 1, 371},
      {u.EIOutFld2, 355, 2, 371},
      {u.EIInFld1, 355, 1, 372},
      {u.EIInFld2, 355, 2, 372},
      {u.EIPileWallUpperFld, 1000, 1, 371},
      {u.EIPileWallLowerFld, 1000, 2, 371},
      {u.EAOutFld1, 356, 1, 371},
      {u.EAOutFld2, 356, 2, 371},
      {u.EAInFld1, 356, 1, 372},
      {u.EAInFld2, 356, 2, 372},
      {u.EAPileWallUpperFld, 1001, 1, 371},
      {u.EAPileWallLowerFld, 1001, 2, 371},
      {u.YpOutFld1, 357, 1, 371},
      {u.YpOutFld2, 357, 2, 371},
      {u.YpInFld1, 357, 1, 372},
      {u.YpInFld2, 357, 2, 372},
      {u.EIOutCompFld1, 359, 1, 371},
      {u.EIOutCompFld2, 359, 2, 371},
      {u.EIInCompFld1, 359, 1, 372},
      {u.EIInCompFld2, 359, 2, 372},
      {u.EAOutCompFld1, 360, 1, 371},
      {u.EAOutCompFld2, 360, 2, 371},
      {u.EAInCompFld1, 360, 1, 372},
      {u.EAInCompFld2, 360, 2, 372},
      {u.YpOutCompFld1, 361, 1, 371},
      {u.YpOutCompFld2, 361, 2, 371},
      {u.YpInCompFld1, 361, 1, 372},
      {u.YpInCompFld2, 361, 2, 372},
      {u.IZigZagFld1, 367, 1, 0},
      {u.IZigZagFld2, 367, 2, 0},
      {u.WZigZagFld1, 368, 1, 0},
      {u.WZigZagFld2, 368, 2, 0},
      {u.YppZigZagFld1, 369, 1, 0},
      {u.YppZigZagFld2, 369, 2, 0},
  };
  for (const TQualifiedHint& h : qualified) {
    // For T1Fld1 the qualifier is the upper level's word alone. For DeffInFld2 it is the lower
    // level's word, a space and text 374, and Qualified puts it at every "%s" of text 344.
    const std::string qualifier = h.Second != 0 ? with(level(h.Level), h.Second) : level(h.Level);
    SetControlHint(h.Label, Qualified(h.Text, qualifier));
  }
  // The resistances of the wall: the level, and for the moment the compressed side.
  const auto wallLevel = [](int l) { return UIText(l == 1 ? 1008 : 1009); };
  const std::pair<TPictureLabel*, std::array<int, 2>> moments[] = {
      {u.MRdLvl1Air, {1, kOutsideText}},
      {u.MRdLvl1Soil, {1, kInsideText}},
      {u.MRdLvl2Air, {2, kOutsideText}},
      {u.MRdLvl2Soil, {2, kInsideText}}};
  // The level is passed twice with the face between, so text 1012 has to take its arguments in the
  // order level, face, level.
  for (const auto& [label, qualifiers] : moments)
    SetControlHint(label, FormatMessageText(UIText(kMomentResistanceText),
                                            {wallLevel(qualifiers[0]), UIText(qualifiers[1]),
                                             wallLevel(qualifiers[0])}));
  for (int l = 1; l <= 2; ++l) {
    SetControlHint(l == 1 ? u.NRdLvl1Air : u.NRdLvl2Air, Qualified(1013, wallLevel(l)));
    SetControlHint(l == 1 ? u.VRdLvl1Air : u.VRdLvl2Air, Qualified(1014, wallLevel(l)));
  }
  // The captions of the graphs are not set in this method. SetGraphStrings does that, so
  // UpdateValues or SetGraphMode has to run after a change of language for them to follow.
  FFormLanq = InterfaceLanq;
  FTextsPut = true;
}

void TRes1Frame::FrameResize(QObject* Sender) {
  (void)Sender;
  // The left graph gets half of the width, rounded down: 801 gives 400 and leaves 401 for the
  // rest.
  ui->CapPanel->setFixedWidth(width() / 2);
}

void TRes1Frame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FrameResize(this);
  // Whether the table needs its scroll bar depends on the width just given, so this comes after
  // the base class has handled the event.
  FitTopPanel();
}

void TRes1Frame::FitTopPanel() {
  QScrollArea* table = ui->TopPanel;
  // The contents' least width is compared with the width of the table. When it is larger, the
  // height of the scroll bar is added to the table's, so that the bar does not take room from the
  // last row.
  const bool sideways = table->widget()->minimumSizeHint().width() > table->width();
  table->setFixedHeight(TopPanelHeight +
                        (sideways ? table->horizontalScrollBar()->sizeHint().height() : 0));
}

void TRes1Frame::AddInfoEntry(TDynamicGraphInfoText& GInfo, double X, double Y,
                              const std::string& Description, TColor aColor) {
  // Holds the number of entries to what a signed 16-bit count can carry, 32767. The test comes
  // before the insertion, so a full list stays unchanged.
  if (GInfo.size() >= static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
    RaiseRangeError("Graph annotation count");
  const GraphInfoText entry{X, Y, Description, aColor};
  const auto at =
      std::find_if(GInfo.begin(), GInfo.end(), [Y](const GraphInfoText& e) { return e.Y < Y; });
  // Entries are kept by falling Y, and one with an equal Y goes behind those already there. Into Y
  // values 5, 3, 3, 1 a new 3 goes in before the 1. The list must already be in this order for the
  // search to find the place.
  GInfo.insert(at, entry);
}

// ---- Graphs -------------------------------------------------------------------------------------

void TRes1Frame::CapasityBoxPaint(QObject* Sender) {
  (void)Sender;
  const TDesignModel& m = DesignModel;
  TCoordImage& image = *ui->CapasityBox->Axis;
  switch (FGraphMode) {
    case 0:
      DrawSectionCapacityCurve(image, 0, 1, 1);
      DrawSectionCapacityCurve(image, 0, 2, 1);
      DrawSectionCapacityCurve(image, 0, 1, 2);
      DrawSectionCapacityCurve(image, 0, 2, 2);
      break;
    case 1:
      // The curves of both levels are built at each paint and ahead of the drawing, so the graph
      // does not depend on an earlier paint.
      BuildSectionShearMomentCurve(20, 1);
      BuildSectionShearMomentCurve(20, 2);
      DrawInteractionCurve(image, 2, 1, 1, WallCapasity1Color);
      DrawInteractionCurve(image, 2, 2, 1, WallCapasity2Color);
      break;
    case 2: {
      // An empty pile has no concrete, so the graph stays without curves.
      if (m.FillType < FillFilled || m.FillType > FillConcreteBarsTube) break;
      const TBetoniLujuusRec& concrete = m.FillConcreteValues;
      const double gammaC = GetMaterialPartialFactor(MaterialKindConcrete);
      const double alpha = GetAlfCcKer(0, m.DesignCode, concrete);
      // Divisor 1 draws the stored points undivided; the two zeros for the cap are not used then.
      DrawResultCurve(image, ConcreteCurveColor, m.ConcreteCurveLast, 1, 0, 0,
                      m.ConcreteDesignCurve, false);
      // Without a reduction the two strengths coincide, so one curve with one line named after
      // both is enough.
      if (gammaC <= 1) {
        DrawLevelLine(image, "fck/fcd", concrete.KutC1, concrete.Fck);
        break;
      }
      // Dividing by gammaC / alpha makes the cap alpha * fck / gammaC: with 1.5, 0.85 and an fck
      // of 30 it is 17.
      DrawResultCurve(image, ConcreteCurveColor, m.ConcreteCurveLast, gammaC / alpha, concrete.Fck,
                      concrete.KutC1, m.ConcreteDesignCurve, false);
      DrawLevelLine(image, "fck", concrete.KutC1, concrete.Fck);
      DrawLevelLine(image, "fcd", m.ConcreteDesignStrain, concrete.Fcd);
      break;
    }
    default:
      break;
  }
}

void TRes1Frame::WallBoxPaint(QObject* Sender) {
  (void)Sender;
  TCoordImage& image = *ui->WallBox->Axis;
  const bool zigZag = DesignModel.WallType == WallTypeZigZagWall;
  // Each row is level, face and colour. The colour goes by the level, so the two faces of a level
  // look alike.
  static constexpr std::array<std::array<int32_t, 3>, 4> curves = {{{1, 1, WallCapasity1Color},
                                                                    {2, 1, WallCapasity2Color},
                                                                    {1, 2, WallCapasity1Color},
                                                                    {2, 2, WallCapasity2Color}}};
  switch (FGraphMode) {
    case 0:
      if (zigZag) break;
      // All four curves are built before the first is drawn.
      for (const auto& [level, face, color] : curves)
        BuildWallShearMomentCurve(20, level, face);
      for (const auto& [level, face, color] : curves)
        DrawInteractionCurve(image, 1, level, face, color);
      break;
    case 1:
      if (zigZag) break;
      // The second argument selects the kind of curve: 3 here, 1 in mode 0 and 2 in the section
      // graph of this mode.
      for (const auto& [level, face, color] : curves)
        DrawInteractionCurve(image, 3, level, face, color);
      break;
    case 2:
      // ScalePictures updates the same curves when it sets the ranges. Doing it here as well means
      // that a repaint on its own draws from curves that match the model.
      UpdateSteelCurves();
      SteelStressStrainGraph();
      break;
    default:
      break;
  }
}

// Draws the steel curves and collects their legend on the way. Each stored curve is drawn
// undivided in the characteristic style and, where a factor above 1 reduces it, a second time
// through the divisor of DrawResultCurve in the design style.
void TRes1Frame::SteelStressStrainGraph() {
  const TDesignModel& m = DesignModel;
  TCoordImage& image = *ui->WallBox->Axis;
  const double gammaM0 = GetMaterialPartialFactor(MaterialKindSteel);
  const double gammaS = GetMaterialPartialFactor(MaterialKindBars);
  // An entry with a design and a characteristic line when the factor reduces the strength,
  // else one line for both.
  const auto entry = [](bool reduced, const char* design, const char* characteristic,
                        const char* both, TColor designColor, TColor characteristicColor,
                        const std::string& description) {
    // Position 0 of an entry is the design line and position 1 the characteristic one. When one
    // line serves for both, position 1 holds NoLegendLine, which DrawGraphLegend and the drawing
    // below test for.
    MGGraphLegend e;
    if (reduced) {
      e.DescriptionPrefix = {design, characteristic};
      e.Color = {designColor, characteristicColor};
      e.Dashed = {false, true};
    } else {
      e.DescriptionPrefix = {both, ""};
      e.Color = {designColor, NoLegendLine};
    }
    e.Description = description;
    return e;
  };
  const bool reduced = gammaM0 > 1;
  std::vector<MGGraphLegend> legend;
  // The order of the legend matters: positions 0 and 1 are the outer tube's two levels and
  // position 2 is the inner tube, and the drawing loop fetches them by these numbers.
  for (int32_t level = 1; level <= 2; ++level) {
    const TColor color = level == 1 ? Level1SteelColor : Level2SteelColor;
    legend.push_back(entry(
        reduced, "fyd", "fyk", "fyk/fyd", color, color,
        UIText(kOuterTubeText) + " - " + UIText(level == 1 ? kUpperPartText : kLowerPartText)));
  }
  const bool tube = HasInnerTube();
  if (tube)
    legend.push_back(entry(reduced, "fyd", "fyk", "fyk/fyd", InnerTubeDesignColor,
                           InnerTubeCharacteristicColor, UIText(kInnerTubeText)));
  const auto characteristic = [](const MGGraphLegend& e) {
    // Gives the position whose style the undivided curve takes: 1 when the entry has two lines,
    // otherwise 0, the only one there is.
    return e.Color[1] != NoLegendLine ? 1 : 0;
  };
  const double fyTube = InnerTubeYieldStrength();
  for (int32_t level = 1; level <= 2; ++level) {
    // This reference and the one to the inner tube's entry point into the vector. They hold
    // because nothing is added to the legend until the loop has ended.
    const MGGraphLegend& e = legend[level - 1];
    const int32_t own = SteelCurveIndex(0, level), inner = SteelCurveIndex(1, level);
    const double fy = PileYieldStrength(1, level);
    if (tube) {
      const MGGraphLegend& t = legend[2];
      const int k = characteristic(t);
      // The inner tube is drawn before the outer one, so that where the two coincide the outer
      // tube's line lies on top.
      DrawResultCurve(image, t.Color[k], m.SteelCurveLast[inner], 1, 0, 0,
                      m.SteelDesignCurves[inner], t.Dashed[k]);
    }
    const int k = characteristic(e);
    DrawResultCurve(image, e.Color[k], m.SteelCurveLast[own], 1, 0, 0, m.SteelDesignCurves[own],
                    e.Dashed[k]);
    // Without a reduction the curve just drawn stands for both strengths.
    if (!reduced) continue;
    if (tube) {
      const MGGraphLegend& t = legend[2];
      // With a factor of 1.25 and a yield strength of 500 this curve leaves the undivided one at
      // 400, stays there up to the yield strain and follows the points divided by 1.25 beyond it.
      DrawResultCurve(image, t.Color[0], m.SteelCurveLast[inner], gammaM0, fyTube,
                      m.SteelYieldStrain[1][level], m.SteelDesignCurves[inner], t.Dashed[0]);
    }
    DrawResultCurve(image, e.Color[0], m.SteelCurveLast[own], gammaM0, fy,
                    m.SteelYieldStrain[0][level], m.SteelDesignCurves[own], e.Dashed[0]);
  }
  if (m.FillType == FillConcreteBars) {
    // The bars have their own factor, so they can show two lines while the tubes show one, or the
    // other way round.
    const bool barsReduced = gammaS > 1;
    legend.push_back(
        entry(barsReduced, "fsd", "fsk", "fsk/fsd", BarColor, BarColor, UIText(kBarsText)));
    // Taken only after the entry has been added, since adding can move the vector's contents. The
    // legend does not grow after this.
    const MGGraphLegend& b = legend.back();
    const int k = characteristic(b);
    DrawResultCurve(image, b.Color[k], m.BarCurveLast, 1, 0, 0, m.BarDesignCurve, b.Dashed[k]);
    if (barsReduced)
      DrawResultCurve(image, b.Color[0], m.BarCurveLast, gammaS, m.BarSteelRec.AMRaja,
                      m.BarYieldStrain, m.BarDesignCurve, b.Dashed[0]);
  }
  // The legend comes last and so lies over the curves.
  DrawGraphLegend(image, legend, static_cast<int32_t>(legend.size()) - 1);
}

namespace {

// The axis captions by graph mode: the x and y axes of the section graph, then of the wall graph.
constexpr const char* kAxisLabels[3][4] = {
    {"MRd [kNm/m]", "NRd [kN/m]", "VRd [kN/m]", "MRd [kNm/m]"},
    {"VRd [kN/m]", "NRd [kN/m]", "MN.V.Rd [kNm/m]", "NM.V.Rd [kN/m]"},
    {"[\u2030]", "[N/mm2]", "[\u2030]", "[N/mm2]"}};

// The caption names the unit of the numbers the axis shows: when the axis scales its numbers
// by a power of ten (Divisor, 0.001 for values in the tens of thousands), kN becomes MN, and any
// other factor is written after the unit, so that "+ 10" never reads as 10 kN/m.
void AxisLabel(int32_t mode, int axis, double divisor, std::string& label) {
  // A mode outside the table leaves the label untouched. The axis numbers 0 and 1 are x and y of
  // the section graph, 2 and 3 those of the wall graph.
  if (mode < 0 || mode > 2) return;
  label = kAxisLabels[mode][axis];
  // A factor of 1 needs no mark, and zero or a negative one has no logarithm for the power worked
  // out below.
  if (std::fabs(divisor - 1) < 1e-9 || divisor <= 0) return;
  const std::size_t unit = label.find("[k");
  if (std::fabs(divisor - 0.001) < 1e-12 && unit != std::string::npos) {
    // Only the letter behind the bracket changes: "NRd [kN/m]" becomes "NRd [MN/m]". The stress
    // and strain captions have no "[k" and go on to the power of ten.
    label[unit + 1] = 'M';
    return;
  }
  // The power is the one the shown numbers have to be multiplied by, the reverse of the divisor:
  // 0.01 gives " *10+2" and 10 gives " *10-1". A stress axis with 0.001 becomes "[N/mm2] *10+3".
  const int power = static_cast<int>(std::lround(-std::log10(divisor)));
  label += power >= 0 ? " *10+" + std::to_string(power) : " *10-" + std::to_string(-power);
}

}  // namespace

// The four callbacks differ only in the column of the caption table. Divisor is the factor the box
// has chosen for its numbers, so the caption follows each new scaling.
void TRes1Frame::CapasityBoxGetXLabel(QObject*, double Divisor, std::string& LblStr) {
  AxisLabel(FGraphMode, 0, Divisor, LblStr);
}

void TRes1Frame::CapasityBoxGetYLabel(QObject*, double Divisor, std::string& LblStr) {
  AxisLabel(FGraphMode, 1, Divisor, LblStr);
}

void TRes1Frame::WallBoxGetXLabel(QObject*, double Divisor, std::string& LblStr) {
  AxisLabel(FGraphMode, 2, Divisor, LblStr);
}

void TRes1Frame::WallBoxGetYLabel(QObject*, double Divisor, std::string& LblStr) {
  AxisLabel(FGraphMode, 3, Divisor, LblStr);
}

}  // namespace korvalinjari
