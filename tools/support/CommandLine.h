#pragma once

#include <iostream>
#include <string_view>

// What every tool answers the same way: "--help" (the usage and what the tool does, on standard
// output, status 0), "--version" (the project's version) and a usage error (one line on
// standard error, status 2).
namespace tools {

// The status to end with when `argument` is --help or --version, which it then answers; -1 for
// any other argument.
inline int AnswerStandardOption(std::string_view argument, std::string_view tool,
                                std::string_view help) {
  if (argument == "--help") {
    std::cout << help;
    return std::cout.flush() ? 0 : 1;
  }
  if (argument == "--version") {
    std::cout << tool << " (hellopi) " << HELLOPI_VERSION << '\n';
    return std::cout.flush() ? 0 : 1;
  }
  return -1;
}

// A usage error: the usage line on standard error; answers 2, the status to end with.
inline int UsageError(std::string_view usageLine) {
  std::cerr << usageLine << '\n';
  return 2;
}

}  // namespace tools
