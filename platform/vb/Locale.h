#pragma once
// The C library's locale in a process of the program.
//
// The program's own conversions never read the session's locale: numbers and
// dates follow the Italian settings of Variant on any desktop. The libraries
// below it (the XML parser writing a number as text, for one) print numbers
// with the C library's conventions, so a process keeps them to the C
// locale's ("." as the decimal point) whatever the session's locale.
// QApplication sets the whole locale from the session when it starts: call
// this right after creating the application object.

namespace vb {

// Sets the numeric category of the C library's locale to "C"; the others
// (character classes, messages) stay as the session set them.
void keepNumericLocaleC();

}  // namespace vb
