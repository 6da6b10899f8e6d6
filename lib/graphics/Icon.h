#pragma once

#include <string_view>
#include <vector>

#include "base/Object.h"
#include "graphics/IconImage.h"

namespace classlib {

// An icon: the images of an icon group, in group order.
class TIcon : public TPersistent {
  PUBLISHED_CLASS
 public:
  const std::vector<TIconImage>& Images() const { return images_; }
  bool Empty() const { return images_.empty(); }
  void Clear() { images_.clear(); }

  // Loads the icon group `name` (type 14) and every image it lists (type 3), in group order.
  // Without such a group, or with one that cannot be decoded, the icon is left empty and the
  // answer is false; an entry naming an image that does not exist raises EResNotFound.
  bool LoadFromResourceName(std::string_view name);

  // The image of exactly `width`; else the narrowest wider one; else the widest. Null when the
  // icon is empty.
  const TIconImage* ImageForWidth(int width) const;

 private:
  std::vector<TIconImage> images_;
};

}  // namespace classlib
