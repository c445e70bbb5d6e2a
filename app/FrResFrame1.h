// The first result page: resistances, stiffnesses and the graphs of the design.
//
// Not built yet: the frame stands empty, and the operations the main window calls do nothing.
#pragma once

#include <QWidget>

namespace korvalinjari {

class TRes1Frame : public QWidget {
  Q_OBJECT

 public:
  explicit TRes1Frame(QWidget* parent = nullptr);

  void UpdateValues() {}
  int GraphMode() const { return FGraphMode; }
  void SetGraphMode(int value) { FGraphMode = value; }
  void NormValuesChanged() {}
  void ChangeLanguage() {}
  void ChangePictureColors() {}

 private:
  int FGraphMode = 0;
};

}  // namespace korvalinjari
