// shape_files DIR N: writes the large descriptions of every shape the reader's scaling is
// measured on, N records each, as DIR/SHAPE.bin; for measuring what the form tools take on them.

#include <fstream>
#include <iostream>
#include <string>

#include "LargeDescriptions.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: shape_files DIR N\n";
    return 2;
  }
  const int n = std::stoi(argv[2]);
  for (const large::Shape& shape : large::kShapes) {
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
