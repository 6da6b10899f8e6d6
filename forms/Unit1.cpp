/*
 * Puts a greeting into an edit field when a button is clicked. The two tables pair names with
 * members of the class, classInfo carries them, and a static object registers the class before any
 * form is built from its description.
 */
#include "forms/Unit1.h"

#include "base/ClassRegistry.h"

using namespace classlib;

namespace {
constexpr TFieldInfo kFields[] = {
    Field<&TForm1::Button1>("Button1"),
    Field<&TForm1::Edit1>("Edit1"),
};
constexpr THandlerInfo kHandlers[] = {
    Handler<&TForm1::Button1Click>("Button1Click"),
};
}  // namespace

constinit const TClassInfo TForm1::classInfo{.name = "TForm1",
                                             .parent = &TForm::classInfo,
                                             .create = CreatorOf<TForm1>(),
                                             .fields = kFields,
                                             .handlers = kHandlers};

namespace {
const TFormClassRegistration kFormRegistration(TForm1::classInfo);
}  // namespace

TForm1* Form1 = nullptr;

void TForm1::Button1Click(TObject*) {
  Edit1->SetText(Greeting);
}
