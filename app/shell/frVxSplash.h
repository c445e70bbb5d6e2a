// The splash form of the program: its picture, name, version and the disclaimer in the user's
// language, shown while the main window is being created. It closes after its timer (8 s), on a
// key, or on a click on the picture or a label; losing the focus closes it only once its timer
// has run out. A modal window shown meanwhile (a message of the start-up) closes it at once:
// the splash stays on top and would hide the message, which holds the focus.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace Ui {
class TBaseSplashForm;
}

namespace korvalinjari {

// 1 while a splash form is on screen (the main window's start-up timer does not count then).
extern int SplashShowing;

class TBaseSplashForm : public QWidget {
  Q_OBJECT

 public:
  explicit TBaseSplashForm(QWidget* parent = nullptr);
  ~TBaseSplashForm() override;

  int SpashMode() const { return FSpashMode; }
  void SetSpashMode(int mode) { FSpashMode = mode; }
  int DesignerMode() const { return FDesignerMode; }
  void SetDesignerMode(int mode) { FDesignerMode = mode; }
  Qt::CursorShape Save_Cursor() const { return FSave_Cursor; }

  // The disclaimer texts in the user's language.
  virtual void VaihdaKieli();

  // Handlers.
  void FormShow();
  void FormDeactivate();
  void FormKeyPress();
  void TimerTimer();
  void SplashPanelClick();

  QTimer Timer;
  std::unique_ptr<Ui::TBaseSplashForm> ui;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  int FSpashMode = 0;
  Qt::CursorShape FSave_Cursor = Qt::ArrowCursor;
  int FDesignerMode = 0;
};

// The splash picture (695 x 463).
QImage DrawSplashPicture();

}  // namespace korvalinjari
