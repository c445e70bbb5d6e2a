// The body frame of the design-code page: a plain background panel, the page's controls being on
// the ribbon.
#pragma once

#include <QWidget>

namespace korvalinjari {

class TCodeFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TCodeFrame(QWidget* parent = nullptr);
};

}  // namespace korvalinjari
