// shape_files DIR N [SHAPE...]: writes the large descriptions of the shapes the reader's
// scaling is measured on (every shape, or those named), N records each, as DIR/SHAPE.bin; for
// measuring what the form tools take on them.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "LargeDescriptions.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: shape_files DIR N [SHAPE...]\n";
    return 2;
  }
  const int n = std::stoi(argv[2]);
  const std::vector<std::string> named(argv + 3, argv + argc);
  for (const large::Shape& shape : large::kShapes) {
    if (!named.empty() && std::find(named.begin(), named.end(), shape.name) == named.end())
      continue;
    std::string path = argv[1];
    path.append("/").append(shape.name).append(".bin");
    std::ofstream out(path, std::ios::binary);
    out << shape.make(n);
    if (!out) {
      std::cerr << "shape_files: cannot write " << shape.name << '\n';
      return 1;
    }
  }
  return 0;
}
