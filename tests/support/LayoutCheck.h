// What a person looks for in a picture of a window, checked on the widgets themselves: every
// visible control lies inside the widgets it stands in and is at least as large as it asks, no
// two visible labels overlap, and no text is cut. LayoutProblems() lists what is wrong, one
// readable line per fault naming the control as "Parent/Child: ..."; ExpectShowsWhole() checks a
// window at its present size and on a screen of 1024 x 768. HorizontalScrollProblems() names a
// page that needs a horizontal scroll bar, PaintedTextProblems() the texts of a picture that
// overlap or leave it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace korvalinjari::test {

namespace layout_detail {

inline std::string Name(const QWidget* w) {
  return w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                   : w->objectName().toStdString();
}

// "Parent/Child": the control and the widget it stands in.
inline std::string Path(const QWidget* w) {
  const QWidget* p = w->parentWidget();
  return p != nullptr ? Name(p) + "/" + Name(w) : Name(w);
}

inline std::string Text(const QRect& r) {
  std::ostringstream s;
  s << r.width() << " x " << r.height() << " at " << r.x() << "," << r.y();
  return s.str();
}

// A control made of Qt's own parts (a spin box's editor, a combo box's button, a view's
// viewport): the control is checked, its parts are not.
inline bool IsCompound(const QWidget* w) {
  if (qobject_cast<const QScrollArea*>(w)) return false;
  return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
         qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractButton*>(w);
}

// A widget the check looks at: below `page`, not a part of a compound control, not one of
// Qt's own helpers of a scroll area.
inline bool IsOwnWidget(const QWidget* w, const QWidget* page) {
  for (const QWidget* p = w->parentWidget(); p != nullptr && p != page; p = p->parentWidget())
    if (IsCompound(p)) return false;
  if (w->objectName().startsWith(QLatin1String("qt_"))) return false;
  return !qobject_cast<const QScrollBar*>(w) && !qobject_cast<const QSizeGrip*>(w);
}

inline bool ShowsSomething(const QLabel* l) {
  return !l->text().isEmpty() || !l->pixmap().isNull() || l->movie() != nullptr;
}

// A control that shows something the user must read or use.
inline bool IsControl(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) return ShowsSomething(label);
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// A widget with no visible widget of its own inside: a painted picture, table or bevel; or a
// list or table view, which scrolls what it holds.
inline bool IsPainted(const QWidget* w, const QWidget* page) {
  if (IsControl(w) || qobject_cast<const QScrollArea*>(w) || qobject_cast<const QLabel*>(w))
    return false;
  if (qobject_cast<const QAbstractScrollArea*>(w)) return true;
  for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c->isVisibleTo(page) && !c->isWindow()) return false;
  return true;
}

// Whether a layout places the widget (else the page places it at a designed geometry).
inline bool LaidOut(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  return parent != nullptr && parent->layout() != nullptr &&
         parent->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}

// The width a control needs. A push button's size hint holds a customary least width beyond
// its text: a layout gives it that, but a button the page places at a designed size narrower
// than that still shows its text whole.
inline int NeededWidth(const QWidget* w) {
  const auto* button = qobject_cast<const QPushButton*>(w);
  if (button == nullptr || button->text().isEmpty() || LaidOut(w)) return w->sizeHint().width();
  // The style's own measure: the text, the icon, the margin and the frame on both sides.
  const QStyle* style = button->style();
  const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
  const int indicator = button->autoDefault() || button->isDefault()
                            ? 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr,
                                                     button)
                            : 0;
  return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + icon +
         style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + indicator;
}

// The caption a tab shows: its text as the bar draws it, cut short with an ellipsis where the
// tab is narrower than the text (the bar's own style option of the tab, which it keeps to
// itself).
struct TTabBarOptions : QTabBar {
  using QTabBar::initStyleOption;
};
inline QString ShownTabText(const QTabBar* bar, int index) {
  QStyleOptionTab option;
  void (QTabBar::*init)(QStyleOptionTab*, int) const = &TTabBarOptions::initStyleOption;
  (bar->*init)(&option, index);
  return option.text;
}

// The tabs of a tab bar that a user cannot read whole: a caption cut short, or a tab outside
// the bar, behind its scroll buttons.
inline void TabBarProblems(const QTabBar* bar, std::vector<std::string>& problems) {
  for (int i = 0; i < bar->count(); ++i) {
    if (!bar->isTabVisible(i)) continue;
    const QString text = bar->tabText(i), shown = ShownTabText(bar, i);
    const std::string tab = Path(bar) + ": tab \"" + text.toStdString() + "\"";
    if (shown != text)
      problems.push_back(tab + " shows \"" + shown.toStdString() + "\"");
    else if (!bar->rect().contains(bar->tabRect(i)))
      problems.push_back(tab + " (" + Text(bar->tabRect(i)) + ") lies outside the bar (" +
                         Text(bar->rect()) + ")");
  }
}

