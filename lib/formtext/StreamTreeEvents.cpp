/*
 * Turns events into a tree and a tree back into events. The builder keeps stacks of pointers into
 * the tree under construction: open records, open property lists, and open sets, lists and
 * collections. Each event changes what is on top, so begin and end events must pair up. SendTree
 * walks a finished tree recursively and emits the events in the order a stream stores them.
 */
#include "formtext/StreamTreeEvents.h"

namespace formtext {

// Every pointer on the builder's stacks stays valid while it is there: what it points into
// grows only at its innermost open level, and each level is closed before its parent grows.

void TStreamTreeBuilder::BeginObject(const TRecordHeader& head) {
  // With no record open this is the root; otherwise it becomes a new last child of the innermost
  // open record.
  TStreamObject& object = objects_.empty() ? root_ : objects_.back()->children.emplace_back();
  object.flags = head.flags;
  object.position = head.position;
  object.className = head.className;
  object.name = head.name;
  objects_.push_back(&object);
  // The record's property list goes on the stack that items use too, so Property need not know
  // which of the two it is filling.
  entries_.push_back(&object.properties);
}

void TStreamTreeBuilder::EndObject() {
  objects_.pop_back();
  entries_.pop_back();
}

void TStreamTreeBuilder::Property(std::string_view name) {
  // The entry is added with an empty value, which NextValue hands out when the value's event
  // comes.
  entries_.back()->push_back({std::string(name), {}});
  propertyNamed_ = true;
}

TStreamValue& TStreamTreeBuilder::NextValue() {
  // The flag decides, not the stacks: a property of an item inside a list has both an open list
  // and an open property list, and its value belongs to the property. The flag is cleared at once
  // so that the elements of a list given as that value go into the list.
  if (propertyNamed_) {
    propertyNamed_ = false;
    return entries_.back()->back().value;
  }
  return values_.back()->values.emplace_back();
}

void TStreamTreeBuilder::Scalar(const TStreamValue& value) {
  // Copied, since a source may reuse one value object for all its scalars.
  NextValue() = value;
}

void TStreamTreeBuilder::BeginSet() {
  TStreamValue& set = NextValue();
  set.tag = vaSet;
  // A set is pushed like a list, so that SetMember finds it on top; its names must not go through
  // NextValue.
  values_.push_back(&set);
}

void TStreamTreeBuilder::SetMember(std::string_view name) {
  values_.back()->names.emplace_back(name);
}

void TStreamTreeBuilder::EndSet() {
  values_.pop_back();
}

void TStreamTreeBuilder::BeginList() {
  TStreamValue& list = NextValue();
  list.tag = vaList;
  values_.push_back(&list);
}

void TStreamTreeBuilder::EndList() {
  values_.pop_back();
}

void TStreamTreeBuilder::BeginCollection() {
  TStreamValue& collection = NextValue();
  collection.tag = vaCollection;
  values_.push_back(&collection);
}

void TStreamTreeBuilder::BeginItem(const std::optional<TStoredInteger>& order) {
  TStreamItem& item = values_.back()->items.emplace_back();
  item.order = order;
  // Until EndItem, properties go to this item rather than to the enclosing object.
  entries_.push_back(&item.properties);
}

void TStreamTreeBuilder::EndItem() {
  entries_.pop_back();
}

void TStreamTreeBuilder::EndCollection() {
  values_.pop_back();
}

namespace {

// Declared ahead because values and property lists contain each other through collections.
void SendProperties(const std::vector<TStreamProperty>& properties, TStreamSink& sink);

void SendValue(const TStreamValue& value, TStreamSink& sink) {
  if (value.tag == vaList) {
    sink.BeginList();
    for (const TStreamValue& element : value.values) SendValue(element, sink);
    sink.EndList();
  } else if (value.tag == vaCollection) {
    sink.BeginCollection();
    for (const TStreamItem& item : value.items) {
      sink.BeginItem(item.order);
      SendProperties(item.properties, sink);
      sink.EndItem();
    }
    sink.EndCollection();
  } else if (value.tag == vaSet) {
    sink.BeginSet();
    for (const std::string& name : value.names) sink.SetMember(name);
    sink.EndSet();
  } else {
    // Whatever is not a list, a collection or a set has its whole payload in the value itself, and
    // goes out as one event.
    sink.Scalar(value);
  }
}

void SendProperties(const std::vector<TStreamProperty>& properties, TStreamSink& sink) {
  for (const TStreamProperty& property : properties) {
    sink.Property(property.name);
    SendValue(property.value, sink);
  }
}

}  // namespace

void SendTree(const TStreamObject& object, TStreamSink& sink) {
  sink.BeginObject({object.flags, object.position, object.className, object.name});
  SendProperties(object.properties, sink);
  // Sent even when there are no properties, because it separates them from the children.
  sink.EndProperties();
  for (const TStreamObject& child : object.children) SendTree(child, sink);
  sink.EndObject();
}

}  // namespace formtext
