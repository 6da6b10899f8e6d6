// The extra control class, in an archive linked as the library's toolkit-free part is.

#include "ExtraControl.h"

#include "base/ClassRegistry.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TExtraControl::SetExtra, &TExtraControl::Extra>("Extra")};
}  // namespace
constinit const TClassInfo TExtraControl::classInfo{.name = "TExtraControl",
                                                    .parent = &TWinControl::classInfo,
                                                    .create = CreatorOf<TExtraControl>(),
                                                    .properties = kPublished,
                                                    .ownHandle = true};
namespace {
const TClassRegistration kRegistration(TExtraControl::classInfo);
}  // namespace

}  // namespace classlib