// The scroll area whose content holds the widget, or null.
inline const QScrollArea* ScrolledBy(const QWidget* w, const QWidget* page) {
  for (const QWidget* p = w->parentWidget(); p != nullptr && p != page; p = p->parentWidget())
    if (auto* area = qobject_cast<const QScrollArea*>(p->parentWidget());
        area != nullptr && area->viewport() == p)
      return area;
  return nullptr;
}

// The widget's rectangle in `page`'s coordinates, cut to what its parents show; empty when
// nothing of it shows.
inline QRect ShownOnPage(const QWidget* w, const QRect& local, const QWidget* page) {
  QRect r = local;
  for (const QWidget* c = w; c != page && c->parentWidget() != nullptr; c = c->parentWidget()) {
    r.translate(c->pos());
    r &= c->parentWidget()->rect();
  }
  return r;
}

// Where a label's text or picture stands inside it.
inline QRect InkOf(const QLabel* l) {
  const QRect box = l->contentsRect();
  const QSize need =
      l->wordWrap() ? QSize(box.width(), std::min(l->heightForWidth(l->width()), box.height()))
                    : l->sizeHint().boundedTo(box.size());
  return QStyle::alignedRect(l->layoutDirection(), l->alignment(), need, box);
}

// A label showing only a picture, with `front` stacked above it and lying within it: the picture
// is a backdrop.
inline bool InFrontOfPicture(const QLabel* front, const QLabel* picture) {
  if (!picture->text().isEmpty() || picture->pixmap().isNull()) return false;
  const QWidget* parent = picture->parentWidget();
  if (parent == nullptr || front->parentWidget() != parent) return false;
  const QObjectList& stack = parent->children();
  return stack.indexOf(front) > stack.indexOf(picture) &&
         picture->geometry().contains(front->geometry());
}

}  // namespace layout_detail

