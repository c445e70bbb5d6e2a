// A vertical list of large items, as a navigation column or a page of choices: each item has a
// picture, a caption and a description under it. An item may be selectable (it then stays
// marked as the chosen one until another is chosen) or a plain command. The list scrolls when
// its items do not fit, and its background is a vertical colour gradient.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QScrollArea>
#include <vector>

class QVBoxLayout;

namespace korvalinjari {

class TGradientPanel;

class TPolyListItem : public QAbstractButton {
  Q_OBJECT

 public:
  explicit TPolyListItem(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);
  QString Description() const { return FDescription; }
  void SetDescription(const QString& description);
  void SetPicture(const QIcon& picture);
  // The caption's font size in points (the widget's own font when 0).
  int CaptionSize() const { return FCaptionSize; }
  void SetCaptionSize(int points);
  // A fixed height in pixels (0: as the texts need).
  void SetItemHeight(int pixels);
  bool Selectable() const { return FSelectable; }
  void SetSelectable(bool selectable) { FSelectable = selectable; }
  bool Selected() const { return FSelected; }
  int Tag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  friend class TPolyList;
  QFont CaptionFont() const;
  QString FDescription;
  int FCaptionSize = 0;
  int FItemHeight = 0;
  bool FSelectable = false;
  bool FSelected = false;
  bool FHovered = false;
  int FTag = 0;
};

class TPolyList : public QScrollArea {
  Q_OBJECT

 public:
  explicit TPolyList(QWidget* parent = nullptr);

  // A new item at the end, with the object name given.
  TPolyListItem* AddItem(const QString& objectName = QString());
  int Count() const { return static_cast<int>(FItems.size()); }
  // ERangeError for an index outside the list.
  TPolyListItem* Item(int index) const;
  int IndexOf(const TPolyListItem* item) const;  // -1 when not in the list
  void MoveItem(int from, int to);
  // Takes the item out of the list and frees it once its events are done.
  void RemoveItem(int index);
  void ClearItems();

  // Marks the item as the chosen one (-1: none); the others lose the mark. No signal.
  void SelectItem(int index);
  int SelectedIndex() const;

  void SetColors(const QColor& start, const QColor& end);
  QColor StartColor() const;
  QColor EndColor() const;

 signals:
  // A selectable item was clicked and is about to be chosen; a handler may refuse.
  void ItemSelect(korvalinjari::TPolyListItem* item, bool* allow);
  // Any item was clicked (after the choice of a selectable one).
  void ItemClick(korvalinjari::TPolyListItem* item);

 private:
  void ItemClicked(TPolyListItem* item);
  TGradientPanel* FPanel;
  QVBoxLayout* FLayout;
  std::vector<TPolyListItem*> FItems;
};

}  // namespace korvalinjari
