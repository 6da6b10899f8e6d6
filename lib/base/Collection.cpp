/*
 * Defines the type information of collections and their items, and adds items through the factory
 * given at construction.
 */
#include "base/Collection.h"

namespace classlib {

constinit const TClassInfo TCollectionItem::classInfo{.name = "TCollectionItem",
                                                      .parent = &TPersistent::classInfo};
constinit const TClassInfo TCollection::classInfo{.name = "TCollection",
                                                  .parent = &TPersistent::classInfo};

TCollectionItem& TCollection::Add() {
  items_.push_back(makeItem_(*this));
  // Items live on the heap, so this reference survives the list's growth, until Clear.
  return *items_.back();
}

}  // namespace classlib
