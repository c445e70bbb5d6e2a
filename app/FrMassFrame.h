// The quantities and costs page.
//
// Not built yet: the frame stands empty, and the operations the main window calls do nothing.
#pragma once

#include <QWidget>

namespace korvalinjari {

class TMassFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TMassFrame(QWidget* parent = nullptr);

  void AlustaMuuttujat() {}
  void AsetaArvot() {}
  void LaskeMassat() {}
  void ChangeLanguage() {}
};

}  // namespace korvalinjari
