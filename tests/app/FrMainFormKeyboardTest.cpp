// The main window with the keyboard alone, as a user walks it with Tab: every stop is a visible,
// enabled control that takes input and shows that it has the focus, on every ribbon page and
// every page of the file menu; the print page is walked as it reads.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "FrMainForm.h"
#include "FrMainFrame.h"
#include "FrTulval.h"
#include "MainFormFixture.h"
#include "PictureField.h"
#include "PolyList.h"
#include "UPrint.h"
#include "ui_FrMainForm.h"
#include "ui_FrPrintFrame.h"

namespace korvalinjari {
namespace {

// One stop of the Tab chain: the control, and whether it looked otherwise while it had the
// focus than after the focus had moved on.
struct TStop {
  QWidget* Control;
  bool ShowsFocus;
};

// The control as it paints itself, with every control inside it that takes the focus of its own
// blotted out: a box that only holds controls shows nothing of theirs.
QImage OwnPicture(QWidget* control) {
  QImage picture = control->grab().toImage();
  QPainter p(&picture);
  for (QWidget* inner : control->findChildren<QWidget*>())
    if (inner->isVisible() && inner->isEnabled() && (inner->focusPolicy() & Qt::TabFocus) != 0 &&
        inner->focusProxy() == nullptr)
      p.fillRect(QRect(inner->mapTo(control, QPoint(0, 0)), inner->size()), Qt::magenta);
  return picture;
}

// A control a user gives input to: a button, a box, a field, the ribbon's tabs, a table.
bool TakesInput(const QWidget* w) {
  if (qobject_cast<const QScrollArea*>(w) != nullptr) return false;  // only holds controls
  return qobject_cast<const QAbstractButton*>(w) != nullptr ||
         qobject_cast<const QComboBox*>(w) != nullptr ||
         qobject_cast<const QLineEdit*>(w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
         qobject_cast<const QTabBar*>(w) != nullptr ||
         qobject_cast<const QAbstractScrollArea*>(w) != nullptr;
}

std::string Name(const QWidget* w) {
  return w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
}

class MainFormKeyboardTest : public test::ProgramFixture {
 protected:
  void StartActive() {
    Start();
    QApplication::setActiveWindow(Form.get());
    QApplication::processEvents();
  }
  QTabBar* Tabs() const {
    return Ui().ToolBarPager->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
  }
  // The Tab chain of the window as it stands, from the ribbon's tabs once round, pressing Tab as
  // a user does. A control with parts of its own (the date's day, month and year) is one stop.
  std::vector<TStop> WalkTabChain() {
    Tabs()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Tabs(), Qt::Key_Tab);  // from here on the window marks the keyboard's focus
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QApplication::processEvents();
    std::vector<TStop> stops;
    QWidget* const first = QApplication::focusWidget();
    QWidget* current = first;
    for (int presses = 0; current != nullptr && presses < 500; ++presses) {
      const QImage focused = OwnPicture(current);
      QTest::keyClick(current, Qt::Key_Tab);
      QApplication::processEvents();
      QWidget* const next = QApplication::focusWidget();
      if (next == current) continue;
      stops.push_back({current, OwnPicture(current) != focused});
      current = next;
      if (current == first) break;
    }
    return stops;
  }
  // Every stop a visible, enabled control that takes input and shows its focus.
  static void ExpectEveryStopShowsItself(const std::vector<TStop>& stops) {
    EXPECT_GE(stops.size(), 4u);
    for (const TStop& stop : stops) {
      SCOPED_TRACE(Name(stop.Control));
      EXPECT_TRUE(stop.Control->isVisible());
      EXPECT_TRUE(stop.Control->isEnabled());
      EXPECT_TRUE(TakesInput(stop.Control));
      EXPECT_TRUE(stop.ShowsFocus);
    }
  }
};

TEST_F(MainFormKeyboardTest, EveryStopOfEveryPageTakesInputAndShowsItsFocus) {
  StartActive();
  for (int page = 0; page < Tabs()->count(); ++page) {
    SCOPED_TRACE("ribbon page " + std::to_string(page));
    QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(page).center());
    QApplication::processEvents();
    ExpectEveryStopShowsItself(WalkTabChain());
  }
  Form->FileTabBtnClick(nullptr);
  for (TPolyListItem* item : {Form->TMSFrame1->ResentMenu, Form->TMSFrame1->PrintMenu,
                              Form->TMSFrame1->SettingsMenu, Form->TMSFrame1->InfoMenu}) {
    SCOPED_TRACE(item->objectName().toStdString());
    item->click();
    QApplication::processEvents();
    ExpectEveryStopShowsItself(WalkTabChain());
  }
  // The file tab and a ribbon button with the focus, for the eye.
  Ui().ToolBarPager->FileTabButton()->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Form->grab().save(
      QString::fromStdString((test::ArtifactsDir() / "MainFormFocusOnTheFileTab.png").string())));
  QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(Form->FPilePageId).center());
  Ui().VXlGlowBtn->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Form->grab().save(
      QString::fromStdString((test::ArtifactsDir() / "MainFormFocusOnARibbonButton.png").string())));
}

TEST_F(MainFormKeyboardTest, SpaceOnTheFileTabOpensTheFileMenu) {
  StartActive();
  QToolButton* fileTab = Ui().ToolBarPager->FileTabButton();
  fileTab->setFocus(Qt::TabFocusReason);
  QTest::keyClick(fileTab, Qt::Key_Space);
  EXPECT_TRUE(Form->TMSFrame1->isVisible());
  EXPECT_TRUE(Ui().ToolBarPager->IsCollapsed());
}

// The print page's stops follow the page from the top: the printer, the page settings, the
// sections, the numbering, then print and preview.
TEST_F(MainFormKeyboardTest, ThePrintPageIsWalkedAsItReads) {
  StartActive();
  Form->FileTabBtnClick(nullptr);
  Form->TMSFrame1->PrintMenu->click();
  TTulValFrame& frame = *Form->TMSFrame1->PrintFrame();
  Ui::TBaseTulValFrame& u = *frame.ui;
  // Numbering on, so that its start field takes input too; off again afterwards.
  struct TNumberingOff {
    ~TNumberingOff() { MyPrinter.SetContinousNumbering(false); }
  } numberingOff;
  u.SivuNoChkBox->click();
  QApplication::processEvents();
  std::vector<std::string> expected;
  for (const QWidget* w :
       std::initializer_list<const QWidget*>{
           u.PrinterCboBox, u.PrinterSettingsBtn, u.MarginsBtn, u.PrinterFontBtn,
           frame.SectionChkBox, frame.CalcValuesChkBox, frame.MNCurveChkBox, frame.MVCurveChkBox,
           frame.NVCurveChkBox, frame.MNVCurveChkBox, u.SivuNoChkBox, u.SivuNoFld, u.TulostaBtn,
           u.PrintPrevBtn})
    if (w->isEnabled()) expected.push_back(w->objectName().toStdString());
  ASSERT_GE(expected.size(), 12u);
  std::vector<std::string> walked;
  const std::vector<TStop> stops = WalkTabChain();
  for (const TStop& stop : stops)
    if (frame.isAncestorOf(stop.Control)) walked.push_back(stop.Control->objectName().toStdString());
  EXPECT_EQ(walked, expected);
  ExpectEveryStopShowsItself(stops);
}

}  // namespace
}  // namespace korvalinjari
