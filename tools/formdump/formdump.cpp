// formdump FILE: reads FILE as a form description into a new TForm1, as the program does when
// it starts, and prints what was read: each object as "Name: Class", then its stored properties
// one a line. On failure it prints "ClassName: message" to standard error (and, on a line of
// its own, the offset where reading stopped) and exits 1.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "embedded/Resources.h"
#include "forms/Unit1.h"
#include "streaming/Reader.h"

namespace {

class TDumper : public TReadObserver {
 public:
  void ObjectStarted(const TComponent& object) override {
    std::cout << object.Name() << ": " << object.ClassName() << '\n';
  }
  void PropertyRead(std::string_view name, std::string_view value, int level) override {
    std::cout << std::string(size_t(2 + 4 * level), ' ') << name << " = " << value << '\n';
  }
  void ReadingFailed(size_t position) override { failedAt = position; }

  std::optional<size_t> failedAt;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: formdump FILE\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!file.good() && !file.eof()) {
    std::cerr << "formdump: cannot read " << argv[1] << '\n';
    return 2;
  }

  TResourceList resources;
  resources.Add(RT_RCDATA, "TFORM1", std::move(bytes));
  SetResources(&resources);
  RequireDerivedFormResource = true;
  TDumper dumper;
  SetReadObserver(&dumper);
  try {
    std::unique_ptr<TForm1> form(ConstructComponent<TForm1>(nullptr));
  } catch (const Exception& e) {
    std::cout.flush();
    std::cerr << e.ClassName() << ": " << e.Message() << '\n';
    if (dumper.failedAt) std::cerr << "  stopped at offset " << *dumper.failedAt << '\n';
    return 1;
  }
  return 0;
}
