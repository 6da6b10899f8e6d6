/*
 * Finds resources by type and by name or id, in the executable or in a list held in memory.
 * Resources() hands out the executable's table unless SetResources has put another in its place.
 * The executable's table tries a name among the compiled-in resources first, then walks the bundle
 * from type to name to language. Found bytes are views, so what holds them must outlive their use.
 */
#include "embedded/Resources.h"

#include <gio/gio.h>
#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <memory>

#include "base/Text.h"
#include "embedded/CompiledResource.h"
#include "embedded/ResourcePaths.h"

namespace classlib {

namespace {

// Both sides compare as text: id 7 matches the stored child "#7".
bool SameId(const TResourceId& wanted, std::string_view storedName) {
  return SameText(resource_paths::EntryName(wanted), storedName);
}

// The executable's resources, compiled in (TCompiledResource) or embedded with GResource, and
// registered before the program starts.
class TEmbeddedResources : public TResourceTable {
 public:
  ~TEmbeddedResources() override {
    for (GBytes* bytes : held_) g_bytes_unref(bytes);
  }

  std::optional<TResourceBytes> Find(uint16_t type, TResourceId id) const override {
    // Compiled-in resources have names only, so an integer id goes straight to the bundle.
    if (const auto* name = std::get_if<std::string_view>(&id))
      if (auto compiled = TCompiledResource::Find(type, *name)) return compiled;
    const std::string folder = resource_paths::TypeFolder(type);
    const std::string name =
        FindChild(folder, [&](std::string_view child) { return SameId(id, child); });
    if (name.empty()) return std::nullopt;
    // Of the languages under the name, the lowest number comes first.
    const std::string entry = folder + name + "/";
    std::string first;
    long firstLanguage = LONG_MAX;
    FindChild(entry, [&](std::string_view language) {
      long value = LONG_MAX;
      // Text that does not start with a number leaves value at LONG_MAX, which is never below
      // firstLanguage, so that child is passed over.
      std::from_chars(language.data(), language.data() + language.size(), value);
      if (value < firstLanguage) {
        firstLanguage = value;
        first = language;
      }
      // Refusing each child makes FindChild visit them all: of "1033" and "0", "0" is kept.
      return false;
    });
    if (first.empty()) return std::nullopt;
    GBytes* bytes =
        g_resources_lookup_data((entry + first).c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes) return std::nullopt;
    // The reference is held until the table is destroyed, since the returned span points into
    // these bytes.
    held_.push_back(bytes);
    gsize size = 0;
    const auto* data = static_cast<const uint8_t*>(g_bytes_get_data(bytes, &size));
    return TResourceBytes(data, size);
  }

  // The bundle is stored uncompressed, and compiled-in resources are constants, so found bytes
  // are the executable's read-only pages:
  // dropping those wholly inside them frees their memory and loses nothing.
  void Release(TResourceBytes bytes) const override {
    static const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto at = reinterpret_cast<uintptr_t>(bytes.data());
    // The start rounds up and the end down, as data next to the resource may share its outer
    // pages. With 4096-byte pages, 10000 bytes at address 5000 give 8192 to 12288: one page is
    // dropped.
    const uintptr_t first = (at + page - 1) & ~(page - 1), end = (at + bytes.size()) & ~(page - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
  }

 private:
  // The first child of `folder` (without its trailing "/") that `match` accepts, or "".
  template <class Match>
  static std::string FindChild(const std::string& folder, Match match) {
    std::unique_ptr<char*, decltype(&g_strfreev)> children(
        g_resources_enumerate_children(folder.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr),
        &g_strfreev);
    if (!children) return {};
    for (char** child = children.get(); *child; ++child) {
      std::string_view name(*child);
      if (!name.empty() && name.back() == '/') name.remove_suffix(1);
      if (match(name)) return std::string(name);
    }
    return {};
  }

  mutable std::vector<GBytes*> held_;
};

// Not owned: a table set here must live until it is replaced.
const TResourceTable* replacement = nullptr;

}  // namespace

const TResourceTable& Resources() {
  static TEmbeddedResources embedded;
  return replacement ? *replacement : embedded;
}

void SetResources(const TResourceTable* table) {
  replacement = table;
}

void TResourceList::Add(uint16_t type, TResourceId id, std::string bytes, uint16_t language) {
  std::variant<std::string, uint16_t> storedId;
  if (const auto* number = std::get_if<uint16_t>(&id))
    storedId = *number;
  else
    storedId = std::string(std::get<std::string_view>(id));
  // Adding may move the stored entries, so spans from an earlier Find hold only until the next
  // Add.
  entries_.push_back({type, std::move(storedId), language, std::move(bytes)});
}

std::optional<TResourceBytes> TResourceList::Find(uint16_t type, TResourceId id) const {
  for (const Entry& e : entries_) {
    if (e.type != type) continue;
    // An id matches only an id, and a name only a name: the name "7" does not find the entry with
    // id 7.
    const bool same = std::visit(
        [&](const auto& stored) {
          using S = std::decay_t<decltype(stored)>;
          if constexpr (std::is_same_v<S, uint16_t>) {
            const auto* number = std::get_if<uint16_t>(&id);
            return number && *number == stored;
          } else {
            const auto* name = std::get_if<std::string_view>(&id);
            return name && SameText(*name, stored);
          }
        },
        e.id);
    if (same)
      return TResourceBytes(reinterpret_cast<const uint8_t*>(e.bytes.data()), e.bytes.size());
  }
  return std::nullopt;
}

}  // namespace classlib
