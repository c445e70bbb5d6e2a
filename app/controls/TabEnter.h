// Makes the Enter key move the focus like Tab on the form it is placed on, except on a push
// button, where Enter still presses the button. It is never shown and takes no input itself.
#pragma once

#include <QToolButton>
#include <string>

namespace korvalinjari {

class TEnterAsTab : public QToolButton {
  Q_OBJECT

 public:
  explicit TEnterAsTab(QWidget* parent = nullptr);

  static std::string About() { return "v1.00"; }
  bool EnterAsTab() const { return FEnterAsTab; }
  void SetEnterAsTab(bool value) { FEnterAsTab = value; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FEnterAsTab = true;
};

}  // namespace korvalinjari
