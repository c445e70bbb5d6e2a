// A panel that its owner paints on: after the panel has filled itself with its colour, OnPaint
// draws on its canvas (a picture of the panel's size), which then goes to the screen. The print
// preview shows its pages on such panels.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "Canvas.h"

namespace korvalinjari {

class TCanvasPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TCanvasPanel(QWidget* parent = nullptr);

  using TNotifyEvent = std::function<void(QObject* Sender)>;
  TNotifyEvent OnPaint;
  TNotifyEvent OnMouseDown;
  TNotifyEvent OnResize;
  TNotifyEvent OnClick;

  // The drawing canvas, of the panel's size while it paints.
  TImageCanvas& Canvas() { return FCanvas; }
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  // Whatever the panel stands for (the preview: its page's recording).
  const void* Tag = nullptr;
  std::string About() const { return "v1.01"; }
  void SetAbout(const std::string&) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TImageCanvas FCanvas;
  TColor FColor = clBtnFace;
};

}  // namespace korvalinjari
