#pragma once

// Run-time type information of the class library: what a class publishes to the reader of
// component streams. Every class declares its published face once, in tables beside the class:
//
//   properties  name, kind, setter and getter (an object property's getter may stand alone)
//   stored      properties that the class stores of its own beside its published ones (a
//               string list's lines), found and read like them
//   fields      component fields that naming fills in: field name and the class of the field
//   handlers    methods with the notify-event signature that a stream can bind by name
//
// Lookups walk up to the ancestors and compare names without regard to ASCII case.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace classlib {

class TObject;
class TPersistent;
class TComponent;
struct TClassInfo;

// What the handlers of one kind of event take besides Sender, for the generated bindings that
// declare them: the C++ text of the further parameters ("" for none).
struct TEventSignature {
  std::string_view name = {};
  std::string_view parameters = {};
};

// A handler bound to the object it runs on. `Sender` is the object that raised the event; an
// event of another kind than the plain notification passes more (the action a close takes,
// whether a close may go on), which the handler may change.
template <class... Args>
struct TEvent {
  using Code = void (*)(TObject& self, TObject* sender, Args... args);
  TObject* data = nullptr;
  Code code = nullptr;

  explicit operator bool() const { return code != nullptr; }
  void operator()(TObject* sender, Args... args) const {
    if (code) code(*data, sender, args...);
  }
  friend bool operator==(const TEvent&, const TEvent&) = default;
};

// The notify event, which passes Sender alone.
using TNotifyEvent = TEvent<>;
inline constexpr TEventSignature TNotifyEventSignature{"TNotifyEvent", ""};
constexpr const TEventSignature& SignatureOf(TNotifyEvent) {
  return TNotifyEventSignature;
}

// Declares the signature of an event type with further parameters, given as C++ text.
#define PUBLISHED_EVENT(Type, Parameters)                                          \
  inline constexpr ::classlib::TEventSignature Type##Signature{#Type, Parameters}; \
  constexpr const ::classlib::TEventSignature& SignatureOf(Type) {                 \
    return Type##Signature;                                                        \
  }

// The names of an enumeration's members, in value order.
struct TEnumInfo {
  std::string_view name = {};
  std::span<const std::string_view> members = {};

  // The member's value, or -1 when `ident` names no member.
  int ValueOf(std::string_view ident) const;
  std::string_view NameOf(int value) const;
};

// A set of the members 0 to 31 of an enumeration.
template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> members) {
    for (E m : members) Include(m);
  }
  static constexpr TSet FromBits(uint32_t bits) {
    TSet s;
    s.bits_ = bits;
    return s;
  }
  constexpr bool Contains(E m) const { return (bits_ >> unsigned(m)) & 1u; }
  constexpr void Include(E m) { bits_ |= 1u << unsigned(m); }
  constexpr void Exclude(E m) { bits_ &= ~(1u << unsigned(m)); }
  constexpr uint32_t Bits() const { return bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  friend constexpr bool operator==(TSet, TSet) = default;

 private:
  uint32_t bits_ = 0;
};

// Declares an enumeration's name table; the names must follow the members' order.
#define PUBLISHED_ENUM(Type, ...)                                        \
  inline constexpr std::string_view Type##Names[] = {__VA_ARGS__};       \
  inline constexpr ::classlib::TEnumInfo Type##Info{#Type, Type##Names}; \
  constexpr const ::classlib::TEnumInfo& TypeInfoOf(Type) {              \
    return Type##Info;                                                   \
  }

enum class TPropKind {
  Integer,
  Int64,
  Float,
  Text,
  Event,
  Enumeration,
  Boolean,
  Set,
  Object,
  Strings,  // a list of strings, stored as a list value of string values
  Binary,   // bytes, stored as a binary value (a picture's file)
};

struct TPropInfo {
  std::string_view name = {};
  TPropKind kind = TPropKind::Integer;
  const TEnumInfo* enumInfo = nullptr;         // Enumeration and Set
  const TClassInfo* objectClass = nullptr;     // Object
  const TEventSignature* signature = nullptr;  // Event
  // Setters; a property without one is read-only. Ordinal kinds (Integer, Int64, Enumeration,
  // Boolean, Set) share one.
  void (*setOrdinal)(TObject&, int64_t) = nullptr;
  void (*setFloat)(TObject&, double) = nullptr;
  void (*setText)(TObject&, std::string_view) = nullptr;
  // An event's handler: the object it runs on and its code, which points at the code of the
  // event's own type (null for nil).
  void (*setEvent)(TObject&, TObject* data, const void* code) = nullptr;
  void (*setObject)(TObject&, TObject*) = nullptr;
  void (*setStrings)(TObject&, std::span<const std::string>) = nullptr;
  void (*setBinary)(TObject&, std::span<const uint8_t>) = nullptr;
  // The object an Object property holds (a collection or another sub-object).
  TPersistent* (*getObject)(TObject&) = nullptr;
  // Sets the property of `to` to the value it has in `from`, an object of the same class,
  // through the getter: what a form following its text takes from a fresh object of the class
  // for a property that the text no longer sets.
  void (*copy)(const TObject& from, TObject& to) = nullptr;

