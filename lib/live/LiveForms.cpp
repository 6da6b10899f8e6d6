#include "live/LiveForms.h"

#include <glib.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "application/Application.h"
#include "embedded/CompiledResource.h"
#include "embedded/Resources.h"
#include "formcheck/DescriptionCheck.h"
#include "formcheck/Reporter.h"
#include "formtext/Conversion.h"
#include "formtext/TextParser.h"
#include "live/FaultBanner.h"
#include "live/TextWatch.h"
#include "streaming/DescriptionLoading.h"

extern "C" [[gnu::used]] const char classlib_live_forms = 1;

namespace classlib {

namespace {

std::span<const uint8_t> BytesOf(const std::string& description) {
  return {reinterpret_cast<const uint8_t*>(description.data()), description.size()};
}

// One form that follows its text.
class TLiveForm {
 public:
  TLiveForm(TCustomForm& form, const std::string& path, TReporter& report)
      : form_(form),
        className_(form.ClassName()),
        report_(report),
        watch_(path, report, [this] { Reload(); }) {
    if (const auto stored = FindDescription(className_))
      lastGood_.assign(reinterpret_cast<const char*>(stored->data()), stored->size());
  }

 private:
  void Reload() {
    const std::string& path = watch_.Path();
    const auto text = report_.Read(path);
    if (!text) return;
    if (const auto faults =
            CheckFormText(*text, className_, kFaultLimit, formtext::TextFolder(path));
        !faults.empty()) {
      report_.Faults(path, *text, faults);
      ShowFaultBanner(form_, FaultLines(watch_.Name(), *text, faults));
      return;
    }
    std::string description = formtext::CompileText(*text, formtext::TextFolder(path));
    try {
      Read(description);
    } catch (const Exception& e) {
      // A text that checks but does not read into the running form: the last good one again.
      report_.Failure(path, e);
      Read(lastGood_);
      ShowFaultBanner(form_, std::string(watch_.Name())
                                 .append(": ")
                                 .append(e.ClassName())
                                 .append(": ")
                                 .append(e.Message()));
      return;
    }
    lastGood_ = std::move(description);
    report_.Say(std::string(className_).append(" read again from ").append(path));
  }

  void Read(const std::string& description) {
    const TDescriptionScope reading(className_, BytesOf(description));
    form_.ReadDescriptionsAgain();
  }

  TCustomForm& form_;
  std::string className_;
  TReporter& report_;
  std::string lastGood_;
  TTextWatch watch_;
};

// Makes each form the application creates follow its text, when the program is asked to.
class TLiveForms final : public TFormObserver {
 public:
  void FormCreated(TCustomForm& form) override {
    const char* asked = std::getenv("CLASSLIB_LIVE_FORMS");
    if (!asked || std::string_view(asked) != "1") return;
    const std::string_view origin = TCompiledResource::OriginOf(RT_RCDATA, form.ClassName());
    if (origin.empty()) return;
    if (!report_) report_ = std::make_unique<TReporter>(g_get_prgname() ? g_get_prgname() : "");
    forms_[&form] = std::make_unique<TLiveForm>(form, std::string(origin), *report_);
  }
  void FormRemoved(TCustomForm& form) override { forms_.erase(&form); }

 private:
  std::unique_ptr<TReporter> report_;
  std::map<TCustomForm*, std::unique_ptr<TLiveForm>> forms_;
};

TLiveForms liveForms;

}  // namespace

}  // namespace classlib
