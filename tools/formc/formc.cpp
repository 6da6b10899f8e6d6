// formc converts form descriptions between the binary component stream that programs embed and
// a text form that people write and review:
//   formc compile IN.txt -o OUT.bin   the text to the binary description
//   formc decompile IN.bin            the binary description to text, on standard output
//   formc check IN.txt                every fault of the text, as reading it into a form would
//                                     refuse it, with the library's own classes
//   formc source [--fixed] IN.txt -o OUT.cpp
//                                     the binary description as a C++ source that makes it the
//                                     program's resource of its form class, the one IN.txt is
//                                     named after, remembering the text's path (which a fixed
//                                     description leaves out: it never follows its text)
//   formc bindings IN.txt -o OUT.h    the fields, handlers and type information of the text's
//                                     form class, for FORM_BINDINGS and FORM_CLASS
// A fault in the input is reported on standard error ("IN.txt:LINE:COLUMN: message" for text,
// "IN.bin: ErrorClass: message (at byte N)" for a stream) with exit status 1; compile then
// leaves whatever OUT.bin names as it was. A file that cannot be read or written, or an OUT.bin
// that names IN.txt itself, gives exit status 2.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>

#include "CommandLine.h"
#include "DescriptionSource.h"
#include "OutputFile.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "controls/CustomForm.h"
#include "formcheck/DescriptionCheck.h"
#include "formcheck/FormBindings.h"
#include "formcheck/Reporter.h"
#include "formtext/Conversion.h"
#include "formtext/TextParser.h"

using namespace formtext;

