// The quantities and costs page: the user gives the wall length, the pile lengths of both
// levels, the sheet-pile and lock lengths and the coating of piles and sheet piles; the page
// shows, for the designed wall and beside it for the comparison structure (a wall of tubes or
// an HZ-M/AZ system, chosen on the pile page), the pile and sheet-pile counts, lengths, masses,
// coated areas and costs. The inputs live in the design model (WallMassInputs); every value
// shown comes from the latest quantity calculation (CalcWallQuantities), which runs each time
// the page is shown and after each edit on it. The unit prices are on the page's ribbon.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "KaytMuut.h"
#include "VivuzMuutUi.h"

class QComboBox;

namespace Ui {
class TMassFrame;
}

namespace korvalinjari {

class TMassFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TMassFrame(QWidget* parent = nullptr);
  ~TMassFrame() override;

  std::unique_ptr<Ui::TMassFrame> ui;

  // The language the texts were last put in.
  TLanguageFlag FFormLanq = LanqFinnish;
  // Told when an edit on the page changed an input of the design (the main window's changed
  // mark); an edit that leaves every value as it was tells nothing.
  std::function<void(QObject* Sender)> FDesignChangedEvent;

  // The coating boxes get their three modes.
  void AlustaMuuttujat();
  // The model's inputs into the fields; a coating mode the boxes do not hold is shown as none
  // and written back to the model as 0.
  void AsetaArvot();
  // Computes the quantities of the designed wall and of the comparison structure and shows
  // them.
  void LaskeMassat();
  // The five lengths into the model (a field whose contents are refused keeps the model's
  // value), then LaskeMassat.
  void NoudaSeinaArvot();
  // Both coating modes and coated lengths into the model, then LaskeMassat.
  void NoudaPinnoiteArvot();
  // Captions and hints in the interface language.
  void ChangeLanguage();
  // Selects item 0, then the first item whose object is CoatMode; returns the index selected.
  static int CoatingCboBoxSetSel(QComboBox* CboBox, int CoatMode);
  // Every numeric input field of the page with its entry of the input table.
  std::vector<TInputField> InputFields() const;

  // ---- Handlers --------------------------------------------------------------------------------
  void WallLengthFldExit(QObject* Sender);
  void PileCoatModeCboBoxChange(QObject* Sender);
  void PileCoatLengthFldExit(QObject* Sender);
  void HzAzInfoIconClick(QObject* Sender);
  void LockInfoIcon1Click(QObject* Sender);
  void LockInfoIcon2Click(QObject* Sender);

 private:
  void InitializeCoatingCboBoxs();
  void SetElementVisibilities();
  void ShowDesignedWall();
  void ShowComparisonStructure();
  void NotifyDesignChanged(QObject* Sender);
  // The texts of the three coating modes in both boxes, their selections kept.
  void SetCoatingTexts();

  bool FTextsApplied = false;
};

}  // namespace korvalinjari
