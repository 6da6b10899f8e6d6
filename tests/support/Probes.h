#pragma once

// Test classes with a property of every kind, a root with fields and handlers, and counters
// that show the order of notifications and destruction.

#include <string>
#include <vector>

#include "base/Collection.h"
#include "base/Component.h"
#include "base/Strings.h"
#include "controls/CustomForm.h"

using namespace classlib;

enum TProbeMode { pmOff, pmSlow, pmFast };
PUBLISHED_ENUM(TProbeMode, "pmOff", "pmSlow", "pmFast")
enum TProbeOption { poRed, poGreen, poBlue };
PUBLISHED_ENUM(TProbeOption, "poRed", "poGreen", "poBlue")

// What happened, in order: "loaded:Name", "destroyed:Name".
std::vector<std::string>& ProbeLog();

class TProbeItem : public TCollectionItem {
  PUBLISHED_CLASS
 public:
  using TCollectionItem::TCollectionItem;
  int32_t value = 0;
  std::string title;
  void SetValue(int32_t v) { value = v; }
  int32_t Value() const { return value; }
  void SetTitle(std::string_view v) { title = v; }
  const std::string& Title() const { return title; }
};

class TProbeSub : public TPersistent {
  PUBLISHED_CLASS
 public:
  int32_t depth = 0;
  void SetDepth(int32_t v) { depth = v; }
  int32_t Depth() const { return depth; }
};

class TProbe : public TComponent {
  PUBLISHED_CLASS
 public:
  explicit TProbe(TComponent* owner);
  ~TProbe() override;
  void Loaded() override;

  int32_t number = 0;
  int64_t big = 0;
  double ratio = 0;
  std::string label;
  TProbeMode mode = pmOff;
  bool flag = false;
  TSet<TProbeOption> options;
  TNotifyEvent onPing;
  TComponent* peer = nullptr;
  TCollection items;
  TProbeSub sub;
  TStrings lines;
  int32_t order = -1;

  void SetNumber(int32_t v) { number = v; }
  int32_t Number() const { return number; }
  void SetBig(int64_t v) { big = v; }
  int64_t Big() const { return big; }
  void SetRatio(double v) { ratio = v; }
  double Ratio() const { return ratio; }
  void SetLabel(std::string_view v) { label = v; }
  const std::string& Label() const { return label; }
  void SetMode(TProbeMode v) { mode = v; }
  TProbeMode Mode() const { return mode; }
  void SetFlag(bool v) { flag = v; }
  bool Flag() const { return flag; }
  void SetOptions(TSet<TProbeOption> v) { options = v; }
  TSet<TProbeOption> Options() const { return options; }
  void SetOnPing(TNotifyEvent v) { onPing = v; }
  TNotifyEvent OnPing() const { return onPing; }
  void SetPeer(TComponent* v) { peer = v; }
  TComponent* Peer() const { return peer; }
  TCollection* Items() { return &items; }
  TProbeSub* Sub() { return &sub; }
  TStrings* Lines() { return &lines; }
  void SetFails(int32_t);
  int32_t Fails() const { return 0; }
  void SetChildOrder(int position) override { order = position; }

  static int alive;
};

// A root with a declared field and handlers.
class TProbeRoot : public TComponent {
  PUBLISHED_CLASS
 public:
  using TComponent::TComponent;
  void Loaded() override;
  TProbe* Probe1 = nullptr;
  int pings = 0;
  TObject* lastSender = nullptr;
  void Ping(TObject* sender) {
    ++pings;
    lastSender = sender;
  }
  void Pong(TObject*) { pings += 100; }
  // Handlers published as "Null", "False" and "True", names that have value tags of their own.
  std::string lastHandler;
  void NamedNull(TObject*) { lastHandler = "Null"; }
  void NamedFalse(TObject*) { lastHandler = "False"; }
  void NamedTrue(TObject*) { lastHandler = "True"; }
};

// A form class of its own, for form construction.
class TProbeForm : public TForm {
  PUBLISHED_CLASS
 public:
  using TForm::TForm;
  TProbe* Probe1 = nullptr;
};
