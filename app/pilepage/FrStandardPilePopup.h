// The chart of the standard pile sizes that the input frame shows on request: one picture with
// Finnish and one with English texts, one above the other, of which one is shown.
#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>

class QLabel;
class QPushButton;

namespace korvalinjari {

class TStandardPilePopup : public QDialog {
  Q_OBJECT

 public:
  explicit TStandardPilePopup(QWidget* parent = nullptr);

  void ShowFinnishImage();
  void ShowEnglishImage();

  // The size the popup gets when shown over a main window: 1367 x 723 when the screen or the
  // main window is wider than 1367 pixels, otherwise the main window's size.
  static QSize PopupSize(int screenWidth, QSize mainWindow);

  // The chart of the standard pile products of the VX and VY lists: Finnish texts (1361 x 652)
  // or English texts (1361 x 592).
  static QImage DrawChart(bool finnish);

  QLabel* StandardPileGraph_FI;
  QLabel* StandardPileGraph_EN;
  QPushButton* OkButton;
};

// The one instance, created at program start (none before).
extern TStandardPilePopup* StandardPilePopup;

}  // namespace korvalinjari
