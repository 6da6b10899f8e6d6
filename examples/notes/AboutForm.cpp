/*
 * Defines the shared pointer to the About window, initially null.
 */
#include "AboutForm.h"

FORM_CLASS(TAboutForm)

TAboutForm* AboutForm = nullptr;
