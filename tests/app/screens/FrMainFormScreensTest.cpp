// The main window on a screen of 1024 x 768 and on one of 1920 x 1080 (this test program's
// offscreen platform has both, side by side): it opens inside the screen's available area, in
// its middle, at its designed size where the screen holds it; every page shows each of its
// controls whole, inside the window and at least as wide as the control asks, the body pages
// scrolling where their content needs more room; at the designed size the first result page's
// table shows whole. A screenshot of every page at both sizes goes to the artifacts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTabBar>
#include <sstream>
#include <string>
#include <vector>

#include "../ResultPagesFixture.h"
#include "FrMainFrame.h"
#include "Ribbon.h"

namespace korvalinjari {
namespace {

QScreen* ScreenOfSize(int width, int height) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->geometry().size() == QSize(width, height)) return s;
  return nullptr;
}

// The scroll area whose viewport holds the widget, or null.
const QScrollArea* ScrolledBy(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
    if (auto* area = qobject_cast<const QScrollArea*>(p->parentWidget());
        area != nullptr && area->viewport() == p)
      return area;
  return nullptr;
}

// A control that shows something the user must read or use.
bool IsControl(const QWidget* w) {
  if (qobject_cast<const QScrollBar*>(w) || qobject_cast<const QSizeGrip*>(w)) return false;
  if (auto* label = qobject_cast<const QLabel*>(w))
    return !label->text().isEmpty() || !label->pixmap().isNull();
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// What is wrong with the controls of a page, one line each; empty when every control shows
// whole: inside every widget it stands in (up to the window, or up to the content of the scroll
// area that holds it, which scrolls to it), and at least as wide as it asks (or as its designed
// maximum allows).
std::string CutControls(const QWidget* window) {
  std::ostringstream faults;
  const auto name = [](const QWidget* w) {
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                     : w->objectName().toStdString();
  };
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || !IsControl(w)) continue;
    // Whole inside each parent, up to the window or the scrolled content.
    const QScrollArea* area = ScrolledBy(w);
    const QWidget* stop = area != nullptr ? area->widget() : window;
    QRect r = w->rect();
    for (const QWidget* c = w; c != stop && c->parentWidget() != nullptr; c = c->parentWidget()) {
      r.translate(c->pos());
      if (!c->parentWidget()->rect().contains(r)) {
        faults << name(w) << " is cut by " << name(c->parentWidget()) << "\n";
        break;
      }
    }
    const auto* label = qobject_cast<const QLabel*>(w);
    const bool wraps = label != nullptr && label->wordWrap();
    const int asked = std::min(w->sizeHint().width(), w->maximumWidth());
    if (!wraps && w->width() < asked)
      faults << name(w) << " is " << w->width() << " wide, asks " << asked << "\n";
  }
  // A scroll area reaches the whole of its content.
  for (const QScrollArea* area : window->findChildren<QScrollArea*>()) {
    if (!area->isVisible() || area->widget() == nullptr) continue;
    const QSize content = area->widget()->size(), view = area->viewport()->size();
    if (content.width() > view.width() &&
        area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
      faults << name(area) << " cannot scroll to its content's right\n";
    if (content.height() > view.height() &&
        area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
      faults << name(area) << " cannot scroll to its content's bottom\n";
  }
  return faults.str();
}

class MainFormScreensTest : public test::ResultPagesFixture,
                            public ::testing::WithParamInterface<QSize> {
 protected:
  // The program's folders only: the window is started on the screen of the test. Stored
  // rectangles are kept to both screens, as the program keeps them.
  void SetUp() override {
    ProgramFixture::SetUp();
    FScreens = SetScreenRectsProvider([] {
      std::vector<TRect> areas;
      for (const QScreen* s : QGuiApplication::screens()) {
        const QRect a = s->availableGeometry();
        areas.push_back({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
      }
      return areas;
    });
  }
  void TearDown() override {
    ResultPagesFixture::TearDown();
    SetScreenRectsProvider(std::move(FScreens));
  }
  TScreenRectsProvider FScreens;

  void StartOn(QScreen* screen) {
    InitialiseUnits();
    Form = std::make_unique<TMainForm>();
    // A window shown on a screen of the desktop, as the window system puts it.
    Form->setScreen(screen);
    Form->move(screen->geometry().topLeft());
    Form->show();
    QApplication::processEvents();
  }
  void Shot(const std::string& name) {
    QApplication::processEvents();
    const QSize s = GetParam();
    const std::string file = "Screen" + std::to_string(s.width()) + "x" +
                             std::to_string(s.height()) + "_" + name + ".png";
    EXPECT_TRUE(Form->grab().toImage().save(
        QString::fromStdString((test::ArtifactsDir() / file).string())));
  }
};

TEST_P(MainFormScreensTest, TheWindowOpensInsideTheScreenAndEveryPageShowsWhole) {
  QScreen* screen = ScreenOfSize(GetParam().width(), GetParam().height());
  if (screen == nullptr) {
    std::ostringstream screens;
    for (const QScreen* s : QGuiApplication::screens())
      screens << " " << s->geometry().width() << "x" << s->geometry().height();
    GTEST_SKIP() << "No screen of this size (there are" << screens.str()
                 << "): the test program runs with the offscreen platform's configuration "
                    "tests/app/screens/Screens.json (ctest gives it).";
  }
  StartOn(screen);
  ASSERT_EQ(Form->screen(), screen);

  // Inside the available area, in its middle, at the designed size where the screen holds it.
  const QRect area = screen->availableGeometry(), frame = Form->frameGeometry();
  EXPECT_TRUE(area.contains(frame));
  EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1);
  EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1);
  const bool large = area.width() >= 1300;
  if (large) {
    EXPECT_EQ(Form->size(), QSize(1184, 861));
  }
  EXPECT_LE(Form->minimumSizeHint().width(), 1024 - 8);

  Shot("PilePageAtStart");
  EXPECT_EQ(CutControls(Form.get()), "");
  for (const char* design : {"Type1Concrete", "Type3Concrete"}) {
    SCOPED_TRACE(design);
    Compute(design);
    for (int page = 0; page < 7; ++page) {
      SCOPED_TRACE(page);
      OpenPage(page);
      Shot(std::string(design) + "_Page" + std::to_string(page));
      EXPECT_EQ(CutControls(Form.get()), "");
    }
    // At the designed size the first result page's table, with the title of the wall's
    // resistances, shows whole without scrolling.
    if (large) {
      OpenPage(3);
      const QScrollArea* table = R1().TopPanel;
      EXPECT_LE(table->widget()->width(), table->viewport()->width());
      EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
      const QLabel* title = R1().SecCapHeaderLbl;
      EXPECT_EQ(title->text(), "Resistance of pile wall:");
      const QRect shown(title->mapTo(table->viewport(), QPoint(0, 0)),
                        QSize(title->sizeHint().width(), title->height()));
      EXPECT_TRUE(table->viewport()->rect().contains(shown));
    }
  }
  // The file menu's pages: recent files, printing, options, information.
  Form->FileTabBtnClick(Ui().ToolBarPager->FileTabButton());
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE(page);
    Form->TMSFrame1->ChangePage(page);
    Shot("FileMenu" + std::to_string(page));
    EXPECT_EQ(CutControls(Form.get()), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainFormScreensTest,
                         ::testing::Values(QSize(1024, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                           return std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace korvalinjari
