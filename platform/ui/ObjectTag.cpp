/*
 * Stores a number on any QObject without subclassing it; a null object is accepted by both
 * functions.
 */
#include "ObjectTag.h"

#include <QObject>
#include <QVariant>

namespace korvalinjari {

int Tag(const QObject* object) {
  return object == nullptr ? 0 : object->property("Tag").toInt();
}

void SetTag(QObject* object, int tag) {
  if (object != nullptr) object->setProperty("Tag", tag);
}

}  // namespace korvalinjari
