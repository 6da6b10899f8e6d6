/*
 * Runs the open and save dialogs: Execute packs the properties into a request, has the widget set
 * show it, and stores the answer back in the same component. The two concrete classes differ only
 * in what Saves returns, which decides about multiple selection and the default extension.
 * Properties change only after a file was chosen, so a cancelled dialog leaves them as they were.
 */
#include "controls/FileDialogs.h"

#include "base/ClassRegistry.h"
#include "base/ProgramBusy.h"
#include "controls/WidgetSet.h"

namespace classlib {

namespace {
constexpr TPropInfo kPublished[] = {
    Property<&TFileDialog::SetTitle, &TFileDialog::Title>("Title"),
    Property<&TFileDialog::SetFilter, &TFileDialog::Filter>("Filter"),
    Property<&TFileDialog::SetFilterIndex, &TFileDialog::FilterIndex>("FilterIndex"),
    Property<&TFileDialog::SetFileName, &TFileDialog::FileName>("FileName"),
    Property<&TFileDialog::SetInitialDir, &TFileDialog::InitialDir>("InitialDir"),
    Property<&TFileDialog::SetDefaultExt, &TFileDialog::DefaultExt>("DefaultExt"),
    Property<&TFileDialog::SetOptions, &TFileDialog::Options>("Options"),
};

// The parts of `text` between the separators `separator`, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // There is always at least one part: an empty text gives one empty part, and "a||b" gives "a",
  // "" and "b".
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}
}  // namespace

constinit const TClassInfo TFileDialog::classInfo{
    .name = "TFileDialog", .parent = &TComponent::classInfo, .properties = kPublished};
constinit const TClassInfo TOpenDialog::classInfo{
    .name = "TOpenDialog", .parent = &TFileDialog::classInfo, .create = CreatorOf<TOpenDialog>()};
constinit const TClassInfo TSaveDialog::classInfo{
    .name = "TSaveDialog", .parent = &TFileDialog::classInfo, .create = CreatorOf<TSaveDialog>()};
namespace {
const TClassRegistration kOpenRegistration(TOpenDialog::classInfo);
const TClassRegistration kSaveRegistration(TSaveDialog::classInfo);
}  // namespace

std::vector<TFileFilter> ParseFileFilter(std::string_view filter) {
  std::vector<TFileFilter> filters;
  if (filter.empty()) return filters;
  const std::vector<std::string_view> parts = Split(filter, '|');
  // Takes the parts in pairs; the bound drops a last name that has no patterns after it.
  // "Text|*.txt;;*.text|All" gives one entry, Text, with two patterns, as the empty one is
  // skipped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    TFileFilter entry{std::string(parts[i]), {}};
    for (std::string_view pattern : Split(parts[i + 1], ';'))
      if (!pattern.empty()) entry.patterns.emplace_back(pattern);
    if (!entry.name.empty() && !entry.patterns.empty()) filters.push_back(std::move(entry));
  }
  return filters;
}

void TFileDialog::SetDefaultExt(std::string_view v) {
  // Stored with or without its dot.
  if (!v.empty() && v.front() == '.') v.remove_prefix(1);
  defaultExt_ = v;
}

bool TFileDialog::Execute() {
  TWidgetSet* ws = WidgetSet();
  if (!ws) return false;
  // FilterIndex counts from 1 and the request from 0, over the entries ParseFileFilter kept: in
  // "A||B|*.b" the entry B has FilterIndex 1.
  TFileDialogRequest request{.save = Saves(),
                             .title = title_,
                             .filters = ParseFileFilter(filter_),
                             .filterIndex = filterIndex_ - 1,
                             .fileName = fileName_,
                             .initialDir = initialDir_,
                             .options = options_};
  if (request.save) request.options.Exclude(ofAllowMultiSelect);
  TFileDialogAnswer answer;
  {
    // The inner scope ends this object as soon as the dialog returns, before the answer is
    // handled.
    const TProgramBusy asking;
    answer = ws->ShowFileDialog(request);
  }
  if (!answer.chosen || answer.files.empty()) return false;
  if (request.save && !defaultExt_.empty()) {
    // A name without an extension takes the default one.
    std::string& name = answer.files.front();
    const size_t slash = name.rfind('/');
    // Only the part after the last slash is searched, so a dot in a directory does not count: with
    // "txt", "/a.b/notes" becomes "/a.b/notes.txt", while "notes.md" stays.
    const std::string_view base =
        std::string_view(name).substr(slash == std::string::npos ? 0 : slash + 1);
    if (base.find('.') == std::string_view::npos) name.append(1, '.').append(defaultExt_);
  }
  fileName_ = answer.files.front();
  files_.Clear();
  for (const std::string& file : answer.files) files_.Add(file);
  // Without filters the answer's index refers to nothing, so the old FilterIndex stays.
  if (!request.filters.empty()) filterIndex_ = answer.filterIndex + 1;
  return true;
}

}  // namespace classlib
