#include "live/ChangesInPlace.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/Collection.h"
#include "base/Text.h"
#include "controls/Control.h"
#include "controls/WidgetSet.h"
#include "formtext/StreamDecoder.h"
#include "formtext/StreamEncoder.h"
#include "streaming/DescriptionLoading.h"
#include "streaming/Reader.h"

namespace classlib {

namespace {

using formtext::TStreamObject;
using formtext::TStreamProperty;
using formtext::TStreamValue;

std::string Key(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = AsciiLower(c);
  return key;
}

// A component as the whole chain of descriptions leaves it: an ancestor's record with the
// inherited records of its descendants laid over it. Each property is there once, where its
// last setting is, with that setting's value: what the component holds once read.
struct TRecord {
  std::string className;
  std::string name;
  std::vector<TStreamProperty> properties;
  std::vector<std::unique_ptr<TRecord>> children;
  const TRecord* parent = nullptr;

  const TStreamProperty* Find(std::string_view property) const {
    for (const TStreamProperty& p : properties)
      if (SameText(p.name, property)) return &p;
    return nullptr;
  }
};

// The records of a chain, with the root's components by name.
class TMerged {
 public:
  // Answers why the chain cannot be laid so, or an empty text.
  std::string Merge(TDescriptionChain chain) {
    for (const std::span<const uint8_t> bytes : chain) {
      const TStreamObject stream = formtext::DecodeStream(bytes);
      root.className = stream.className;
      root.name = stream.name;
      LayOver(root, stream.properties);
      for (const TStreamObject& child : stream.children)
        if (std::string why = Add(root, child); !why.empty()) return why;
    }
    return {};
  }

  const TRecord* Named(std::string_view name) const {
    const auto found = byName_.find(Key(name));
    return found == byName_.end() ? nullptr : found->second;
  }
  const std::unordered_map<std::string, TRecord*>& ByName() const { return byName_; }

  TRecord root;

 private:
  static void LayOver(TRecord& record, const std::vector<TStreamProperty>& properties) {
    for (const TStreamProperty& p : properties) {
      std::erase_if(record.properties,
                    [&](const TStreamProperty& held) { return SameText(held.name, p.name); });
      record.properties.push_back(p);
    }
  }

  std::string Add(TRecord& parent, const TStreamObject& stream) {
    const uint8_t flags = stream.flags.value_or(0);
    if (flags & (1u << ffInline)) return "it holds an inline record";
    if (stream.name.empty()) return "a component of class " + stream.className + " has no name";
    TRecord* record;
    if (flags & (1u << ffInherited)) {
      const auto found = byName_.find(Key(stream.name));
      if (found == byName_.end()) return "no ancestor holds the inherited " + stream.name;
      record = found->second;
    } else {
      auto made = std::make_unique<TRecord>();
      made->className = stream.className;
      made->name = stream.name;
      made->parent = &parent;
      record = made.get();
      if (!byName_.try_emplace(Key(stream.name), record).second)
        return "two components are named " + stream.name;
      parent.children.push_back(std::move(made));
    }
    LayOver(*record, stream.properties);
    for (const TStreamObject& child : stream.children)
      if (std::string why = Add(*record, child); !why.empty()) return why;
    return {};
  }

