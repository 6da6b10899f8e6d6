#include "base/TypeInfo.h"

#include "base/Text.h"

int TEnumInfo::ValueOf(std::string_view ident) const {
  for (size_t i = 0; i < members.size(); ++i)
    if (SameText(members[i], ident)) return int(i);
  return -1;
}

std::string_view TEnumInfo::NameOf(int value) const {
  return value >= 0 && size_t(value) < members.size() ? members[size_t(value)] : "";
}

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const {
  for (const TClassInfo* c = this; c; c = c->parent)
    if (c == &ancestor) return true;
  return false;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view wanted) const {
  for (const TClassInfo* c = this; c; c = c->parent)
    for (const TPropInfo& p : c->properties)
      if (SameText(p.name, wanted)) return &p;
  return nullptr;
}

const TFieldInfo* TClassInfo::FindField(std::string_view wanted) const {
  for (const TClassInfo* c = this; c; c = c->parent)
    for (const TFieldInfo& f : c->fields)
      if (SameText(f.name, wanted)) return &f;
  return nullptr;
}

const THandlerInfo* TClassInfo::FindHandler(std::string_view wanted) const {
  for (const TClassInfo* c = this; c; c = c->parent)
    for (const THandlerInfo& h : c->handlers)
      if (SameText(h.name, wanted)) return &h;
  return nullptr;
}

const TClassInfo* TClassInfo::FindFieldClass(std::string_view className) const {
  for (const TClassInfo* c = this; c; c = c->parent)
    for (const TFieldInfo& f : c->fields)
      if (SameText(f.fieldClass->name, className)) return f.fieldClass;
  return nullptr;
}
