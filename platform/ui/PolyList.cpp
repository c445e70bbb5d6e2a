/*
 * Builds a scrolling column of clickable rows, each painting its own picture, caption and optional
 * second line. The list keeps its rows both in FItems and in the layout, and adding, moving and
 * removing must leave the two in the same order. The selection is a flag on each row, which
 * SelectItem sets and SelectedIndex searches for. A click goes through ItemClicked, where a
 * handler of ItemSelect can refuse the selection before ItemClick is emitted.
 */
#include "PolyList.h"

#include <QEnterEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "Checked.h"
#include "GradientPanel.h"

namespace korvalinjari {

namespace {
constexpr int kPictureSize = 24;
constexpr int kMargin = 8;
}  // namespace

// ---- Items ------------------------------------------------------------------------------------

TPolyListItem::TPolyListItem(QWidget* parent) : QAbstractButton(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void TPolyListItem::SetCaption(const QString& caption) {
  setText(caption);
  // The size hint depends on the text, so the layout has to ask for it again.
  updateGeometry();
  update();
}

void TPolyListItem::SetDescription(const QString& description) {
  FDescription = description;
  updateGeometry();
  update();
}

void TPolyListItem::SetPicture(const QIcon& picture) {
  setIcon(picture);
  update();
}

void TPolyListItem::SetCaptionSize(int points) {
  FCaptionSize = points;
  updateGeometry();
  update();
}

void TPolyListItem::SetItemHeight(int pixels) {
  FItemHeight = pixels;
  if (pixels > 0) {
    setFixedHeight(pixels);
  } else {
    // A fixed height sets both the minimum and the maximum, so both are released when the height
    // goes back to 0.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
  }
  updateGeometry();
}

QFont TPolyListItem::CaptionFont() const {
  QFont f = font();
  if (FCaptionSize > 0) f.setPointSize(FCaptionSize);
  // The caption is bold only above a description, so setting a description also changes the
  // caption's width and height.
  if (!FDescription.isEmpty()) f.setBold(true);
  return f;
}

QSize TPolyListItem::sizeHint() const {
  const QFontMetrics caption(CaptionFont());
  int height = caption.height() + 2 * kMargin;
  int width = caption.horizontalAdvance(text());
  if (!FDescription.isEmpty()) {
    height += fontMetrics().height() + 2;
    width = std::max(width, fontMetrics().horizontalAdvance(FDescription));
  }
  if (!icon().isNull()) width += kPictureSize + kMargin;
  // Room for a picture is kept even without one, so rows with and without pictures match: a
  // caption 16 pixels high needs 16 + 16 = 32, which is raised to 24 + 16 = 40. An explicit item
  // height overrides this.
  height = std::max(height, kPictureSize + 2 * kMargin);
  if (FItemHeight > 0) height = FItemHeight;
  return {width + 2 * kMargin, height};
}

void TPolyListItem::enterEvent(QEnterEvent* event) {
  FHovered = true;
  update();
  QAbstractButton::enterEvent(event);
}

void TPolyListItem::leaveEvent(QEvent* event) {
  FHovered = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void TPolyListItem::paintEvent(QPaintEvent* event) {
  (void)event;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The inset keeps the outline, which is centred on the box's edge, inside the widget.
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  const QPalette& pal = palette();
  // A selected row stays filled even when disabled; hovering and pressing show only on an enabled
  // one.
  if (FSelected || (isEnabled() && (FHovered || isDown()))) {
    QColor fill = pal.color(QPalette::Highlight);
    fill.setAlpha(FSelected ? 90 : 40);
    p.setPen(FSelected ? QPen(pal.color(QPalette::Highlight), 1) : Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 4, 4);
  }
  if (hasFocus()) {
    p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 3, 3);
  }
  int x = kMargin;
  if (!icon().isNull()) {
    const QRect pic(x, (height() - kPictureSize) / 2, kPictureSize, kPictureSize);
    icon().paint(&p, pic, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    x += kPictureSize + kMargin;
  }
  const QColor textColor = pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                     QPalette::WindowText);
  const QFontMetrics captionMetrics(CaptionFont());
  const int textWidth = width() - x - kMargin;
  p.setPen(textColor);
  p.setFont(CaptionFont());
  if (FDescription.isEmpty()) {
    p.drawText(QRect(x, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft,
               captionMetrics.elidedText(text(), Qt::ElideRight, textWidth));
    return;
  }
  // The two lines are centred as one block with 2 pixels between them: in a row of 50 with both
  // fonts 16 high, total is 34 and top is 8.
  const int total = captionMetrics.height() + 2 + fontMetrics().height();
  const int top = (height() - total) / 2;
  p.drawText(QRect(x, top, textWidth, captionMetrics.height()), Qt::AlignLeft | Qt::AlignTop,
             captionMetrics.elidedText(text(), Qt::ElideRight, textWidth));
  QColor descriptionColor = textColor;
  descriptionColor.setAlpha(170);
  p.setPen(descriptionColor);
  p.setFont(font());
  // The description is shortened in the middle, so its beginning and its end both stay readable.
  p.drawText(QRect(x, top + captionMetrics.height() + 2, textWidth, fontMetrics().height()),
             Qt::AlignLeft | Qt::AlignTop,
             fontMetrics().elidedText(FDescription, Qt::ElideMiddle, textWidth));
}

// ---- The list ---------------------------------------------------------------------------------

TPolyList::TPolyList(QWidget* parent) : QScrollArea(parent) {
  // The keyboard goes to the items; the list itself takes no input.
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
  // The panel follows the width of the view, so long texts are elided instead of scrolled
  // sideways.
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FPanel = new TGradientPanel;
  FLayout = new QVBoxLayout(FPanel);
  FLayout->setContentsMargins(6, 6, 6, 6);
  FLayout->setSpacing(2);
  // The stretch stays last in the layout and takes the spare height, which keeps the rows at the
  // top.
  FLayout->addStretch(1);
  // The scroll area takes ownership of the panel, which was created without a parent.
  setWidget(FPanel);
}

TPolyListItem* TPolyList::AddItem(const QString& objectName) {
  auto* item = new TPolyListItem(FPanel);
  item->setObjectName(objectName);
  // Count() does not include the new item yet, so it is the layout index just before the stretch.
  FLayout->insertWidget(Count(), item);
  FItems.push_back(item);
  connect(item, &QAbstractButton::clicked, this, [this, item] { ItemClicked(item); });
  return item;
}

TPolyListItem* TPolyList::Item(int index) const {
  if (index < 0 || index >= Count()) RaiseRangeError("List index out of bounds");
  return FItems[static_cast<std::size_t>(index)];
}

int TPolyList::IndexOf(const TPolyListItem* item) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<std::size_t>(i)] == item) return i;
  return -1;
}

