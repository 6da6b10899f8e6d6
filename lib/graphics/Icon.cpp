/*
 * Turns an icon group resource into decoded images and picks among them by width. Loading walks
 * the group's directory, fetches each listed image by its number and sends it to the PNG or the
 * bitmap decoder; the images reach images_ together, once all of them have decoded.
 */
#include "graphics/Icon.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Messages.h"
#include "embedded/Resources.h"
#include "graphics/IconDecoders.h"

namespace classlib {

constinit const TClassInfo TIcon::classInfo{.name = "TIcon", .parent = &TPersistent::classInfo};

namespace {
constexpr size_t kGroupHeader = 6, kGroupEntry = 14;
}

bool TIcon::LoadFromResourceName(std::string_view name) {
  // Cleared first, so every failure below, the exception included, leaves the icon empty.
  images_.clear();
  const auto group = FindResource(RT_GROUP_ICON, name);
  if (!group || group->size() < kGroupHeader) return false;
  const TResourceBytes g = *group;
  const unsigned reserved = g[0] | g[1] << 8, type = g[2] | g[3] << 8, count = g[4] | g[5] << 8;
  if (reserved != 0 || type != 1 || g.size() < kGroupHeader + count * kGroupEntry) return false;

  std::vector<TIconImage> loaded;
  loaded.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const uint8_t* entry = g.data() + kGroupHeader + i * kGroupEntry;
    const uint8_t widthByte = entry[0], heightByte = entry[1];
    const auto id = uint16_t(entry[12] | entry[13] << 8);
    const auto image = FindResource(RT_ICON, id);
    if (!image) throw EResNotFound(Format(msg::ResourceNotFound, {std::to_string(id)}));
    // A side of 256 does not fit in a byte and is stored as 0; just such entries are tested for
    // PNG data.
    auto decoded = (widthByte == 0 || heightByte == 0) && HasPngSignature(*image)
                       ? DecodePngImage(*image)
                       : DecodeIconBitmap(*image);
    if (!decoded) return false;
    ReleaseResource(*image);  // the group is decoded once: its stored bytes are done with
    loaded.push_back(std::move(*decoded));
  }
  images_ = std::move(loaded);
  return true;
}

const TIconImage* TIcon::ImageForWidth(int width) const {
  const TIconImage* best = nullptr;
  for (const TIconImage& image : images_) {
    if (image.width == width) return &image;
    const bool wider = image.width > width;
    // Asked for 24 among 16, 32 and 48: 16 is taken first, 32 replaces it as wider than 24, and 48
    // loses to 32.
    if (!best || (wider && (best->width < width || image.width < best->width)) ||
        (!wider && best->width < width && image.width > best->width))
      best = &image;
  }
  return best;
}

}  // namespace classlib
