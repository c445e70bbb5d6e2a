// The print page of the design report: the print options frame with six section choices, and
// the report itself. Printing or previewing makes the results current (the accurate
// calculation through the input frame, then the check of the design loads on the new curves),
// sets up the report printer and prints in a fixed order: the general data, the cross-section
// picture, the resistances, the intermediate values and up to four graph pages (N-M, M-V, N-V,
// M-N-V). Every text of the report comes from the report text list (PrintStrings) by number,
// in the report language; the frame's own captions come from the interface list.
//
// The unit is split in parts: FrTulval.cpp (the frame, the run and the page header),
// FrTulvalSections.cpp (the sections of text and the section picture) and FrTulvalGraphs.cpp
// (the graph pages).
//
// Numbers: Str(x:d) is fixed-point text with a point (FloatToFixedText); the texts the report
// takes from the user's locale use FloatToStr and FloatToStrF (KaytMuutUi.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DateTime.h"
#include "FrPrintFrame.h"
#include "VivuzCalc.h"
#include "VivuzDraw.h"

class QCheckBox;
class QLabel;

namespace Ui {
class TTulValFrame;
}

namespace korvalinjari {

class TCoordImage;
// A line of a section of the report (FrTulvalSections.cpp).
struct TReportRow;

// The input frame as the report uses it: the accurate calculation of the current design, run
// to its end on the calling thread.
class TCalculationFrame {
 public:
  virtual ~TCalculationFrame() = default;
  virtual void StartAccurateCalculation() = 0;
};

// The graph modes of the report's drawing surface.
inline constexpr int32_t GraphModeSection = 0;
inline constexpr int32_t GraphModeNM = 1;
inline constexpr int32_t GraphModeMV = 2;
inline constexpr int32_t GraphModeNV = 3;
inline constexpr int32_t GraphModeMNV = 4;

// The text of the interface list that says the results could not be made current for printing.
inline constexpr int32_t ResultsNotCurrentText = 1063;

class TTulValFrame : public TBaseTulValFrame {
  Q_OBJECT

 public:
  explicit TTulValFrame(QWidget* parent = nullptr);
  ~TTulValFrame() override;

  std::unique_ptr<Ui::TTulValFrame> tui;
  QLabel* PrintSelLbl;
  QCheckBox* SectionChkBox;
  QCheckBox* CalcValuesChkBox;
  QCheckBox* MNCurveChkBox;
  QCheckBox* MVCurveChkBox;
  QCheckBox* NVCurveChkBox;
  QCheckBox* MNVCurveChkBox;
  QLabel* MNVValuesLbl;
  QLabel* MNVValues;

  // Keeps the input frame that makes the results current before printing (not owned).
  void RegisterCalculatationFrame(TCalculationFrame* aFrame) { FCalculationFrame = aFrame; }
  // Enables and checks the section choices for the current design, after checking its design
  // loads on its results (the M-N-V graph's curves).
  void TarkistaTulostusOptiot();
  int VaihdaKieli() override;
  // Makes the results current, then prints the report (the base's run and its messages).
  void SuoritaTulostus() override;
  // The report: 0 when every page reached its device, else 1 (the printer says why).
  int TulostaTiedot() override;
  // The page header of the report, called by the printer on every page.
  void PrintPageHeader(int32_t PageNo);
  // The moment the report's pages are dated: the clock's, unless one is set (tests fix it).
  void SetPrintTime(std::optional<TDateTime> Time) { FPrintTime = Time; }

  TCoordImage& PrnIkku() const { return *FPrnIkku; }
  int32_t GraphMode() const { return FGraphMode; }
  int32_t PicHeight() const { return FPicHeight; }
  int32_t PileId() const { return FPileId; }

 private:
  // ---- Sections (FrTulvalSections.cpp) ----
  void PrintGeneralData();
  // The lines of the general data, the bars beside the fill or below it, the corrosion
  // allowances of both faces on one line or each on a line of its own.
  void GeneralDataRows(std::vector<TReportRow>& Rows, bool BarsBeside, bool FacesApart);
  void PrintSectionPicture();
  // After a picture of PicHeight: its area declared to the printer's record, the printer's
  // position 3 mm above its bottom.
  void EndPicture();
  void PrintResults();
  // The intermediate values: the lines of each part gathered, their columns fitted, then
  // printed.
  void PrintIntermediateValues();
  void LevelValueRows(int32_t Level, std::vector<TReportRow>& Rows);
  void DesignAssumptionRows(std::vector<TReportRow>& Rows);
  void CompositeValueRows(std::vector<TReportRow>& Rows);
  void CO2Rows(std::vector<TReportRow>& Rows);
  // The bold line that names the levels whose design loads the wall does not carry (report
  // texts 34, 46, 47); nothing when it carries them all.
  void PrintLoadsNotCarried();
  // Its text (empty when the wall carries every load), and the lines it takes in bold.
  std::string LoadsNotCarriedText() const;
  int32_t LoadsNotCarriedLines();
  // The notes of each level's section (LevelSectionNotes), a line each after the level's name
  // (report texts 46, 47): its faces worn through and whether it then carries nothing (16), the
  // values its reinforced concrete alone governs (14); nothing when there are none.
  void PrintSectionNotes();
  std::vector<std::string> SectionNoteTexts() const;
  // ---- Graph pages (FrTulvalGraphs.cpp) ----
  void PrintNMGraph();
  void PrintMVGraph();
  void PrintNVGraph();
  void PrintMNVGraph();
  // Title, a line over the picture where LineAbove writes one, and the graph: the surface set
  // up with the limits (the report widens all but Ymin by 5 %), room under the frame for the
  // axis's labels and caption and, with FaceTexts, the faces' texts, the axes, then what Draw
  // draws, its lines before its texts, which are placed clear of the lines. The graph starts a
  // new page where it does not fit with its title, that line and the LinesBelow the caller
  // writes under it; the caller then calls EndGraphPage.
  void BeginGraphPage(int32_t Mode, int32_t TitleText, double Xmin, double Xmax, double Ymin,
                      double Ymax, bool FaceTexts, const std::function<void(TGraphPart)>& Draw,
                      const std::function<void()>& LineAbove = {}, int32_t LinesBelow = 0);
  void EndGraphPage();
  void DrawYGaugeEvent();
  void GetAxisLabel(bool YAxis, double Divisor, std::string& LblStr) const;

  // ---- Helpers of the sections ----
  // A text split into lines that fit the printable width, printed line by line, all on one page.
  void PrintWrapped(const std::string& Text);
  // The report text of a number.
  static const std::string& P(int32_t Number);

  std::unique_ptr<TCoordImage> FPrnIkku;
  std::string ApuStr;
  int32_t FPicHeight = 0;
  int32_t OldFontSize = 0;
  int32_t FGraphMode = GraphModeSection;
  int32_t FPileId = 1;
  TCalculationFrame* FCalculationFrame = nullptr;
  std::optional<TDateTime> FPrintTime;
  // The verdicts of the design loads on the results printed.
  TDesignLoadVerdicts FLoadVerdicts{};
};

}  // namespace korvalinjari