void TPolyList::MoveItem(int from, int to) {
  TPolyListItem* item = Item(from);
  // Called only for its range check, before anything has been changed.
  Item(to);
  FItems.erase(FItems.begin() + from);
  // The target is the index after the removal: moving 0 to 2 in A B C D leaves B C D, then B C A
  // D.
  FItems.insert(FItems.begin() + to, item);
  FLayout->removeWidget(item);
  FLayout->insertWidget(to, item);
}

void TPolyList::RemoveItem(int index) {
  TPolyListItem* item = Item(index);
  FItems.erase(FItems.begin() + index);
  FLayout->removeWidget(item);
  item->hide();
  item->setParent(nullptr);
  // Deletion is deferred because the removal may come from a handler of this item's own click,
  // while its code is still running.
  item->deleteLater();
}

void TPolyList::ClearItems() {
  while (Count() > 0)
    RemoveItem(Count() - 1);
}

void TPolyList::SelectItem(int index) {
  for (int i = 0; i < Count(); ++i) {
    TPolyListItem* item = FItems[static_cast<std::size_t>(i)];
    // Rows whose state stays the same are not repainted. An index that no row has, such as -1,
    // clears the selection.
    if (item->FSelected == (i == index)) continue;
    item->FSelected = i == index;
    item->update();
  }
}

int TPolyList::SelectedIndex() const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<std::size_t>(i)]->FSelected) return i;
  return -1;
}

void TPolyList::SetColors(const QColor& start, const QColor& end) {
  FPanel->SetColors(start, end);
}

QColor TPolyList::StartColor() const {
  return FPanel->StartColor();
}

QColor TPolyList::EndColor() const {
  return FPanel->EndColor();
}

void TPolyList::ItemClicked(TPolyListItem* item) {
  // The item is looked up again after each signal, by comparing pointers only, because a handler
  // may have moved or removed it.
  if (IndexOf(item) < 0) return;
  if (item->Selectable()) {
    bool allow = true;
    emit ItemSelect(item, &allow);
    // The handler may have changed the list.
    if (allow && IndexOf(item) >= 0) SelectItem(IndexOf(item));
  }
  // ItemClick follows even when the selection was refused or the item is not selectable, but not
  // once the item has left the list.
  if (IndexOf(item) >= 0) emit ItemClick(item);
}

}  // namespace korvalinjari
