/*
 * Keeps a PNG file's bytes together with the picture decoded from them, and works out where that
 * picture lies in a control of a given size. SetPicture replaces both members as a pair;
 * PicturePlace only reads the decoded size and the three layout flags, so it can be asked about
 * sizes the control does not have.
 */
#include "controls/Image.h"

#include <algorithm>

#include "base/ClassRegistry.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "graphics/IconDecoders.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TImage::SetPicture, &TImage::Picture>("Picture"),
    Property<&TImage::SetStretch, &TImage::Stretch>("Stretch"),
    Property<&TImage::SetProportional, &TImage::Proportional>("Proportional"),
    Property<&TImage::SetCenter, &TImage::Center>("Center"),
};
}  // namespace

constinit const TClassInfo TImage::classInfo{.name = "TImage",
                                             .parent = &TWinControl::classInfo,
                                             .create = CreatorOf<TImage>(),
                                             .properties = kPublished,
                                             .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TImage::classInfo);
}  // namespace

// A picture takes no focus.
TImage::TImage(TComponent* owner) : TWinControl(owner) {
  SetTabStop(false);
}

void TImage::SetPicture(std::span<const uint8_t> png) {
  // The same bytes again cost no decoding and announce no change.
  if (std::equal(png.begin(), png.end(), picture_.begin(), picture_.end())) return;
  std::optional<TIconImage> image;
  if (!png.empty()) {
    // Decoded into a local first, so that a throw leaves both members untouched.
    image = DecodePngImage(TResourceBytes(png.data(), png.size()));
    if (!image) throw EInvalidGraphic(msg::InvalidPicture);
  }
  picture_.assign(png.begin(), png.end());
  image_ = std::move(image);
  Changed(TControlAspect::State);
}

TImage::TPlace TImage::PicturePlace(int32_t width, int32_t height) const {
  if (!image_) return {0, 0, 0, 0};
  // In 64 bits: a control's size may be anything a 32-bit integer holds.
  int64_t w = image_->width, h = image_->height;
  if (stretch_ && !proportional_) {
    w = width;
    h = height;
  } else if (proportional_ && width > 0 && height > 0 && (stretch_ || w > width || h > height)) {
    // The larger of the two ratios decides: w / width against h / height.
    if (w * height >= h * width) {
      // A 200 by 100 picture in a 100 by 100 control becomes 100 by 50. The minimum of 1 keeps a
      // very flat picture visible: 1000 by 1 would otherwise get height 0.
      h = std::max<int64_t>(h * width / w, 1);
      w = width;
    } else {
      w = std::max<int64_t>(w * height / h, 1);
      h = height;
    }
  }
  // Negative when the picture is larger than the control: 300 in 100 gives -100, cutting both
  // sides equally.
  const int64_t x = center_ ? (int64_t(width) - w) / 2 : 0;
  const int64_t y = center_ ? (int64_t(height) - h) / 2 : 0;
  return {int32_t(x), int32_t(y), int32_t(w), int32_t(h)};
}

}  // namespace classlib
