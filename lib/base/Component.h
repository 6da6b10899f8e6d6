#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Object.h"

namespace classlib {

enum TComponentStateItem { csLoading, csReading, csDestroying };
PUBLISHED_ENUM(TComponentStateItem, "csLoading", "csReading", "csDestroying")
using TComponentState = TSet<TComponentStateItem>;

// A named object with an owner. The owner keeps the list of the components it owns and frees
// them with itself, the last created first; naming a component fills in the owner's declared
// component field of that name.
class TComponent : public TPersistent {
  PUBLISHED_CLASS
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  virtual void SetName(std::string_view name);
  std::string_view DisplayName() const override;

  const std::vector<TComponent*>& Components() const { return components_; }
  int ComponentCount() const { return int(components_.size()); }
  // The owned component of that name (ASCII case ignored), or null.
  TComponent* FindComponent(std::string_view name) const;

  TComponentState ComponentState() const { return state_; }
  void SetState(TComponentStateItem item) { state_.Include(item); }
  void ClearState(TComponentStateItem item) { state_.Exclude(item); }

  // Called once after reading has set the component's stored properties; removes csLoading.
  virtual void Loaded();
  // Called by the owner that frees the component, while the whole object still exists (a form
  // runs OnDestroy here).
  virtual void BeforeDestruction() {}

  // Takes the object whose record contains this one's as its parent; components other than
  // controls have none.
  virtual void SetParentComponent(TComponent* parent);
  // Moves the component to `position` among its parent's children.
  virtual void SetChildOrder(int position);

 protected:
  // Frees every owned component, the last created first.
  void DestroyComponents();
  // An owned component is leaving the list of the components this one owns.
  virtual void ComponentRemoved(TComponent& /*component*/) {}

 private:
  void InsertComponent(TComponent& child);
  void RemoveComponent(TComponent& child);
  // Points the owner's declared field of this component's name at it, or clears it.
  void SetReference(bool enable);
  // Keeps the owner's index of names up to date as this component takes a name or loses one.
  void IndexName();
  void UnindexName();

  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
  TComponentState state_;
  // When this component was taken by its owner, counted over the whole process: of two
  // namesakes, the smaller number is owned first.
  uint64_t ownedNumber_ = 0;
  // The owned components by name (ASCII lower case), the first owned of namesakes: made by the
  // first FindComponent, so that finding n names costs O(n), and dropped when a name it holds
  // goes, since the next namesake would have to be searched for.
  mutable std::unique_ptr<std::unordered_map<std::string, TComponent*>> nameIndex_;
};

// Creates a component with an owner and finishes its construction; on failure the partly built
// component and everything it owns by then are freed.
template <class T>
T* ConstructComponent(TComponent* owner) {
  std::unique_ptr<T> component(new T(owner));
  component->AfterConstruction();
  return component.release();
}

}  // namespace classlib
