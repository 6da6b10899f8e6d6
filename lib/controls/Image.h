#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "controls/Control.h"
#include "graphics/IconImage.h"

namespace classlib {

// A picture on a form. Picture is a PNG file, stored in the description as a binary value
// (the text names the file: Picture = binary file "logo.png"). The picture lies at the top
// left of the control at its own size, or in the middle (Center); Stretch makes it fill the
// control, and Proportional keeps its shape as it is made to fit: smaller only, or also
// larger with Stretch.
class TImage : public TWinControl {
  PUBLISHED_CLASS
 public:
  explicit TImage(TComponent* owner);

  // The PNG file's bytes, empty for no picture.
  const std::vector<uint8_t>& Picture() const { return picture_; }
  // Bytes that are not a PNG image this library shows raise EInvalidGraphic; the image keeps
  // its old picture.
  void SetPicture(std::span<const uint8_t> png);
  // The decoded picture, or nothing.
  const std::optional<TIconImage>& Image() const { return image_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v) { Assign(stretch_, v, TControlAspect::Style); }
  bool Proportional() const { return proportional_; }
  void SetProportional(bool v) { Assign(proportional_, v, TControlAspect::Style); }
  bool Center() const { return center_; }
  void SetCenter(bool v) { Assign(center_, v, TControlAspect::Style); }

  // Where the picture lies in a control of this size, as x, y, width and height.
  struct TPlace {
    int32_t x, y, width, height;
    bool operator==(const TPlace&) const = default;
  };
  TPlace PicturePlace(int32_t width, int32_t height) const;

 private:
  std::vector<uint8_t> picture_;
  std::optional<TIconImage> image_;
  bool stretch_ = false, proportional_ = false, center_ = false;
};

}  // namespace classlib
