// The section capacity page: the N-M curve of the pile section with its strain table.
//
// Not built yet: the frame stands empty, and the operations the main window calls do nothing.
#pragma once

#include <QWidget>

namespace korvalinjari {

class TRes2Frame : public QWidget {
  Q_OBJECT

 public:
  explicit TRes2Frame(QWidget* parent = nullptr);

  void UpdateValues() {}
  void UpdateTable() {}
  void SaveExcelFile() {}
  void UpdateCustomCapPointVisibility() {}
  void NormValuesChanged() {}
  void ChangeLanguage() {}
  void ChangePictureColors() {}
};

}  // namespace korvalinjari
