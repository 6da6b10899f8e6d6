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

// Checks a description as it would be read: while it lives, the description of the class named
// `className` is `stream`, checked into `faults`, wherever descriptions are loaded (a form's
// construction); its ancestors' descriptions come from the resources as ever.
class TDescriptionCheckScope {
 public:
  TDescriptionCheckScope(std::string_view className, std::span<const uint8_t> stream,
                         TReadFaults& faults);
  ~TDescriptionCheckScope();
  TDescriptionCheckScope(const TDescriptionCheckScope&) = delete;
  TDescriptionCheckScope& operator=(const TDescriptionCheckScope&) = delete;

  // Whether a loading has read the stream.
  bool Read() const { return read_; }

 private:
  friend bool LoadDescriptions(TComponent&, const TClassInfo&);
  std::string_view className_;
  TStreamToRead stream_;
  bool read_ = false;
  TDescriptionCheckScope* outer_;
};

}  // namespace classlib