namespace {

constexpr const char* kUsageLine =
    "usage: formc compile IN.txt -o OUT.bin | formc decompile IN.bin | formc check IN.txt | "
    "formc source [--fixed] IN.txt -o OUT.cpp | formc bindings IN.txt -o OUT.h (formc --help tells "
    "more)";
constexpr const char* kHelp =
    "usage: formc compile IN.txt -o OUT.bin\n"
    "       formc decompile IN.bin\n"
    "       formc check IN.txt\n"
    "       formc source [--fixed] IN.txt -o OUT.cpp\n"
    "       formc bindings IN.txt -o OUT.h\n"
    "Converts form descriptions between the text form and the binary component stream, exactly.\n"
    "  compile    the text IN.txt to the stream OUT.bin\n"
    "  decompile  the stream IN.bin to text, on standard output\n"
    "  check      every fault of IN.txt that reading it into a form would refuse, in text\n"
    "             order, with the library's classes (a program's own build checks its handlers)\n"
    "  source     the stream of IN.txt as a C++ source that, linked into a program, makes it\n"
    "             the program's description of the form class IN.txt is named after, with\n"
    "             the text's path for a program that follows it (--fixed: without)\n"
    "  bindings   the C++ header of the component fields and handlers that IN.txt gives its\n"
    "             form class (FORM_BINDINGS and FORM_CLASS, base/FormBindings.h)\n"
    "\"-\" is standard input (IN) or output (OUT). Faults in the input are reported as\n"
    "IN.txt:LINE:COLUMN: message (text) or IN.bin: ErrorClass: message (at byte N) (a stream),\n"
    "with status 1; a file that cannot be read or written is status 2, a usage error too.\n"
    "  --help     this text\n"
    "  --version  the version\n";

classlib::TReporter report("formc");

// The path from the root, as the file is named from the working folder now.
std::string AbsolutePath(const std::string& path) {
  std::error_code failed;
  const auto absolute = std::filesystem::absolute(path, failed);
  return failed ? path : absolute.lexically_normal().string();
}

// The form class a text describes: the one its file is named after (TMainForm.txt: TMainForm),
// as the program's form check takes it; for standard input, the class its root record names.
std::string FormClassOf(const std::string& path, const std::string& text) {
  return path == "-" ? ParseText(text, TextFolder(path)).className
                     : classlib::FormClassOfText(path);
}

// What compile, source and bindings write of a text.
enum class TOutput { Stream, Source, FixedSource, Bindings };

int Compile(const std::string& in, const std::string& out, TOutput kind) {
  if (tools::RefuseOutputOverInput("formc", in, out)) return 2;
  const auto text = report.Read(in);
  if (!text) return 2;
  std::string written;
  try {
    switch (kind) {
      case TOutput::Stream:
        written = CompileText(*text, TextFolder(in));
        break;
      case TOutput::Source:
      case TOutput::FixedSource:
        written = WriteDescriptionSource(
            CompileText(*text, TextFolder(in)), FormClassOf(in, *text),
            std::filesystem::path(in).filename().string(),
            in == "-" || kind == TOutput::FixedSource ? std::string() : AbsolutePath(in));
        break;
      case TOutput::Bindings:
        written = classlib::WriteFormBindings(*text, in, TextFolder(in));
        break;
    }
  } catch (const ETextError& e) {
    report.TextFault(in, e);
    return 1;
  }
  return tools::WriteOutputFile("formc", out, written) ? 0 : 2;
}

int Check(const std::string& in) {
  const auto text = report.Read(in);
  if (!text) return 2;
  auto faults = classlib::CheckDescription(*text, classlib::TForm::classInfo,
                                           classlib::THandlerCheck::Unchecked,
                                           classlib::kFaultLimit, TextFolder(in));
  // A text that reads must also give bindings that compile: each name they cannot declare is
  // a fault at its place, among the others in text order (a place reading faults already is
  // told once).
  try {
    for (classlib::TTextFault& fault : classlib::FormBindingsFaults(*text, in, TextFolder(in)))
      if (std::none_of(faults.begin(), faults.end(),
                       [&](const classlib::TTextFault& f) { return f.offset == fault.offset; }))
        faults.push_back(std::move(fault));
  } catch (const ETextError&) {
    // A text that does not parse: reading has said where.
  }
  std::stable_sort(faults.begin(), faults.end(),
                   [](const auto& a, const auto& b) { return a.offset < b.offset; });
  if (faults.size() > classlib::kFaultLimit) faults.resize(classlib::kFaultLimit);
  report.Faults(in, *text, faults);
  return faults.empty() ? 0 : 1;
}

int Decompile(const std::string& in) {
  const auto bytes = report.Read(in);
  if (!bytes) return 2;
  // The text is printed only once it is whole.
  size_t position = 0;
  std::string text;
  try {
    const auto data = reinterpret_cast<const uint8_t*>(bytes->data());
    text = DecompileStream(std::span(data, bytes->size()), &position);
  } catch (const Exception& e) {
    report.Failure(in, e, position);
    return 1;
  }
  std::cout << text;
  std::cout.flush();
  if (!std::cout) {
    report.Say(std::string("cannot write the text: ").append(std::strerror(errno)));
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (argc == 2) {
    if (const int status = tools::AnswerStandardOption(command, "formc", kHelp); status >= 0)
      return status;
  }
  try {
    if (argc == 5 && std::string(argv[3]) == "-o") {
      if (command == "compile") return Compile(argv[2], argv[4], TOutput::Stream);
      if (command == "source") return Compile(argv[2], argv[4], TOutput::Source);
      if (command == "bindings") return Compile(argv[2], argv[4], TOutput::Bindings);
    }
    if (argc == 6 && command == "source" && std::string(argv[2]) == "--fixed" &&
        std::string(argv[4]) == "-o")
      return Compile(argv[3], argv[5], TOutput::FixedSource);
    if (command == "decompile" && argc == 3) return Decompile(argv[2]);
    if (command == "check" && argc == 3) return Check(argv[2]);
  } catch (const std::bad_alloc&) {
    report.Failure(argc > 2 ? argv[2] : "formc", EOutOfMemory(msg::OutOfMemory));
    return 1;
  }
  return tools::UsageError(kUsageLine);
}