// What is wrong with the page as a person sees it, one line each; empty when it shows whole.
// - A visible control, or a painted widget, lies inside each widget it stands in, up to the
//   page or up to the content of the scroll area that holds it (which scrolls to it).
// - A control is at least as wide and as high as its size hint, as far as its maximum size
//   lets it (a push button placed at a designed size: as wide as its text needs); a
//   word-wrapping label is high enough for its text at its width.
// - A painted widget (a picture, a painted table, a list or table view, which scrolls what it
//   holds) is not collapsed: at least its minimum size and never empty.
// - The text or picture of no visible label overlaps that of another.
// - Every tab of a visible tab bar shows its whole caption, inside the bar.
// - A scroll area whose content is larger than its view can scroll to all of it.
// `cropped` names pictures the page crops at its edge by design: they are not checked for
// lying inside or for their size.
inline std::vector<std::string> LayoutProblems(const QWidget* page,
                                               const std::vector<std::string>& cropped = {}) {
  using namespace layout_detail;
  std::vector<std::string> problems;
  std::vector<std::pair<const QLabel*, QRect>> inks;
  for (const QWidget* w : page->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(page) || !IsOwnWidget(w, page)) continue;
    const bool control = IsControl(w), painted = !control && IsPainted(w, page);
    if (!control && !painted) continue;
    const bool croppedByDesign =
        std::find(cropped.begin(), cropped.end(), w->objectName().toStdString()) != cropped.end();
    if (croppedByDesign) {
      if (auto* label = qobject_cast<const QLabel*>(w))
        inks.emplace_back(label, ShownOnPage(label, InkOf(label), page));
      continue;
    }
    // Inside each parent, up to the page or the scrolled content.
    const QScrollArea* area = ScrolledBy(w, page);
    const QWidget* stop = area != nullptr ? area->widget() : page;
    QRect r = w->rect();
    for (const QWidget* c = w; c != stop && c->parentWidget() != nullptr; c = c->parentWidget()) {
      r.translate(c->pos());
      if (!c->parentWidget()->rect().contains(r)) {
        problems.push_back(Path(w) + ": " + Text(r) + " lies outside " +
                           Name(c->parentWidget()) + " (" +
                           Text(c->parentWidget()->rect()) + ")");
        break;
      }
    }
    if (painted) {
      if (w->width() <= 0 || w->height() <= 0 || w->width() < w->minimumWidth() ||
          w->height() < w->minimumHeight())
        problems.push_back(Path(w) + ": collapsed to " + Text(w->rect()));
      continue;
    }
    // At least its size hint: else its text or frame is cut.
    const auto* label = qobject_cast<const QLabel*>(w);
    const QSize hint = w->sizeHint();
    const int askedWidth = std::min(NeededWidth(w), w->maximumWidth());
    if (label != nullptr && label->wordWrap()) {
      const int need = std::min(label->heightForWidth(w->width()), w->maximumHeight());
      if (w->height() < need)
        problems.push_back(Path(w) + ": text \"" + label->text().toStdString() + "\" needs " +
                           std::to_string(need) + " high at its width, has " +
                           std::to_string(w->height()));
    } else {
      const int askedHeight = std::min(hint.height(), w->maximumHeight());
      if (w->width() < askedWidth || w->height() < askedHeight) {
        std::string what = label != nullptr ? "text \"" + label->text().toStdString() + "\" "
                                            : std::string();
        problems.push_back(Path(w) + ": " + what + "is " + std::to_string(w->width()) + " x " +
                           std::to_string(w->height()) + ", needs " +
                           std::to_string(askedWidth) + " x " + std::to_string(askedHeight));
      }
    }
    if (label != nullptr) {
      const QRect ink = ShownOnPage(label, InkOf(label), page);
      if (!ink.isEmpty()) inks.emplace_back(label, ink);
    }
  }
  // No two labels show on top of each other; a label in front of a picture is meant to be.
  for (std::size_t i = 0; i < inks.size(); ++i)
    for (std::size_t j = i + 1; j < inks.size(); ++j)
      if (inks[i].second.intersects(inks[j].second) &&
          !InFrontOfPicture(inks[i].first, inks[j].first) &&
          !InFrontOfPicture(inks[j].first, inks[i].first))
        problems.push_back(Path(inks[i].first) + ": overlaps " + Path(inks[j].first) + " (" +
                           Text(inks[i].second) + " and " + Text(inks[j].second) + ")");
  // Every tab shows its whole caption.
  for (const QTabBar* bar : page->findChildren<QTabBar*>())
    if (bar->isVisibleTo(page)) TabBarProblems(bar, problems);
  // A scroll area reaches the whole of its content.
  for (const QScrollArea* area : page->findChildren<QScrollArea*>()) {
    if (!area->isVisibleTo(page) || area->widget() == nullptr) continue;
    const QSize content = area->widget()->size(), view = area->viewport()->size();
    if (content.width() > view.width() &&
        area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
      problems.push_back(Name(area) + ": cannot scroll to its content's right");
    if (content.height() > view.height() &&
        area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
      problems.push_back(Name(area) + ": cannot scroll to its content's bottom");
  }
  return problems;
}

// Problems as one text, a line each: "" when there are none, for EXPECT_EQ(..., "").
inline std::string Report(const std::vector<std::string>& problems) {
  std::string report;
  for (const std::string& p : problems)
    report += p + "\n";
  return report;
}

// The layout problems as one text.
inline std::string LayoutReport(const QWidget* page, const std::vector<std::string>& cropped = {}) {
  return Report(LayoutProblems(page, cropped));
}

// The scroll areas of the page that show a horizontal scroll bar, one line each: the page does
// not fit the width it has.
inline std::vector<std::string> HorizontalScrollProblems(const QWidget* page) {
  using namespace layout_detail;
  std::vector<std::string> problems;
  for (const QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>()) {
    if (!area->isVisibleTo(page) || !area->horizontalScrollBar()->isVisibleTo(page)) continue;
    std::string what = Path(area) + ": a horizontal scroll bar";
    if (auto* scroll = qobject_cast<const QScrollArea*>(area); scroll && scroll->widget())
      what += " (content " + std::to_string(scroll->widget()->width()) + " wide, view " +
              std::to_string(area->viewport()->width()) + ")";
    problems.push_back(what);
  }
  return problems;
}

// The texts a widget paints itself (a picture's labels), each with its rectangle in the
// widget: every one lies inside the widget, and no two overlap. One line per fault.
inline std::vector<std::string> PaintedTextProblems(
    const QWidget* picture, const std::vector<std::pair<std::string, QRect>>& texts) {
  using namespace layout_detail;
  std::vector<std::string> problems;
  const auto text = [](const std::pair<std::string, QRect>& t) {
    return "\"" + t.first + "\" (" + Text(t.second) + ")";
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!picture->rect().contains(texts[i].second))
      problems.push_back(Path(picture) + ": " + text(texts[i]) + " lies outside it (" +
                         Text(picture->rect()) + ")");
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (texts[i].second.intersects(texts[j].second))
        problems.push_back(Path(picture) + ": " + text(texts[i]) + " overlaps " + text(texts[j]));
  }
  return problems;
}

// The window shows whole at its present size and on a screen of 1024 x 768: a window larger
// than that is shrunk to it (as far as its minimum size lets it), checked, and given back its
// size; a smaller one, as dialogs are, must fit on that screen as it is.
inline void ExpectShowsWhole(QWidget& window, const std::string& what,
                             const std::vector<std::string>& cropped = {}) {
  QApplication::processEvents();
  const QSize size = window.size();
  EXPECT_EQ(LayoutReport(&window, cropped), "")
      << what << " at " << size.width() << " x " << size.height();
  if (size.width() <= 1024 && size.height() <= 768) return;
  window.resize(1024, 768);
  QApplication::processEvents();
  EXPECT_LE(window.width(), 1024) << what;
  EXPECT_LE(window.height(), 768) << what;
  EXPECT_EQ(LayoutReport(&window, cropped), "") << what << " at 1024 x 768";
  window.resize(size);
  QApplication::processEvents();
}

}  // namespace korvalinjari::test