  std::unordered_map<std::string, TRecord*> byName_;
};

bool SameValue(const TStreamValue& a, const TStreamValue& b);

bool SameProperties(const std::vector<TStreamProperty>& a, const std::vector<TStreamProperty>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || !SameValue(a[i].value, b[i].value)) return false;
  return true;
}

bool SameValue(const TStreamValue& a, const TStreamValue& b) {
  if (a.tag != b.tag || a.integer != b.integer || a.bits != b.bits ||
      a.signAndExponent != b.signAndExponent || a.bytes != b.bytes || a.units != b.units ||
      a.names != b.names || a.values.size() != b.values.size() || a.items.size() != b.items.size())
    return false;
  for (size_t i = 0; i < a.values.size(); ++i)
    if (!SameValue(a.values[i], b.values[i])) return false;
  for (size_t i = 0; i < a.items.size(); ++i) {
    const auto& x = a.items[i].order;
    const auto& y = b.items[i].order;
    if (x.has_value() != y.has_value() || (x && (x->tag != y->tag || x->value != y->value)))
      return false;
    if (!SameProperties(a.items[i].properties, b.items[i].properties)) return false;
  }
  return true;
}

// A property path of `object` ("Constraints.MinWidth"): the object that holds its last step,
// and that step's property; null where a step names nothing.
std::pair<TPersistent*, const TPropInfo*> Resolve(TPersistent& object, std::string_view path) {
  TPersistent* target = &object;
  for (;;) {
    const size_t dot = path.find('.');
    const TPropInfo* property = target->ClassType().FindProperty(path.substr(0, dot));
    if (!property || dot == std::string_view::npos) return {target, property};
    target = property->getObject ? property->getObject(*target) : nullptr;
    if (!target) return {nullptr, nullptr};
    path.remove_prefix(dot + 1);
  }
}

// Whether a property that the text no longer sets can take what a new object has: through its
// getter, or, for a collection, by emptying it.
bool Resettable(const TPropInfo& property) {
  return property.copy || (property.getObject && property.objectClass &&
                           property.objectClass->InheritsFrom(TCollection::classInfo));
}

// What reading makes a new root of: the nearest class of the root's chain that reads no
// description when it is made (the library's form class, for a program's form).
const TClassInfo* FreshClassOf(const TComponent& root) {
  for (const TClassInfo* c = &root.ClassType(); c; c = c->parent)
    if (c->create && !FindDescription(c->name)) return c;
  return nullptr;
}

struct TReset {
  TComponent* component;
  std::string path;
};

// The change from one merged chain to the next, for the live components.
class TChangePlan {
 public:
  TChangePlan(TComponent& root, const TMerged& last, const TMerged& next)
      : root_(root), last_(last), next_(next) {}

  std::string Plan() {
    delta_.className = next_.root.className;
    delta_.name = next_.root.name;
    if (std::string why = Compare(next_.root, last_.root, root_, delta_); !why.empty()) return why;
    // What the last descriptions made and the next do not keep goes; so does a component the
    // program made under a name the text now gives another.
    for (const auto& [key, record] : last_.ByName())
      if (TComponent* live = root_.FindComponent(record->name); live && !kept_.contains(live))
        gone_.insert(live);
    for (const auto& [key, record] : next_.ByName())
      if (TComponent* live = root_.FindComponent(record->name); live && !kept_.contains(live))
        gone_.insert(live);
    return {};
  }

