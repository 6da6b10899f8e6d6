#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "base/Component.h"
#include "embedded/Resources.h"
#include "streaming/Reader.h"

namespace classlib {

// The stored description of a class: the raw-data resource named after the class.
std::optional<TResourceBytes> FindDescription(std::string_view className);

// Reads into `instance` the description of every class of its chain below `base`, base-most
// first, then gives every component read its loaded notification in reading order (nobody is
// notified after a failure). Answers whether any description was found.
bool LoadDescriptions(TComponent& instance, const TClassInfo& base);

// Reads another description in place of a class's stored one: while it lives, the description of
// the class named `className` is `stream` wherever descriptions are loaded (a form's
// construction, or its reading again); its ancestors' descriptions come from the resources as
// ever. With `faults`, the stream is checked into them (see TReadFaults), else reading raises.
// Scopes nest, one a class: the innermost that names a class gives its description.
class TDescriptionScope {
 public:
  TDescriptionScope(std::string_view className, std::span<const uint8_t> stream,
                    TReadFaults* faults = nullptr);
  ~TDescriptionScope();
  TDescriptionScope(const TDescriptionScope&) = delete;
  TDescriptionScope& operator=(const TDescriptionScope&) = delete;

  // Whether a loading has read the stream.
  bool Read() const { return read_; }

 private:
  friend bool LoadDescriptions(TComponent&, const TClassInfo&);
  std::string_view className_;
  TStreamToRead stream_;
  bool read_ = false;
  TDescriptionScope* outer_;
};

}  // namespace classlib
