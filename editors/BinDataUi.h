// Selection boxes whose items carry objects, as the forms fill them from item lists: each item
// of the box is a name of the list with its object (not owned by the box) as the item's data.
#pragma once

class QComboBox;

namespace korvalinjari {

class TItemList;
class TObject;

// The box's items become the list's names with their objects. The selection is none afterwards.
void ItemsToCombo(QComboBox* Combo, const TItemList& Items);
// The box's items as a list that refers to their objects (Items is emptied first).
void ComboToItems(const QComboBox* Combo, TItemList& Items);
// The object of an item; none outside the items and for an item without object.
TObject* ComboObject(const QComboBox* Combo, int Index);
// The object of the selected item; none when nothing is selected.
TObject* ComboSelectedObject(const QComboBox* Combo);

}  // namespace korvalinjari