  bool HasSetter() const {
    return setOrdinal || setFloat || setText || setEvent || setObject || setStrings || setBinary;
  }
};

struct TFieldInfo {
  std::string_view name = {};
  const TClassInfo* fieldClass = nullptr;
  TComponent* (*get)(TObject& owner) = nullptr;
  void (*set)(TObject& owner, TComponent* value) = nullptr;
};

// A method that a stream binds to events by name. `code` points at a TEvent<...>::Code of the
// signature's event type.
struct THandlerInfo {
  std::string_view name = {};
  const TEventSignature* signature = nullptr;
  const void* code = nullptr;
};

struct TClassInfo {
  std::string_view name = {};
  const TClassInfo* parent = nullptr;
  // Creates an instance with an owner, for the reader; null for classes it cannot create.
  TComponent* (*create)(TComponent* owner) = nullptr;
  std::span<const TPropInfo> properties = {};
  std::span<const TFieldInfo> fields = {};
  std::span<const THandlerInfo> handlers = {};
  std::span<const TPropInfo> storedProperties = {};
  // Property names that descriptions of older versions store for objects of this class and
  // that the reader passes over.
  std::span<const std::string_view> skippedProperties = {};
  // Whether widget sets show the controls of this class with a handle of their own (a button, a
  // field), which they register for it; controls of a class without one are shown by the
  // handle of its nearest ancestor that has one (a program's own kind of button), or not at all.
  bool ownHandle = false;

  bool InheritsFrom(const TClassInfo& ancestor) const;
  const TPropInfo* FindProperty(std::string_view name) const;
  const TFieldInfo* FindField(std::string_view name) const;
  const THandlerInfo* FindHandler(std::string_view name) const;
  // The creatable class of a declared component field whose class is named `className`.
  const TClassInfo* FindFieldClass(std::string_view className) const;
  // Whether the class or an ancestor passes over stored properties named `name`.
  bool SkipsProperty(std::string_view name) const;
  // The class or nearest ancestor whose controls have a handle of their own; null when none has.
  const TClassInfo* HandleClass() const;
};

// ---------------------------------------------------------------------------------------------
// Builders for the tables. The kind of a property follows from its setter's argument type.

namespace typeinfo_detail {
template <class>
struct MemberTraits;
template <class C, class A>
struct MemberTraits<void (C::*)(A)> {
  using Class = C;
  using Arg = std::remove_cvref_t<A>;
};
template <class C, class R>
struct MemberTraits<R* (C::*)()> {
  using Class = C;
  using Result = R;
};
template <class C, class F>
struct MemberTraits<F C::*> {
  using Class = C;
  using Field = F;
};
template <class>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {
  using Element = E;
};
template <class>
struct IsEvent : std::false_type {};
template <class... Args>
struct IsEvent<TEvent<Args...>> : std::true_type {};
}  // namespace typeinfo_detail

// A property set through `Setter` and read through `Getter`, whose value the setter takes.
template <auto Setter, auto Getter>
constexpr TPropInfo Property(std::string_view name) {
  using Traits = typeinfo_detail::MemberTraits<decltype(Setter)>;
  using C = typename Traits::Class;
  using A = typename Traits::Arg;
  TPropInfo p{.name = name};
  p.copy = [](const TObject& from, TObject& to) {
    (static_cast<C&>(to).*Setter)((static_cast<const C&>(from).*Getter)());
  };
  if constexpr (std::is_same_v<A, bool>) {
    p.kind = TPropKind::Boolean;
    p.setOrdinal = [](TObject& o, int64_t v) { (static_cast<C&>(o).*Setter)(v != 0); };
  } else if constexpr (std::is_same_v<A, int32_t>) {
    p.kind = TPropKind::Integer;
    p.setOrdinal = [](TObject& o, int64_t v) { (static_cast<C&>(o).*Setter)(int32_t(v)); };
  } else if constexpr (std::is_same_v<A, int64_t>) {
    p.kind = TPropKind::Int64;
    p.setOrdinal = [](TObject& o, int64_t v) { (static_cast<C&>(o).*Setter)(v); };
  } else if constexpr (std::is_same_v<A, double>) {
    p.kind = TPropKind::Float;
    p.setFloat = [](TObject& o, double v) { (static_cast<C&>(o).*Setter)(v); };
  } else if constexpr (std::is_same_v<A, std::string_view>) {
    p.kind = TPropKind::Text;
    p.setText = [](TObject& o, std::string_view v) { (static_cast<C&>(o).*Setter)(v); };
  } else if constexpr (std::is_enum_v<A>) {
    p.kind = TPropKind::Enumeration;
    p.enumInfo = &TypeInfoOf(A{});
    p.setOrdinal = [](TObject& o, int64_t v) { (static_cast<C&>(o).*Setter)(A(v)); };
  } else if constexpr (typeinfo_detail::IsSet<A>::value) {
    p.kind = TPropKind::Set;
    p.enumInfo = &TypeInfoOf(typename typeinfo_detail::IsSet<A>::Element{});
    p.setOrdinal = [](TObject& o, int64_t v) {
      (static_cast<C&>(o).*Setter)(A::FromBits(uint32_t(v)));
    };
  } else if constexpr (std::is_same_v<A, std::span<const std::string>>) {
    p.kind = TPropKind::Strings;
    p.setStrings = [](TObject& o, std::span<const std::string> v) {
      (static_cast<C&>(o).*Setter)(v);
    };
  } else if constexpr (std::is_same_v<A, std::span<const uint8_t>>) {
    p.kind = TPropKind::Binary;
    p.setBinary = [](TObject& o, std::span<const uint8_t> v) { (static_cast<C&>(o).*Setter)(v); };
  } else if constexpr (typeinfo_detail::IsEvent<A>::value) {
    p.kind = TPropKind::Event;
    p.signature = &SignatureOf(A{});
    // The reader passes only code of a handler whose signature is this event's.
    p.setEvent = [](TObject& o, TObject* data, const void* code) {
      (static_cast<C&>(o).*Setter)(code ? A{data, *static_cast<const typename A::Code*>(code)}
                                        : A{});
    };
  } else {
    static_assert(std::is_pointer_v<A>, "unsupported property type");
    using Target = std::remove_pointer_t<A>;
    p.kind = TPropKind::Object;
    p.objectClass = &Target::classInfo;
    // The reader checks the class of the object before it calls the setter.
    p.setObject = [](TObject& o, TObject* v) {
      (static_cast<C&>(o).*Setter)(static_cast<Target*>(v));
    };
  }
  return p;
}

