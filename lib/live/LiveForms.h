#pragma once

// A program that follows its form texts. Linked into a program (classlib_add_forms links it), it
// makes every form of the program whose description was compiled from a form text (formc
// source) follow that text while the program runs, when the program is started with
// CLASSLIB_LIVE_FORMS=1 in its environment; otherwise it does nothing and watches nothing.
//
// Each save of a text of the form's class chain is checked with the program's own classes, as
// its build checks it, once nothing of the program runs (no handler, box or modal loop). A text
// without faults is read into the running form in place (ChangesInPlace.h): the components that
// stay keep what the program and its user did wherever the text left it alone, while the form
// object, its window and what the program keeps in it stay. A save with faults keeps the form as
// it is and shows them in the form's notice, below its controls; every fault is on standard
// error, at its line and column, in the program's name.

// What a link line names to have this linked from an archive (-Wl,-u,classlib_live_forms).
extern "C" const char classlib_live_forms;
