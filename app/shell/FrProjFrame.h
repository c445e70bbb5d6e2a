// The body frame of the project page: a plain background panel, the page's controls being on the
// ribbon.
#pragma once

#include <QWidget>

class QFrame;

namespace korvalinjari {

class TProjFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TProjFrame(QWidget* parent = nullptr);
};

// Fills the frame with a borderless panel ("BackgroundPanel").
QFrame* AddBackgroundPanel(QWidget* frame);

}  // namespace korvalinjari
