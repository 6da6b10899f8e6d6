/*
 * Describes the probe classes to the streaming code and implements the members that leave a trace.
 * Constant tables pair published names with accessors, fields and handlers, and each class info
 * joins its tables to a parent class. The Loaded methods and TProbe's destructor append to one
 * shared log, from which a test reads the order of events.
 */
#include "Probes.h"

#include "base/ClassRegistry.h"
#include "base/Exceptions.h"

using namespace classlib;

std::vector<std::string>& ProbeLog() {
  // Built on the first call and shared by the whole process, so entries stay until a caller clears
  // them.
  static std::vector<std::string> log;
  return log;
}

namespace {
constexpr TPropInfo kItemProps[] = {Property<&TProbeItem::SetValue, &TProbeItem::Value>("Value"),
                                    Property<&TProbeItem::SetTitle, &TProbeItem::Title>("Title")};
constexpr TPropInfo kSubProps[] = {Property<&TProbeSub::SetDepth, &TProbeSub::Depth>("Depth")};
// Items, Sub and Lines are published through getters of member objects and have no setter. Count
// is a name and a kind without an accessor.
constexpr TPropInfo kProbeProps[] = {
    Property<&TProbe::SetNumber, &TProbe::Number>("Number"),
    Property<&TProbe::SetBig, &TProbe::Big>("Big"),
    Property<&TProbe::SetRatio, &TProbe::Ratio>("Ratio"),
    Property<&TProbe::SetLabel, &TProbe::Label>("Label"),
    Property<&TProbe::SetMode, &TProbe::Mode>("Mode"),
    Property<&TProbe::SetFlag, &TProbe::Flag>("Flag"),
    Property<&TProbe::SetOptions, &TProbe::Options>("Options"),
    Property<&TProbe::SetOnPing, &TProbe::OnPing>("OnPing"),
    Property<&TProbe::SetPeer, &TProbe::Peer>("Peer"),
    Subobject<&TProbe::Items>("Items"),
    Subobject<&TProbe::Sub>("Sub"),
    Subobject<&TProbe::Lines>("Lines"),
    Property<&TProbe::SetFails, &TProbe::Fails>("Fails"),
    ReadOnlyProperty("Count", TPropKind::Integer),
};
constexpr TFieldInfo kRootFields[] = {Field<&TProbeRoot::Probe1>("Probe1")};
constexpr THandlerInfo kRootHandlers[] = {
    Handler<&TProbeRoot::Ping>("Ping"), Handler<&TProbeRoot::Pong>("Pong"),
    Handler<&TProbeRoot::NamedNull>("Null"), Handler<&TProbeRoot::NamedFalse>("False"),
    Handler<&TProbeRoot::NamedTrue>("True")};
constexpr TFieldInfo kFormFields[] = {Field<&TProbeForm::Probe1>("Probe1")};

}  // namespace

// Items have no create function here, because TProbe's constructor gives its collection the
// function that makes them.
constinit const TClassInfo TProbeItem::classInfo{
    .name = "TProbeItem", .parent = &TCollectionItem::classInfo, .properties = kItemProps};
constinit const TClassInfo TProbeSub::classInfo{
    .name = "TProbeSub", .parent = &TPersistent::classInfo, .properties = kSubProps};
constinit const TClassInfo TProbe::classInfo{.name = "TProbe",
                                             .parent = &TComponent::classInfo,
                                             .create = CreatorOf<TProbe>(),
                                             .properties = kProbeProps};
namespace {
// TProbe alone is registered, so that nested records can name it. Its class info is constinit and
// therefore ready before this object is constructed.
const TClassRegistration kProbeRegistration(TProbe::classInfo);
}  // namespace
constinit const TClassInfo TProbeRoot::classInfo{.name = "TProbeRoot",
                                                 .parent = &TComponent::classInfo,
                                                 .create = CreatorOf<TProbeRoot>(),
                                                 .fields = kRootFields,
                                                 .handlers = kRootHandlers};
constinit const TClassInfo TProbeForm::classInfo{.name = "TProbeForm",
                                                 .parent = &TForm::classInfo,
                                                 .create = CreatorOf<TProbeForm>(),
                                                 .fields = kFormFields};

int TProbe::alive = 0;

TProbe::TProbe(TComponent* owner)
    : TComponent(owner), items([](TCollection& c) -> std::unique_ptr<TCollectionItem> {
        return std::make_unique<TProbeItem>(c);
      }) {
  ++alive;
}

TProbe::~TProbe() {
  --alive;
  // Name() can still be called here, because the TComponent part is destroyed after this body.
  ProbeLog().push_back("destroyed:" + Name());
}

void TProbe::Loaded() {
  TComponent::Loaded();
  ProbeLog().push_back("loaded:" + Name());
}

void TProbe::SetFails(int32_t) {
  // Refuses every value, 0 included, which gives tests a setter that fails in the middle of
  // reading.
  throw Exception("setter refused");
}

void TProbeRoot::Loaded() {
  TComponent::Loaded();
  ProbeLog().push_back("loaded:" + Name());
}
