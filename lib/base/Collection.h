#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"

namespace classlib {

class TCollection;

// One item of a collection: an object with published properties but no name or owner.
class TCollectionItem : public TPersistent {
  PUBLISHED_CLASS
 public:
  explicit TCollectionItem(TCollection& collection) : collection_(collection) {}
  TCollection& Collection() const { return collection_; }

 protected:
  // A property of the item changed: the collection tells its owner.
  void Changed();

 private:
  TCollection& collection_;
};

// A list of items of one class that a stream fills in as a whole.
class TCollection : public TPersistent {
  PUBLISHED_CLASS
 public:
  using ItemFactory = std::unique_ptr<TCollectionItem> (*)(TCollection&);
  explicit TCollection(ItemFactory makeItem) : makeItem_(makeItem) {}

  TCollectionItem& Add();
  void Clear();
  int Count() const { return int(items_.size()); }
  TCollectionItem& Item(int index) const { return *items_.at(size_t(index)); }

  // Items came or went, or one of them changed; the owner of the collection brings itself up
  // to date here.
  virtual void Update() {}

 private:
  ItemFactory makeItem_;
  std::vector<std::unique_ptr<TCollectionItem>> items_;
};

}  // namespace classlib
