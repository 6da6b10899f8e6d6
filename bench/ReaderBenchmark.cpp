// Reading form descriptions into a form without a display: the stored "TFORM1", and generated
// descriptions of many buttons and edits with the stored properties. Items are children, so
// the time per child is the inverse of items_per_second; it must stay flat as the count grows.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "LargeDescriptions.h"
#include "StreamBuilder.h"
#include "forms/Unit1.h"
#include "streaming/Reader.h"

using namespace classlib;

using namespace stream;

namespace {

std::string Description(int children) {
  std::string body;
  for (int i = 0; i < children; ++i) {
    const std::string n = std::to_string(i + 1);
    if (i % 2 == 0)
      body += Object("TButton", "Button" + n,
                     Prop("Left", Int8(8)) + Prop("Height", Int8(25)) + Prop("Top", Int8(40)) +
                         Prop("Width", Int8(75)) + Prop("Caption", String("Button1")) +
                         Prop("OnClick", Ident("Button1Click")) + Prop("TabOrder", Int8(0)));
    else
      body += Object("TEdit", "Edit" + n,
                     Prop("Left", Int8(8)) + Prop("Height", Int8(23)) + Prop("Top", Int8(8)) +
                         Prop("Width", Int16(256)) + Prop("TabOrder", Int8(1)) +
                         Prop("Text", String("Edit1")));
  }
  return Stream(Object(
      "TForm1", "Form1",
      Prop("Left", Int16(292)) + Prop("Height", Int16(240)) + Prop("Caption", String("Form1")),
      body));
}

void ReadGenerated(benchmark::State& state) {
  const int children = int(state.range(0));
  const std::string bytes = Description(children);
  const std::span data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  for (auto _ : state) {
    auto form = std::make_unique<TForm1>(nullptr);
    ReadComponents(*form, data);
    benchmark::DoNotOptimize(form->ComponentCount());
  }
  state.SetItemsProcessed(state.iterations() * children);
  state.SetBytesProcessed(state.iterations() * int64_t(bytes.size()));
}
BENCHMARK(ReadGenerated)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Every shape of large description: the time per record (the inverse of items_per_second)
// stays flat from a thousand records to a million.
void ReadShape(benchmark::State& state, const large::Shape& shape) {
  const int n = int(state.range(0));
  const std::string bytes = shape.make(n);
  for (auto _ : state) benchmark::DoNotOptimize(large::ReadShape(shape, bytes));
  state.SetItemsProcessed(state.iterations() * n);
  state.SetBytesProcessed(state.iterations() * int64_t(bytes.size()));
}
const bool kShapesRegistered = [] {
  for (const large::Shape& shape : large::kShapes)
    benchmark::RegisterBenchmark((std::string("ReadShape/") + shape.name).c_str(), ReadShape, shape)
        ->RangeMultiplier(10)
        ->Range(1000, 1000000)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

void ConstructStoredForm(benchmark::State& state) {
  RequireDerivedFormResource = true;
  for (auto _ : state) {
    std::unique_ptr<TForm1> form(ConstructComponent<TForm1>(nullptr));
    benchmark::DoNotOptimize(form->Edit1);
  }
  state.SetItemsProcessed(state.iterations() * 2);
  state.SetBytesProcessed(state.iterations() * 281);
}
BENCHMARK(ConstructStoredForm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
