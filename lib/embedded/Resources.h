#pragma once

// The executable's resource table: entries addressed by a type number and a name or an integer
// id, with a language. Names compare without regard to ASCII case, and the first entry under a
// name is taken whatever its language. Found bytes are handed out in place, never copied.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace classlib {

using TResourceBytes = std::span<const uint8_t>;

// Resource type numbers.
inline constexpr uint16_t RT_ICON = 3;
inline constexpr uint16_t RT_RCDATA = 10;
inline constexpr uint16_t RT_GROUP_ICON = 14;

// A resource's name, or its integer id.
using TResourceId = std::variant<std::string_view, uint16_t>;

class TResourceTable {
 public:
  virtual ~TResourceTable() = default;
  virtual std::optional<TResourceBytes> Find(uint16_t type, TResourceId id) const = 0;
  // Says that `bytes`, found in this table, will not be read again for a while. The
  // executable's own table gives the memory of the pages wholly inside them back to the system;
  // a later read brings them back from the file. A table in memory keeps them as they are.
  virtual void Release(TResourceBytes bytes) const { (void)bytes; }
};

// The table the class library reads from: the executable's own unless replaced.
const TResourceTable& Resources();
// Replaces the table (null: the executable's own again); for tools and tests.
void SetResources(const TResourceTable* table);

inline std::optional<TResourceBytes> FindResource(uint16_t type, TResourceId id) {
  return Resources().Find(type, id);
}
inline void ReleaseResource(TResourceBytes bytes) {
  Resources().Release(bytes);
}

// A table held in memory, in the order the entries were added.
class TResourceList : public TResourceTable {
 public:
  void Add(uint16_t type, TResourceId id, std::string bytes, uint16_t language = 0);
  std::optional<TResourceBytes> Find(uint16_t type, TResourceId id) const override;

 private:
  struct Entry {
    uint16_t type;
    std::variant<std::string, uint16_t> id;
    uint16_t language;
    std::string bytes;
  };
  std::vector<Entry> entries_;
};

}  // namespace classlib
