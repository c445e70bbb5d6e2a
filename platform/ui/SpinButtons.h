// A pair of small arrow buttons as the forms place them beside an entry field: the upper one
// ("UpRightBtn") reports UpRightClick, the lower one ("DownLeftBtn") DownLeftClick, each with
// the pair as the sender.
#pragma once

#include <QWidget>

class QToolButton;

namespace korvalinjari {

class TSpinButtons : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinButtons(QWidget* parent = nullptr);

  QToolButton* UpRightButton() const { return FUp; }
  QToolButton* DownLeftButton() const { return FDown; }

 signals:
  void UpRightClick(QObject* sender);
  void DownLeftClick(QObject* sender);

 private:
  QToolButton* FUp;
  QToolButton* FDown;
};

}  // namespace korvalinjari
