// The first result page: the section and wall values of the current design for both wall levels
// (the pile tube, its design strengths, the stiffnesses of the steel and of the composite
// section, the resistances of the wall and the wall section per metre) above two graphs whose
// content follows the graph mode: 0 the capacity curves, 1 the interaction curves with shear
// (and the design loads), 2 the stress-strain curves of the materials.
//
// The frame computes nothing of its own but the units, the axis extents and the shape of the
// drawn material curves: every refresh reads the design model and the result lists afresh.
// The unit also holds the drawing routines of the material graphs: a labelled level line, a
// curve with an optional dash pattern and a legend.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <span>
#include <string>

#include "CoordIma.h"
#include "KaytMuut.h"
#include "MathPack.h"
#include "VivuzMuut.h"

class QLabel;

namespace Ui {
class TRes1Frame;
}

namespace korvalinjari {

class TCoordBox;
class TPictureLabel;

// One entry of a graph legend: one or two lines, each with its short text on the left, and the
// description on the right of the lines.
struct MGGraphLegend {
  std::array<std::string, 2> DescriptionPrefix;
  // NoLegendLine in element 1: the entry has one line only.
  std::array<TColor, 2> Color{clBlack, 0xFFFFFFFFu};
  std::array<bool, 2> Dashed{};
  std::string Description;
};
inline constexpr TColor NoLegendLine = 0xFFFFFFFFu;

// The legend lines are drawn from 25 to 5 pixels left of the descriptions; a dashed curve draws
// 5 of every 8 steps.
inline constexpr int32_t LegendLineStart = 25;
inline constexpr int32_t LegendLineEnd = 5;
inline constexpr int32_t DashPeriod = 8;

// The interface text that takes the place of the shear interaction graphs of a zig-zag wall.
inline constexpr int32_t ZigZagHasNoShearGraphsText = 795;

// A horizontal line at the stress Level from 2 mm right of the y axis to 3 mm short of the strain
// XEnd (a plain number; the x axis is in per mille), with Text in bold ending 2 mm short of it.
// The canvas's text alignment is left right-and-bottom; pen and font are restored.
void DrawLevelLine(TCoordImage& Image, const std::string& Text, TColor Color, double XEnd,
                   double Level);
void DrawLevelLine(TCoordImage& Image, const std::string& Text, double XEnd, double Level);
// The stress-strain curve Points[0..LastIndex] (strain per mille, stress N/mm2), drawn with its
// strain turned round. With a Divisor other than 1 the design curve: the curve as it is up to
// CapValue / Divisor, then held at that value up to the strain CapStrain (a plain number), then
// divided by Divisor. For steel and bars CapStrain is the yield strain, as the calculation's
// law has it: the design line runs flat at the design strength, never below it. An index
// beyond the points raises ERangeError.
void DrawResultCurve(TCoordImage& Image, TColor Color, int32_t LastIndex, double Divisor,
                     double CapValue, double CapStrain, std::span<const Double2Point> Points,
                     bool Dashed);
// The legend in the upper right corner of the drawing window: Items[0..HighIndex].
void DrawGraphLegend(TCoordImage& Image, std::span<const MGGraphLegend> Items, int32_t HighIndex);

// The axis settings every result graph shares.
void SetUpResultGraph(TCoordBox& Box);
// The background, axis and grid colours of a result graph from the drawing colours.
void ApplyResultGraphColors(TCoordBox& Box);

class TRes1Frame : public QWidget {
  Q_OBJECT

 public:
  explicit TRes1Frame(QWidget* parent = nullptr);
  ~TRes1Frame() override;

  std::unique_ptr<Ui::TRes1Frame> ui;

  TLanguageFlag FFormLanq = LanqFinnish;
  int32_t FGraphMode = 0;
  int32_t FPileId = 1;

  // Every value label, the zig-zag and composite rows, then the graph mode again.
  void UpdateValues();
  int32_t GraphMode() const { return FGraphMode; }
  // Stores the mode, then the captions, the extents and a repaint of both graphs.
  void SetGraphMode(int32_t Value);
  void SetGraphStrings();
  void ScalePictures();
  // The captions of the resistance rows for the design code.
  void NormValuesChanged();
  void SetAsOutFldLocations(bool aMoveToMiddle);
  void SetPileEffTextEnabledStatus(bool aIsEnabled);
  // A rich-text caption in the colour.
  static std::string GetRichTextWithColor(const std::string& aText, int aRed, int aGreen,
                                          int aBlue);
  void ChangePictureColors();
  // Captions and hints from the interface texts: the first time the texts exist and whenever
  // the interface language differs from the one they were put in.
  void ChangeLanguage();
  void FrameResize(QObject* Sender);
  // Inserts an annotation so that the array stays sorted by Y descending, after older entries
  // of equal Y; more than 32767 entries raise ERangeError.
  static void AddInfoEntry(TDynamicGraphInfoText& GInfo, double X, double Y,
                           const std::string& Description, TColor aColor);
  // Both levels of a stiffness row (kNm2) in one unit: kNm2 up to 100000, MNm2 above.
  static void SetStiffnessFields(TPictureLabel* Field1, TPictureLabel* Field2, double Value1,
                                 double Value2, QLabel* UnitLabel);

  void CapasityBoxPaint(QObject* Sender);
  void WallBoxPaint(QObject* Sender);
  void CapasityBoxGetXLabel(QObject* Sender, double Divisor, std::string& LblStr);
  void CapasityBoxGetYLabel(QObject* Sender, double Divisor, std::string& LblStr);
  void WallBoxGetXLabel(QObject* Sender, double Divisor, std::string& LblStr);
  void WallBoxGetYLabel(QObject* Sender, double Divisor, std::string& LblStr);
  void SteelStressStrainGraph();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The steel curves the material graph draws, rebuilt from the model.
  static void UpdateSteelCurves();
  // Where the frame is narrower than the table, the table scrolls sideways: its panel grows by
  // the scroll bar, which so covers no row.
  void FitTopPanel();
  // The texts have been put in once: the first language is the built-in one too.
  bool FTextsPut = false;
};

}  // namespace korvalinjari
