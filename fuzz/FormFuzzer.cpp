// Constructs the program's TForm1 from arbitrary bytes stored as its description, without a
// display, as the program would at start-up.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "embedded/Resources.h"
#include "forms/Unit1.h"

using namespace classlib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TResourceList resources;
  resources.Add(RT_RCDATA, "TFORM1", std::string(reinterpret_cast<const char*>(data), size));
  SetResources(&resources);
  RequireDerivedFormResource = true;
  try {
    std::unique_ptr<TForm1> form(ConstructComponent<TForm1>(nullptr));
    if (form->Button1 && form->Edit1) form->Button1->Click();
  } catch (const Exception&) {
  }
  SetResources(nullptr);
  return 0;
}
