// The tag of an object: a whole number that a form gives its actions, buttons and menu items so
// that one handler serves several of them and tells them apart. It is kept as the object's
// dynamic property "Tag".
#pragma once

class QObject;

namespace korvalinjari {

// The object's tag (0 when it has none, and for no object).
int Tag(const QObject* object);
void SetTag(QObject* object, int tag);

}  // namespace korvalinjari
