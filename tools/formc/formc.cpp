// formc converts form descriptions between the binary component stream that programs embed and
// a text form that people write and review:
//   formc compile IN.txt -o OUT.bin   the text to the binary description
//   formc decompile IN.bin            the binary description to text, on standard output
// A fault in the input is reported on standard error ("IN.txt:LINE:COLUMN: message" for text,
// "IN.bin: ErrorClass: message (at byte N)" for a stream) with exit status 1; compile then
// leaves no OUT.bin behind. A file that cannot be read or written gives exit status 2.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>
#include <optional>
#include <string>

#include "StreamDecoder.h"
#include "StreamEncoder.h"
#include "TextParser.h"
#include "TextWriter.h"
#include "base/Exceptions.h"
#include "base/Messages.h"

using namespace formtext;

namespace {

constexpr const char* kUsage =
    "usage: formc compile IN.txt -o OUT.bin\n"
    "       formc decompile IN.bin\n";

std::optional<std::string> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
  if (!in.good() && !in.eof()) {
    std::cerr << "formc: cannot read " << path << ": " << std::strerror(errno ? errno : EIO)
              << '\n';
    return std::nullopt;
  }
  return bytes;
}

// Writes the file whole or not at all: into a new file beside it, renamed over it at the end.
bool WriteFile(const std::string& path, const std::string& bytes) {
  std::string temporary = path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  bool written = fd >= 0;
  for (size_t done = 0; written && done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    written = n > 0;
    if (written) done += size_t(n);
  }
  if (fd >= 0 && close(fd) != 0) written = false;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::cerr << "formc: cannot write " << path << ": " << std::strerror(errno) << '\n';
  if (fd >= 0) std::remove(temporary.c_str());
  return false;
}

int Compile(const char* in, const std::string& out) {
  const auto text = ReadFile(in);
  if (!text) return 2;
  std::string bytes;
  try {
    bytes = EncodeStream(ParseText(*text));
  } catch (const ETextError& e) {
    std::cerr << in << ':' << e.line << ':' << e.column << ": " << e.what() << '\n';
    std::remove(out.c_str());  // a description from before must not pass for this one
    return 1;
  }
  return WriteFile(out, bytes) ? 0 : 2;
}

int Decompile(const char* in) {
  const auto bytes = ReadFile(in);
  if (!bytes) return 2;
  size_t position = 0;
  try {
    const auto data = reinterpret_cast<const uint8_t*>(bytes->data());
    std::cout << WriteText(DecodeStream(std::span(data, bytes->size()), &position));
  } catch (const Exception& e) {
    std::cerr << in << ": " << e.ClassName() << ": " << e.Message() << " (at byte " << position
              << ")\n";
    return 1;
  }
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "formc: cannot write the text: " << std::strerror(errno) << '\n';
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (command == "compile" && argc == 5 && std::string(argv[3]) == "-o")
      return Compile(argv[2], argv[4]);
    if (command == "decompile" && argc == 3) return Decompile(argv[2]);
  } catch (const std::bad_alloc&) {
    std::cerr << "EOutOfMemory: " << msg::OutOfMemory << '\n';
    return 1;
  }
  std::cerr << kUsage;
  return 2;
}
