/*
 * Keeps components in a tree of owners and finds them by name. Construction with an owner adds a
 * component to the owner's list; destruction first frees what the component owns, then takes it
 * out of that list. A change of name updates the owner's declared field and, once FindComponent
 * has built it, the owner's name index.
 */
#include "base/Component.h"

#include <algorithm>
#include <cassert>

#include "base/Text.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TComponent::SetName, &TComponent::Name>("Name"),
};
}  // namespace

constinit const TClassInfo TComponent::classInfo{.name = "TComponent",
                                                 .parent = &TPersistent::classInfo,
                                                 .create = CreatorOf<TComponent>(),
                                                 .properties = kPublished};

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(*this);
}

TComponent::~TComponent() {
  state_.Include(csDestroying);
  // Virtual calls on this object now reach only TComponent's versions, so a derived owner that
  // needs ComponentRemoved for its children calls DestroyComponents in its own destructor.
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(*this);
}

void TComponent::DestroyComponents() {
  // Each delete shortens the list through RemoveComponent, so the end is read afresh.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    last->BeforeDestruction();
    delete last;
  }
}

void TComponent::InsertComponent(TComponent& child) {
  components_.push_back(&child);
  child.owner_ = this;
  static uint64_t ownings = 0;
  child.ownedNumber_ = ownings++;
  child.IndexName();
}

void TComponent::RemoveComponent(TComponent& child) {
  ComponentRemoved(child);
  // The field and the index entry are found through owner_ and name_, so they are released before
  // owner_ is cleared.
  child.SetReference(false);
  child.UnindexName();
  // Components leave mostly in reverse order of creation, so the search starts at the end.
  auto it = std::find(components_.rbegin(), components_.rend(), &child);
  assert(it != components_.rend());
  // A reverse iterator's base lies one past its element: for the last of three it is index 3, and
  // one step on gives 2.
  components_.erase(std::next(it).base());
  child.owner_ = nullptr;
}

void TComponent::SetReference(bool enable) {
  if (!owner_ || name_.empty()) return;
  const TFieldInfo* field = owner_->ClassType().FindField(name_);
  if (!field) return;
  if (enable) {
    if (InheritsFrom(*field->fieldClass)) field->set(*owner_, this);
  } else if (field->get(*owner_) == this) {
    // A namesake may have taken the field since, so only the component it holds clears it.
    field->set(*owner_, nullptr);
  }
}

void TComponent::SetName(std::string_view name) {
  if (name == name_) return;
  SetReference(false);
  UnindexName();
  name_ = name;
  IndexName();
  SetReference(true);
}

namespace {
std::string IndexKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = AsciiLower(c);
  return key;
}
}  // namespace

void TComponent::IndexName() {
  if (!owner_ || !owner_->nameIndex_ || name_.empty()) return;
  auto [entry, added] = owner_->nameIndex_->try_emplace(IndexKey(name_), this);
  // When number 5 holds the name and number 3 takes it, the entry passes to 3, as a rebuild would
  // give.
  if (!added && entry->second->ownedNumber_ > ownedNumber_) entry->second = this;
}

void TComponent::UnindexName() {
  if (!owner_ || !owner_->nameIndex_ || name_.empty()) return;
  const auto entry = owner_->nameIndex_->find(IndexKey(name_));
  if (entry != owner_->nameIndex_->end() && entry->second == this) owner_->nameIndex_.reset();
}

std::string_view TComponent::DisplayName() const {
  return name_.empty() ? ClassName() : std::string_view(name_);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (!nameIndex_) {
    nameIndex_ = std::make_unique<std::unordered_map<std::string, TComponent*>>();
    nameIndex_->reserve(components_.size());
    // The list is in owning order and try_emplace keeps the first entry, so later namesakes are
    // passed over.
    for (TComponent* c : components_)
      if (!c->name_.empty()) nameIndex_->try_emplace(IndexKey(c->name_), c);
  }
  const auto entry = nameIndex_->find(IndexKey(name));
  return entry == nameIndex_->end() ? nullptr : entry->second;
}

void TComponent::Loaded() {
  state_.Exclude(csLoading);
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::SetChildOrder(int) {}

}  // namespace classlib
