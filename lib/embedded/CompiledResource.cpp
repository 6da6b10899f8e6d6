#include "embedded/CompiledResource.h"

#include "base/Text.h"

namespace classlib {

namespace {
// Constant-initialised, so that registrations may run in any order before main.
constinit TCompiledResource* first = nullptr;
constinit TCompiledResource* last = nullptr;
}  // namespace

TCompiledResource::TCompiledResource(uint16_t type, std::string_view name,
                                     std::span<const unsigned char> bytes, std::string_view origin)
    : type_(type), name_(name), bytes_(bytes), origin_(origin), next_(nullptr) {
  // Kept in registration order: the first of two under one name is found.
  if (last)
    last->next_ = this;
  else
    first = this;
  last = this;
}

const TCompiledResource* TCompiledResource::Entry(uint16_t type, std::string_view name) {
  for (const TCompiledResource* r = first; r; r = r->next_)
    if (r->type_ == type && SameText(r->name_, name)) return r;
  return nullptr;
}

std::optional<std::span<const uint8_t>> TCompiledResource::Find(uint16_t type,
                                                                std::string_view name) {
  const TCompiledResource* r = Entry(type, name);
  if (!r) return std::nullopt;
  return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(r->bytes_.data()),
                                  r->bytes_.size());
}

std::string_view TCompiledResource::OriginOf(uint16_t type, std::string_view name) {
  const TCompiledResource* r = Entry(type, name);
  return r ? r->origin_ : std::string_view();
}

}  // namespace classlib
