#include "live/LiveForms.h"

#include <glib.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "application/Application.h"
#include "base/GuardedSource.h"
#include "base/InputFile.h"
#include "base/ProgramBusy.h"
#include "embedded/CompiledResource.h"
#include "embedded/Resources.h"
#include "formcheck/DescriptionCheck.h"
#include "formcheck/Reporter.h"
#include "formtext/Conversion.h"
#include "formtext/TextParser.h"
#include "live/ChangesInPlace.h"
#include "live/FaultNotice.h"
#include "live/TextWatch.h"
#include "streaming/DescriptionLoading.h"

extern "C" [[gnu::used]] const char classlib_live_forms = 1;

namespace classlib {

namespace {

std::span<const uint8_t> BytesOf(const std::string& description) {
  return {reinterpret_cast<const uint8_t*>(description.data()), description.size()};
}

// One form that follows the texts of its class chain: its own class's and its ancestors'.
class TLiveForm {
 public:
  TLiveForm(TCustomForm& form, TReporter& report) : form_(form), report_(report) {
    std::vector<const TClassInfo*> chain;
    for (const TClassInfo* c = &form.ClassType(); c && c != &TForm::classInfo; c = c->parent)
      chain.push_back(c);
    for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
      const auto stored = FindDescription((*c)->name);
      if (!stored) continue;
      TLink& link = links_.emplace_back();
      link.className = (*c)->name;
      link.last.assign(reinterpret_cast<const char*>(stored->data()), stored->size());
      const std::string_view origin = TCompiledResource::OriginOf(RT_RCDATA, (*c)->name);
      if (origin.empty()) continue;
      const size_t at = links_.size() - 1;
      if (auto text = ReadInputFile(std::string(origin)).bytes) link.lastText = std::move(*text);
      link.watch =
          std::make_unique<TTextWatch>(std::string(origin), report, [this, at] { Saved(at); });
    }
  }
  ~TLiveForm() {
    if (retry_) g_source_remove(retry_);
  }
  TLiveForm(const TLiveForm&) = delete;
  TLiveForm& operator=(const TLiveForm&) = delete;

  bool Follows() const {
    for (const TLink& link : links_)
      if (link.watch) return true;
    return false;
  }

  // The callbacks' sender for the exception handling: the application.
  TObject* Sender() const { return Application; }

 private:
  // A description of the form's chain: the one last read, and the text it follows, if any.
  struct TLink {
    std::string className;
    std::string last;
    // The text of the last good save (at first, the text as it is when the form is made).
    std::string lastText;
    std::unique_ptr<TTextWatch> watch;
  };

  void Saved(size_t at) {
    due_.insert(at);
    ReadWhenFree();
  }

  // A save is read only when nothing of the program runs around the callback that reads it (a
  // handler, a box or a modal loop it opened, on any form): the components that the save frees
  // or changes are the ones a running handler may be using. Until then it waits, and then the
  // text as it is by then is read.
  void ReadWhenFree() {
    if (TProgramBusy::Depth() > 1) {
      if (!retry_)
        retry_ = TGuardedSource<&TLiveForm::Retry, G_SOURCE_CONTINUE>::Timeout(*this, 10);
      return;
    }
    if (retry_) g_source_remove(retry_);
    retry_ = 0;
    const std::set<size_t> due = std::move(due_);
    due_.clear();
    for (const size_t at : due) Reload(links_[at]);
  }
  void Retry() {
    if (TProgramBusy::Depth() > 1) return;
    // The source goes with the reading, which removes it.
    ReadWhenFree();
  }

  void Reload(TLink& link) {
    const std::string& path = link.watch->Path();
    const auto text = report_.Read(path);
    if (!text) return;
    if (const auto faults = CheckFormText(*text, link.className, kFaultLimit,
                                          formtext::TextFolder(path), link.lastText);
        !faults.empty()) {
      report_.Faults(path, *text, faults);
      ShowFaults(form_, FaultLines(link.watch->Name(), *text, faults));
      return;
    }
    std::string description = formtext::CompileText(*text, formtext::TextFolder(path));
    std::vector<std::span<const uint8_t>> last, next;
    for (const TLink& l : links_) {
      last.push_back(BytesOf(l.last));
      next.push_back(&l == &link ? BytesOf(description) : BytesOf(l.last));
    }
    std::string madeAgain;
    try {
      madeAgain = ReadChangesInPlace(form_, last, next);
      if (!madeAgain.empty()) ReadAgain(next);
    } catch (const Exception& e) {
      // A text that checks but does not read into the running form: the last good one again.
      report_.Failure(path, e);
      ReadAgain(last);
      ShowFaults(form_, std::string(link.watch->Name())
                            .append(": ")
                            .append(e.ClassName())
                            .append(": ")
                            .append(e.Message()));
      return;
    }
    link.last = std::move(description);
    link.lastText = *text;
    form_.SetNotice({});
    std::string said = link.className + " read again from " + path;
    if (!madeAgain.empty()) said.append(", its components made again: ").append(madeAgain);
    report_.Say(said);
  }

  // Makes the form's components again from `chain`, as at its construction.
  void ReadAgain(TDescriptionChain chain) {
    std::deque<TDescriptionScope> scopes;
    struct TInnermostFirst {
      std::deque<TDescriptionScope>& scopes;
      ~TInnermostFirst() {
        while (!scopes.empty()) scopes.pop_back();
      }
    } leaving{scopes};
    for (size_t i = 0; i < links_.size(); ++i) scopes.emplace_back(links_[i].className, chain[i]);
    form_.ReadDescriptionsAgain();
  }

  TCustomForm& form_;
  TReporter& report_;
  std::vector<TLink> links_;
  std::set<size_t> due_;
  guint retry_ = 0;
};

// Makes each form the application creates follow its texts, when the program is asked to.
class TLiveForms final : public TFormObserver {
 public:
  void FormCreated(TCustomForm& form) override {
    const char* asked = std::getenv("CLASSLIB_LIVE_FORMS");
    if (!asked || std::string_view(asked) != "1") return;
    if (!report_) report_ = std::make_unique<TReporter>(g_get_prgname() ? g_get_prgname() : "");
    auto live = std::make_unique<TLiveForm>(form, *report_);
    if (live->Follows()) forms_[&form] = std::move(live);
  }
  void FormRemoved(TCustomForm& form) override { forms_.erase(&form); }

 private:
  // Declared before the map, so that it outlives the live forms that refer to it.
  std::unique_ptr<TReporter> report_;
  std::map<TCustomForm*, std::unique_ptr<TLiveForm>> forms_;
};

TLiveForms liveForms;

}  // namespace

}  // namespace classlib
