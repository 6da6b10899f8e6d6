#pragma once

// Large descriptions of many shapes, for checking that reading costs time linear in the size
// of the input whatever the input's shape. Each shape makes a description of `n` records,
// entries or values of one kind, read into a root of the class the shape names.

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Probes.h"
#include "ReadSupport.h"
#include "StreamBuilder.h"
#include "forms/Unit1.h"

using namespace classlib;

namespace large {

using namespace stream;

enum class Root { Form, Probe };

struct Shape {
  const char* name;
  Root root;
  std::string (*make)(int n);
  // Test listings and failures name the case.
  friend void PrintTo(const Shape& c, std::ostream* os) { *os << c.name; }
};

inline std::string Name(std::string_view prefix, int i) {
  return std::string(prefix) + std::to_string(i);
}

inline std::string FormStream(const std::string& props, const std::string& children) {
  return Stream(Object("TForm1", "Form1", props, children));
}

inline const Shape kShapes[] = {
    {"children", Root::Form,
     [](int n) {
       std::string children;
       for (int i = 0; i < n; ++i)
         children += Object("TButton", Name("B", i), Prop("Left", Int8(8)) + Prop("Top", Int8(4)));
       return FormStream("", children);
     }},
    {"long_names", Root::Form,
     [](int n) {
       std::string children;
       for (int i = 0; i < n; ++i) children += Object("TEdit", Name(std::string(200, 'e'), i), "");
       return FormStream("", children);
     }},
    // Every child goes to the front: each one moves all the others.
    {"child_positions_front", Root::Form,
     [](int n) {
       std::string children;
       for (int i = 0; i < n; ++i)
         children += Byte(0xF2) + Int8(0) + Object("TButton", Name("B", i), "");
       return FormStream("", children);
     }},
    {"child_positions_middle", Root::Form,
     [](int n) {
       std::string children;
       for (int i = 0; i < n; ++i)
         children += Byte(0xF2) + Int32(i / 2) + Object("TButton", Name("B", i), "");
       return FormStream("", children);
     }},
    // Each child is read twice: created, then found again by name and moved to the front.
    {"inherited_records", Root::Form,
     [](int n) {
       std::string children;
       for (int i = 0; i < n / 2; ++i) children += Object("TButton", Name("B", i), "");
       for (int i = 0; i < n / 2; ++i)
         children += Byte(0xF3) + Int8(0) + Object("TButton", Name("b", i), Prop("Top", Int8(1)));
       return FormStream("", children);
     }},
    // Each component names the next one, which is read after it.
    {"references", Root::Probe,
     [](int n) {
       std::string children;
       for (int i = 0; i < n; ++i)
         children += Object("TProbe", Name("P", i), Prop("Peer", Ident(Name("P", (i + 1) % n))));
       return Stream(Object("TProbeRoot", "Root", "", children));
     }},
    {"properties", Root::Form,
     [](int n) {
       std::string props;
       for (int i = 0; i < n; ++i) props += Prop("Caption", String(Name("Form", i)));
       return FormStream(props, "");
     }},
    {"skipped_list", Root::Form,
     [](int n) {
       std::string list = Tag(vaList);
       for (int i = 0; i < n; ++i) list += Int32(i);
       return FormStream(Prop("TextHeight", list + End), "");
     }},
    {"set_members", Root::Form,
     [](int n) {
       std::string set = Tag(vaSet);
       for (int i = 0; i < n; ++i) set += Short(i % 2 ? "biMinimize" : "biUnknown");
       return FormStream(Prop("BorderIcons", set + End), "");
     }},
    {"long_string", Root::Form,
     [](int n) {
       return FormStream(Prop("Caption", LString(std::string(size_t(n) * 16, 'x'))), "");
     }},
    {"collection_items", Root::Probe,
     [](int n) {
       std::string items = Tag(vaCollection);
       for (int i = 0; i < n; ++i) items += Tag(vaList) + Prop("Value", Int32(i)) + End;
       return Stream(Object("TProbeRoot", "Root", "",
                            Object("TProbe", "Probe1", Prop("Items", items + End))));
     }},
};

// Reads `bytes` into a new root of the shape's class, as form loading does; answers the error
// message, or "".
inline std::string ReadShape(const Shape& shape, const std::string& bytes) {
  if (shape.root == Root::Form) {
    TForm1 form(nullptr);
    return ReadStream(form, bytes);
  }
  TProbeRoot root(nullptr);
  return ReadStream(root, bytes);
}

}  // namespace large
