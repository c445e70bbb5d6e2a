// The section capacity page: for one wall level and one compressed face (chosen on the ribbon)
// the N-M capacity curve of the pile section in a graph and its points in a table of edge
// strains and forces per metre of wall. A chosen table row marks its point on the curve; two
// typed edge strains give the section forces of a custom point, marked as well; the table goes
// to an Excel file.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "ColumnGrid.h"
#include "KaytMuut.h"
#include "ResultLists.h"

namespace Ui {
class TRes2Frame;
}

namespace korvalinjari {

class TXlsWorkbook;

class TRes2Frame : public QWidget {
  Q_OBJECT

 public:
  explicit TRes2Frame(QWidget* parent = nullptr);
  ~TRes2Frame() override;

  std::unique_ptr<Ui::TRes2Frame> ui;

  // No language yet: the first language applied, Finnish too, sets every caption.
  TLanguageFlag FFormLanq = 0;
  // The selected row's curve point: N (kN/m), M (kNm/m) and My.
  double FNuk = 0, FMuXk = 0, FMuYk = 0;
  // The edge strains of the custom point (per mille), as the entry fields show them.
  double EpsTop = 0, EpsBot = 0;
  int32_t FPileId = 1;
  // The selected curve point, -1 for none.
  int32_t FRowIndex = -1;
  // N (kN/m) and M (kNm/m) of the custom point, and whether it is marked.
  double UserNuK = 0, UserMuXk = 0;
  bool DrawUserPoint = false;

  // The table of the current level and face, the graph's extents and the last row selected.
  void UpdateValues();
  // Another level or face chosen: UpdateValues, then the row change once more without a
  // sender. The custom strain point belonged to the section shown before: its forces are
  // cleared and its mark taken away.
  void UpdateTable();
  void ScalePictures();
  // Asks for the file and writes the table into it as an Excel workbook.
  void SaveExcelFile();
  // The workbook the export writes: every cell of the table in the sheet cell of its row and
  // column, the numbers with their formats, the title merged over its columns.
  TXlsWorkbook ExcelWorkbook() const;
  void ChangePictureColors();
  void UpdateCustomCapPointVisibility();
  // The captions of the zig-zag wall's two tubes (interface texts 371 and 372, each with a capital
  // and a colon) and of the custom point's button, when the texts exist and the frame is not yet
  // in the interface language.
  void ChangeLanguage();
  void NormValuesChanged() {}

  // The capacity curve the page shows.
  const TCapacityCurve& CurrentCurve() const;
  // The curve point of a data row; none for the header rows and a row of an empty curve.
  const TCapacityCurvePoint* RowPoint(int ARow) const;
  // The label of a data row as the painted table and the Excel file show it: its number, and
  // for a point of the strain table "/" and the table's row (the grid holds the number alone).
  std::string RowLabel(int ARow) const;

  void ExcelGridDrawCell(QObject* Sender, int ACol, int ARow, const TRect& Rect,
                         TGridDrawState State);
  void ExcelGridRowChanging(QObject* Sender, int OldRow, int NewRow, bool& Allow);
  void ExcelGridGetFloatFormat(QObject* Sender, int ACol, int ARow, bool& IsFloat,
                               std::string& FloatFormat) const;
  void GridExcelIOCellFormat(QObject* Sender, int GridCol, int GridRow, std::string& Format) const;
  void CapasityBoxPaint(QObject* Sender);
  void CapasityBoxGetXLabel(QObject* Sender, double Divisor, std::string& LblStr);
  void CapasityBoxGetYLabel(QObject* Sender, double Divisor, std::string& LblStr);
  void CalcBtn1Click(QObject* Sender);
  void RzTSpinBtnDownLeftClick(QObject* Sender);
  void RzTSpinBtnUpRightClick(QObject* Sender);

 private:
  void SetTableTitle();
  void SetTableHeaders();
  void FillTableRows();
  // The two entry fields into EpsTop and EpsBot (a field that holds no number keeps its
  // value), and back.
  void ReadStrainFields();
  void ShowStrainFields();
  void StepStrains(QObject* Sender, double Step);
  // No custom point: its forces' fields empty, as at the start, and no mark.
  void ClearUserPoint();
};

}  // namespace korvalinjari
