#pragma once

#include <cstddef>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"
#include "formcheck/DescriptionCheck.h"
#include "formtext/TextParser.h"

namespace classlib {

// How the tools, a program's form check and a program that follows its form texts say what went
// wrong: one line a fault, on standard error, where an editor or a build log finds it.
//   PATH:LINE:COLUMN: message                a fault in a text
//   PATH: ErrorClass: message (at byte N)    a stream that does not read, where it stopped
//   PATH: ErrorClass: message                a description that does not read
//   TOOL: message                            anything else, in the tool's name
class TReporter {
 public:
  explicit TReporter(std::string tool, std::ostream& out = std::cerr)
      : tool_(std::move(tool)), out_(out) {}

  const std::string& Tool() const { return tool_; }

  void TextFault(const std::string& path, const formtext::ETextError& e);
  void Faults(const std::string& path, std::string_view text,
              const std::vector<TTextFault>& faults);
  void Failure(const std::string& path, const Exception& e,
               std::optional<size_t> position = std::nullopt);
  void CannotRead(const std::string& path, std::string_view reason);
  void Say(std::string_view message);

  // The file's bytes, or, told as CannotRead, none.
  std::optional<std::string> Read(const std::string& path);

 private:
  std::string tool_;
  std::ostream& out_;
};

}  // namespace classlib