// An object property read through its getter: a collection that the stream fills in, or a
// sub-object whose own properties a property path reaches.
template <auto Getter>
constexpr TPropInfo Subobject(std::string_view name) {
  using Traits = typeinfo_detail::MemberTraits<decltype(Getter)>;
  using C = typename Traits::Class;
  using R = typename Traits::Result;
  return TPropInfo{
      .name = name,
      .kind = TPropKind::Object,
      .objectClass = &R::classInfo,
      .getObject = [](TObject& o) -> TPersistent* { return (static_cast<C&>(o).*Getter)(); },
  };
}

// A property that a stream may not set.
constexpr TPropInfo ReadOnlyProperty(std::string_view name, TPropKind kind) {
  return TPropInfo{.name = name, .kind = kind};
}

namespace typeinfo_detail {
// The component class of a field: a plain pointer, or a checked field that names its class.
template <class F>
struct FieldComponent {
  using Type = typename F::Component;
};
template <class T>
struct FieldComponent<T*> {
  using Type = T;
};
}  // namespace typeinfo_detail

template <auto Member>
constexpr TFieldInfo Field(std::string_view name) {
  using Traits = typeinfo_detail::MemberTraits<decltype(Member)>;
  using C = typename Traits::Class;
  using F = typename typeinfo_detail::FieldComponent<typename Traits::Field>::Type;
  return TFieldInfo{
      .name = name,
      .fieldClass = &F::classInfo,
      .get = [](TObject& o) -> TComponent* { return static_cast<C&>(o).*Member; },
      // Callers assign only components whose class inherits from the field's class.
      .set = [](TObject& o, TComponent* v) { static_cast<C&>(o).*Member = static_cast<F*>(v); },
  };
}

namespace typeinfo_detail {
template <auto Method, class C, class... Args>
struct HandlerCode {
  static constexpr
      typename TEvent<Args...>::Code code = [](TObject& self, TObject* sender, Args... args) {
        (static_cast<C&>(self).*Method)(sender, args...);
      };
};
template <auto Method, class M>
struct HandlerOf;
template <auto Method, class C, class... Args>
struct HandlerOf<Method, void (C::*)(TObject*, Args...)> {
  using Event = TEvent<Args...>;
  using Code = HandlerCode<Method, C, Args...>;
};
}  // namespace typeinfo_detail

// A method `void M(TObject* Sender, ...)`: it handles the events whose type passes what it takes
// after Sender.
template <auto Method>
constexpr THandlerInfo Handler(std::string_view name) {
  using Of = typeinfo_detail::HandlerOf<Method, decltype(Method)>;
  return THandlerInfo{
      .name = name,
      .signature = &SignatureOf(typename Of::Event{}),
      .code = &Of::Code::code,
  };
}

// Declares, inside a class, its type information and its answer to ClassType().
#define PUBLISHED_CLASS                                      \
 public:                                                     \
  static const ::classlib::TClassInfo classInfo;             \
  const ::classlib::TClassInfo& ClassType() const override { \
    return classInfo;                                        \
  }                                                          \
                                                             \
 private:

template <class T>
T* ConstructComponent(TComponent* owner);

// Makes the `create` entry of a class's type information.
template <class T>
constexpr auto CreatorOf() -> TComponent* (*)(TComponent*) {
  if constexpr (std::is_abstract_v<T> || !std::is_constructible_v<T, TComponent*>) {
    return nullptr;
  } else {
    return [](TComponent* owner) -> TComponent* { return ConstructComponent<T>(owner); };
  }
}

}  // namespace classlib
