/*
 * Makes items with the factory the collection was given, and calls Update after each addition,
 * after clearing a list that held items, and when an item reports a change.
 */
#include "base/Collection.h"

namespace classlib {

constinit const TClassInfo TCollectionItem::classInfo{.name = "TCollectionItem",
                                                      .parent = &TPersistent::classInfo};
constinit const TClassInfo TCollection::classInfo{.name = "TCollection",
                                                  .parent = &TPersistent::classInfo};

TCollectionItem& TCollection::Add() {
  items_.push_back(makeItem_(*this));
  Update();
  return *items_.back();
}

void TCollection::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Update();
}

void TCollectionItem::Changed() {
  collection_.Update();
}

}  // namespace classlib