  void Apply() {
    // Many controls made or freed at once are made or freed off the screen.
    constexpr size_t kMany = 32;
    TControlHandle* handle = root_.InheritsFrom(TWinControl::classInfo)
                                 ? static_cast<TWinControl&>(root_).Handle()
                                 : nullptr;
    if (gone_.size() + made_ <= kMany) handle = nullptr;
    const TChildrenHeld held(handle);
    const std::vector<TComponent*> owned = root_.Components();
    for (auto c = owned.rbegin(); c != owned.rend(); ++c) {
      if (!gone_.contains(*c)) continue;
      if ((*c)->InheritsFrom(TControl::classInfo))
        regrouped_.insert(static_cast<TControl*>(*c)->Parent());
      (*c)->BeforeDestruction();
      delete *c;
    }
    std::unordered_map<const TClassInfo*, std::unique_ptr<TComponent>> fresh;
    for (const TReset& reset : resets_) {
      const TClassInfo* cls =
          reset.component == &root_ ? FreshClassOf(root_) : &reset.component->ClassType();
      std::unique_ptr<TComponent>& made = fresh[cls];
      if (!made) made.reset(cls->create(nullptr));
      const auto [target, property] = Resolve(*reset.component, reset.path);
      const auto [source, sourceProperty] = Resolve(*made, reset.path);
      if (!property->copy)
        static_cast<TCollection*>(property->getObject(*target))->Clear();
      else if (sourceProperty == property)
        property->copy(*source, *target);
    }
    for (auto& [cls, made] : fresh) made->BeforeDestruction();
    fresh.clear();
    const std::string bytes = formtext::EncodeStream(delta_);
    ReadComponents(root_, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    Order(next_.root, root_);
  }

 private:
  // Lays into `delta` what `next` changes of `last`, the record of `live`; answers why it cannot.
  std::string Compare(const TRecord& next, const TRecord& last, TComponent& live,
                      TStreamObject& delta) {
    kept_.insert(&live);
    for (const TStreamProperty& p : next.properties) {
      const TStreamProperty* was = last.Find(p.name);
      if (!was || !SameValue(was->value, p.value)) delta.properties.push_back(p);
    }
    for (const TStreamProperty& p : last.properties) {
      if (next.Find(p.name)) continue;
      const auto [target, property] = Resolve(live, p.name);
      if (!property || !Resettable(*property))
        return "the text no longer sets " + live.Name() + "." + p.name +
               ", which cannot be set back";
      resets_.push_back({&live, p.name});
    }
    for (const auto& child : next.children) {
      const TRecord* was = last_.Named(child->name);
      TComponent* component = root_.FindComponent(child->name);
      const bool stays = was && was->parent == &last &&
                         SameText(was->className, child->className) && component &&
                         SameText(component->ClassName(), child->className);
      TStreamObject& changed = delta.children.emplace_back();
      if (!stays) {
        regrouped_.insert(&live);
        Whole(*child, changed);
        continue;
      }
      changed.flags = uint8_t(1u << ffInherited);
      changed.className = child->className;
      changed.name = child->name;
      if (std::string why = Compare(*child, *was, *component, changed); !why.empty()) return why;
      // A component the text left alone is not read at all: it keeps even what reading would
      // do again (a timer's count restarting).
      if (changed.properties.empty() && changed.children.empty()) delta.children.pop_back();
    }
    return {};
  }

  // A record read as at a fresh start, with all it holds.
  void Whole(const TRecord& record, TStreamObject& stream) {
    ++made_;
    stream.className = record.className;
    stream.name = record.name;
    stream.properties = record.properties;
    for (const auto& child : record.children) Whole(*child, stream.children.emplace_back());
  }

  // Puts the controls of each record's children in the text's order, before those the program
  // made itself. Where children came, went or moved, they are aligned again, and those whose
  // text gives no tab order take the one a fresh start gives them: their place among the
  // text's controls that take the focus.
  void Order(const TRecord& record, TComponent& live) {
    auto* parent =
        live.InheritsFrom(TWinControl::classInfo) ? static_cast<TWinControl*>(&live) : nullptr;
    std::vector<TControl*> wanted;
    std::vector<const TRecord*> records;
    for (const auto& child : record.children) {
      TComponent* component = root_.FindComponent(child->name);
      if (!component) continue;
      if (parent && component->InheritsFrom(TControl::classInfo) &&
          static_cast<TControl*>(component)->Parent() == parent) {
        wanted.push_back(static_cast<TControl*>(component));
        records.push_back(child.get());
      }
      Order(*child, *component);
    }
    if (wanted.empty()) return;
    const std::unordered_set<TControl*> described(wanted.begin(), wanted.end());
    std::vector<TControl*> now;
    for (TControl* c : parent->Controls())
      if (described.contains(c)) now.push_back(c);
    if (now != wanted) {
      for (size_t i = 0; i < wanted.size(); ++i) wanted[i]->SetChildOrder(int(i));
    } else if (!regrouped_.contains(parent)) {
      return;
    }
    int32_t tabOrder = 0;
    for (size_t i = 0; i < wanted.size(); ++i) {
      if (!wanted[i]->InheritsFrom(TWinControl::classInfo)) continue;
      if (!records[i]->Find("TabOrder"))
        static_cast<TWinControl*>(wanted[i])->SetTabOrder(tabOrder);
      ++tabOrder;
    }
    parent->AlignControls();
  }

  TComponent& root_;
  const TMerged& last_;
  const TMerged& next_;
  TStreamObject delta_;
  std::unordered_set<TComponent*> kept_;
  std::unordered_set<TComponent*> gone_;
  // The controls whose children came or went.
  std::unordered_set<const TComponent*> regrouped_;
  std::vector<TReset> resets_;
  size_t made_ = 0;
};

}  // namespace

std::string ReadChangesInPlace(TComponent& root, TDescriptionChain last, TDescriptionChain next) {
  TMerged before, after;
  if (std::string why = before.Merge(last); !why.empty()) return "before: " + why;
  if (std::string why = after.Merge(next); !why.empty()) return why;
  if (!FreshClassOf(root)) return "no class of " + std::string(root.ClassName()) + " can be made";
  TChangePlan plan(root, before, after);
  if (std::string why = plan.Plan(); !why.empty()) return why;
  plan.Apply();
  return {};
}

}  // namespace classlib
