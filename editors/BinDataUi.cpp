/*
 * Moves names and object pointers between item lists and combo boxes, each pointer travelling as a
 * void* in the item's data, so the objects must outlive their use through the box.
 */
#include "BinDataUi.h"

#include <QComboBox>
#include <QVariant>

#include "BinData.h"

namespace korvalinjari {

void ItemsToCombo(QComboBox* Combo, const TItemList& Items) {
  Combo->clear();
  for (int i = 0; i < Items.Count(); ++i)
    Combo->addItem(QString::fromStdString(Items.Strings(i)),
                   QVariant::fromValue(static_cast<void*>(Items.Objects(i))));
  // Qt selects the first item added to an empty box by itself, so the selection is cleared after
  // the loop.
  Combo->setCurrentIndex(-1);
}

void ComboToItems(const QComboBox* Combo, TItemList& Items) {
  Items.Clear();
  for (int i = 0; i < Combo->count(); ++i)
    Items.AddRef(Combo->itemText(i).toStdString(), ComboObject(Combo, i));
}

TObject* ComboObject(const QComboBox* Combo, int Index) {
  if (Index < 0 || Index >= Combo->count()) return nullptr;
  const QVariant data = Combo->itemData(Index);
  if (!data.canConvert<void*>()) return nullptr;
  return static_cast<TObject*>(data.value<void*>());
}

TObject* ComboSelectedObject(const QComboBox* Combo) {
  return ComboObject(Combo, Combo->currentIndex());
}

}  // namespace korvalinjari
