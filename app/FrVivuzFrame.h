// The input frame of the pile page: every input of the design that is not on the ribbon, with
// the results of the quick calculation beside them.
//
// Not built yet: the frame stands empty, and the operations the main window calls do nothing.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "KaytMuut.h"

namespace korvalinjari {

class TVivuzFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TVivuzFrame(QWidget* parent = nullptr);

  // Fills the fixed lists (first show of the main window).
  void AlustaMuuttujat() {}
  // The design model into the controls, then the quick calculation.
  void AsetaArvot() {}
  // The values taken only on demand back into the model.
  void NoudaArvot() {}
  void SetWallType() {}
  void SetVxType() {}
  void SetPileType(bool aAlustettu) { (void)aAlustettu; }
  void TryModifyStandPileLevButtons() {}
  void NormValuesChanged() {}
  void UpdateComboBoxLists() {}
  void ChangeLanguage() {}
  void ChangePictureColors() {}
  void ExecuteStandPileLev1CboBoxChange(QObject* Sender, bool UseForceUpdate,
                                        bool ShouldResetPileLev2CboBox, bool aIsErrorDialogEnabled) {
    (void)Sender, (void)UseForceUpdate, (void)ShouldResetPileLev2CboBox,
        (void)aIsErrorDialogEnabled;
  }
  // The accurate calculation behind the waiting dialog.
  void StartAccurateCalculation() {}

  // The frame has been filled from the model.
  bool FAlustettu = false;
  // Fired when the user changed a dimension; the main window marks the design changed.
  std::function<void(QObject* sender)> FDimChangedEvent;
  TLanguageFlag FFormLanq = LanqFinnish;
};

}  // namespace korvalinjari
