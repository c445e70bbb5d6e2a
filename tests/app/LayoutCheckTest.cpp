// The check the screenshot tests make of their pages finds each fault a person would see, names
// the control, and passes a page that shows whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "LayoutCheck.h"

namespace korvalinjari {
namespace {

QLabel* Label(QWidget* parent, const char* name, const QString& text, const QRect& at) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setGeometry(at);
  return l;
}

bool Reports(const QWidget& page, const std::string& part) {
  return test::LayoutReport(&page).find(part) != std::string::npos;
}

TEST(LayoutCheck, APageThatShowsWholeHasNoProblems) {
  QWidget page;
  page.setObjectName("Page");
  page.resize(400, 200);
  auto* panel = new QWidget(&page);
  panel->setObjectName("Panel");
  panel->setGeometry(0, 0, 400, 200);
  Label(panel, "Caption", "Wall length", {4, 4, 120, 20});
  Label(panel, "Value", "100", {130, 4, 60, 20})->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // A long text that wraps is whole when it is high enough.
  QLabel* note = Label(panel, "Note", QString("word ").repeated(30), {4, 40, 200, 20});
  note->setWordWrap(true);
  note->resize(200, note->heightForWidth(200));
  EXPECT_EQ(test::LayoutReport(&page), "");
}

TEST(LayoutCheck, EachFaultNamesItsControl) {
  QWidget page;
  page.setObjectName("Page");
  page.resize(300, 100);
  auto* panel = new QWidget(&page);
  panel->setObjectName("Panel");
  panel->setGeometry(0, 0, 300, 100);
  Label(panel, "Outside", "mm", {280, 4, 40, 20});                      // past the right edge
  Label(panel, "Cut", "Design compressive strength", {4, 30, 40, 20});  // narrower than its text
  Label(panel, "First", "upper", {100, 60, 60, 20});
  Label(panel, "Second", "lower", {120, 60, 60, 20});  // over the first
  QLabel* wrapped = Label(panel, "Wrapped", QString("word ").repeated(30), {160, 4, 100, 20});
  wrapped->setWordWrap(true);
  // A button placed at a designed size needs only the room of its text.
  auto* ok = new QPushButton("OK", panel);
  ok->setObjectName("OKBtn");
  ok->setGeometry(4, 60, 75, 25);
  auto* narrow = new QPushButton("Calculate accurately", panel);
  narrow->setObjectName("Narrow");
  narrow->setGeometry(200, 60, 60, 25);
  auto* empty = new QWidget(panel);  // a picture squeezed to nothing
  empty->setObjectName("Picture");
  empty->setGeometry(10, 90, 0, 0);
  const std::string report = test::LayoutReport(&page);
  EXPECT_TRUE(Reports(page, "Panel/Outside: 40 x 20 at 280,4 lies outside Panel")) << report;
  EXPECT_TRUE(Reports(page, "Panel/Cut: text \"Design compressive strength\" is 40 x 20")) << report;
  EXPECT_TRUE(Reports(page, "Panel/First: overlaps Panel/Second")) << report;
  EXPECT_TRUE(Reports(page, "Panel/Wrapped: text")) << report;
  EXPECT_TRUE(Reports(page, "Panel/Picture: collapsed")) << report;
  EXPECT_TRUE(Reports(page, "Panel/Narrow: is 60 x 25")) << report;
  EXPECT_FALSE(Reports(page, "OKBtn")) << report;
  // Hidden controls are not looked at.
  for (const char* name : {"Outside", "Cut", "First", "Wrapped", "Picture", "Narrow"})
    panel->findChild<QWidget*>(name)->hide();
  EXPECT_EQ(test::LayoutReport(&page), "");
}

TEST(LayoutCheck, ScrolledContentNeedsOnlyToLieInsideItsScrollArea) {
  QWidget page;
  page.setObjectName("Page");
  page.resize(200, 100);
  auto* area = new QScrollArea(&page);
  area->setObjectName("Area");
  area->setGeometry(0, 0, 200, 100);
  auto* content = new QWidget;
  content->setObjectName("Content");
  content->resize(600, 80);
  Label(content, "FarRight", "kNm2/m", {540, 4, 56, 20});
  area->setWidget(content);
  EXPECT_EQ(test::LayoutReport(&page), "");
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EXPECT_TRUE(Reports(page, "Area: cannot scroll to its content's right"));
}

TEST(LayoutCheck, AButtonALayoutSqueezesIsCut) {
  QWidget page;
  page.setObjectName("Page");
  auto* layout = new QVBoxLayout(&page);
  auto* button = new QPushButton("Calculate accurately");
  button->setObjectName("AccCalcBtn");
  layout->addWidget(button);
  page.show();
  QApplication::processEvents();
  EXPECT_EQ(test::LayoutReport(&page), "");
  button->setMaximumWidth(30);
  layout->activate();
  EXPECT_EQ(button->width(), 30);
  EXPECT_EQ(test::LayoutReport(&page), "");  // its designed maximum
  button->setMaximumWidth(QWIDGETSIZE_MAX);
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  page.setFixedSize(40, 40);
  layout->activate();
  QApplication::processEvents();
  EXPECT_TRUE(Reports(page, "Page/AccCalcBtn: ")) << test::LayoutReport(&page);
}

// A page wider than its view shows a scroll bar sideways, which the check names; one that fits
// needs none.
TEST(LayoutCheck, APageWiderThanItsViewNeedsAScrollBarSideways) {
  QWidget page;
  page.setObjectName("Page");
  page.resize(200, 100);
  auto* area = new QScrollArea(&page);
  area->setObjectName("Area");
  area->setGeometry(0, 0, 200, 100);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  content->setObjectName("Content");
  content->setMinimumSize(150, 50);
  area->setWidget(content);
  page.show();
  QApplication::processEvents();
  EXPECT_EQ(test::Report(test::HorizontalScrollProblems(&page)), "");
  content->setMinimumSize(600, 50);
  QApplication::processEvents();
  EXPECT_EQ(test::Report(test::HorizontalScrollProblems(&page)),
            "Page/Area: a horizontal scroll bar (content 600 wide, view 200)\n");
}

// A picture's own texts: one over another and one past the picture's edge are named, texts
// side by side are not.
TEST(LayoutCheck, APicturesTextsLieInsideItAndApart) {
  QWidget page;
  page.setObjectName("Page");
  auto* picture = new QWidget(&page);
  picture->setObjectName("PileBox");
  picture->resize(300, 200);
  EXPECT_EQ(test::Report(test::PaintedTextProblems(
                picture, {{"bs = 1463", {100, 20, 60, 14}}, {"1", {160, 20, 8, 14}}})),
            "");
  EXPECT_EQ(test::Report(test::PaintedTextProblems(
                picture, {{"bs = 1463", {100, 20, 60, 14}},
                          {"Outside face of wall", {60, 30, 160, 14}},
                          {"Inside face of wall", {200, 190, 150, 14}}})),
            "Page/PileBox: \"bs = 1463\" (60 x 14 at 100,20) overlaps \"Outside face of wall\" "
            "(160 x 14 at 60,30)\n"
            "Page/PileBox: \"Inside face of wall\" (150 x 14 at 200,190) lies outside it (300 x "
            "200 at 0,0)\n");
}

}  // namespace
}  // namespace korvalinjari
