/*
 * Paints the splash picture in code and runs the form from show to deletion. Showing it centres
 * it, fills in the version and disclaimer and starts the timer. The timer, a key and a click on a
 * watched child widget each stop the timer, then call FormDeactivate, which refuses to close while
 * it runs. A modal window closes the form directly, past that check.
 */
#include "frVxSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "ExeInfo.h"
#include "FrSplash.h"
#include "KaytPara.h"
#include "SystPackUi.h"
#include "UserLocale.h"
#include "ui_frVxSplash.h"

namespace korvalinjari {

QImage DrawSplashPicture() {
  QImage image(695, 463, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient sky(0, 0, 0, 320);
  sky.setColorAt(0, QColor(0x12, 0x2B, 0x4F));
  sky.setColorAt(1, QColor(0x2E, 0x6E, 0x8E));
  p.fillRect(QRect(0, 0, 695, 320), sky);
  // A combined wall seen from above: tubular piles with sheet piles between them.
  const double y = 215, r = 26, pitch = 120;
  p.setPen(QPen(QColor(0xD8, 0xE4, 0xEC), 4));
  p.setBrush(Qt::NoBrush);
  // With x = 40 the sheet runs from 66 to 134 and bends at 83, 100 and 117. The loop passes the
  // right edge so that the sheet starting at 666 is drawn and cut off at 695.
  for (double x = 40; x < 695 + pitch; x += pitch) {
    QPainterPath sheet;
    sheet.moveTo(x + r, y);
    const double span = pitch - 2 * r;
    sheet.lineTo(x + r + span * 0.25, y + 14);
    sheet.lineTo(x + r + span * 0.5, y - 14);
    sheet.lineTo(x + r + span * 0.75, y + 14);
    sheet.lineTo(x + pitch - r, y);
    p.drawPath(sheet);
  }
  p.setBrush(QColor(0x8F, 0xA3, 0xB3));
  for (double x = 40; x < 695 + pitch; x += pitch)
    p.drawEllipse(QPointF(x, y), r, r);
  // Discs of radius 19 over those of 26 leave a ring as the tube wall, so they must come last.
  p.setBrush(QColor(0x12, 0x2B, 0x4F));
  for (double x = 40; x < 695 + pitch; x += pitch)
    p.drawEllipse(QPointF(x, y), r - 7, r - 7);
  p.fillRect(QRect(0, 320, 695, 143), QColor(0xF4, 0xF1, 0xEA));
  p.fillRect(QRect(0, 318, 695, 3), QColor(0xF4, 0xA3, 0x40));
  return image;
}

namespace {

// Watches every window the program shows while the splash is up: a modal one (a message, a
// question) closes the splash, which stays on top of every other window and would hide it.
class TModalWindowWatch : public QObject {
 public:
  // The splash owns the watch, so the application-wide filter goes when the form is deleted.
  explicit TModalWindowWatch(TBaseSplashForm* splash) : QObject(splash), FSplash(splash) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The widget test must precede the cast, since the filter sees events of all kinds of objects.
    // Closing only schedules the deletion, so this object outlives the call.
    if (event->type() == QEvent::Show && watched != FSplash && watched->isWidgetType()) {
      const auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow() && window->isModal() && FSplash->isVisible()) FSplash->close();
    }
    return false;
  }

 private:
  TBaseSplashForm* FSplash;
};

}  // namespace

TBaseSplashForm::TBaseSplashForm(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TBaseSplashForm>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(695, 463);
  ui->SplashImage->setPixmap(QPixmap::fromImage(DrawSplashPicture()));
  TResBitMap logo("Tavo");
  logo.Transparent = true;
  logo.TransparentMode = tmFixed;
  if (!logo.isNull()) ui->MakerLogo->setPixmap(QPixmap::fromImage(logo.DrawnImage()));
  // A press reaches the child under the mouse first, so the form has to filter its children's
  // events to notice it.
  for (QWidget* w : {static_cast<QWidget*>(ui->SplashPanel), static_cast<QWidget*>(ui->SplashImage),
                     static_cast<QWidget*>(ui->SelLbl), static_cast<QWidget*>(ui->VerLbl),
                     static_cast<QWidget*>(ui->VarningLbl1), static_cast<QWidget*>(ui->VarningLbl2),
                     static_cast<QWidget*>(ui->VarningLbl3)})
    w->installEventFilter(this);
  ui->ProgNameLbl->installEventFilter(this);
  new TModalWindowWatch(this);

  // FormCreate
  Timer.setInterval(8000);
  connect(&Timer, &QTimer::timeout, this, &TBaseSplashForm::TimerTimer);
  // Without an override cursor the field keeps its arrow default.
  if (const QCursor* cursor = QGuiApplication::overrideCursor()) FSave_Cursor = cursor->shape();
  FSpashMode = 0;
  FDesignerMode = 1;
}

// The flag drops at deletion, which Qt defers after close, not at the close itself.
TBaseSplashForm::~TBaseSplashForm() {
  SplashShowing = 0;  // FormDestroy
}

void TBaseSplashForm::VaihdaKieli() {
  SetDisclaimerTexts(static_cast<int16_t>(FSpashMode), static_cast<int16_t>(FDesignerMode),
                     UserDefaultLangId(), ui->VarningLbl3, ui->VarningLbl2, ui->VarningLbl1,
                     "Tavo Zuzera Oy");
}

void TBaseSplashForm::FormShow() {
  SplashShowing = 1;
  try {
    ui->VerLbl->setText(QString::fromStdString("Ver " + TExeInfo().FileVersion()));
  } catch (const std::exception&) {
    ui->VerLbl->setText(QStringLiteral("VerEr"));
  }
  // The call is virtual, so a derived form sets its own texts, and it comes this late to use modes
  // set after construction.
  VaihdaKieli();
  Timer.start();
}

// Callers that mean to close must stop the timer first. An override cursor changed since
// construction gets its saved shape back.
void TBaseSplashForm::FormDeactivate() {
  if (Timer.isActive()) return;
  if (const QCursor* cursor = QGuiApplication::overrideCursor();
      cursor != nullptr && cursor->shape() != FSave_Cursor)
    QGuiApplication::changeOverrideCursor(QCursor(FSave_Cursor));
  close();
}

void TBaseSplashForm::FormKeyPress() {
  TimerTimer();
}

void TBaseSplashForm::TimerTimer() {
  Timer.stop();
  FormDeactivate();
}

void TBaseSplashForm::SplashPanelClick() {
  Timer.stop();
  FormDeactivate();
}

void TBaseSplashForm::showEvent(QShowEvent* event) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  FormShow();
  QWidget::showEvent(event);
}

void TBaseSplashForm::closeEvent(QCloseEvent* event) {
  Timer.stop();  // FormClose; the form is freed (WA_DeleteOnClose)
  QWidget::closeEvent(event);
}

void TBaseSplashForm::keyPressEvent(QKeyEvent* event) {
  FormKeyPress();
  event->accept();
}

// Unlike a click on a watched child, a press on the form itself leaves the timer running and so
// closes nothing before it expires.
void TBaseSplashForm::mousePressEvent(QMouseEvent* event) {
  FormDeactivate();
  QWidget::mousePressEvent(event);
}

void TBaseSplashForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) FormDeactivate();
  QWidget::changeEvent(event);
}

// Returning true ends the press here, so it does not travel on to the form's own mousePressEvent.
bool TBaseSplashForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // A click on the program name does nothing.
    if (watched != ui->ProgNameLbl) SplashPanelClick();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace korvalinjari
