#pragma once

#include <QString>

class Form1;

// Start-up with a lathe file: fills the boxes of `form` from the file at `path`; the boxes it does
// not name keep their design values. A file that cannot be read or holds a bad line leaves every
// box as designed and gets a message box naming the line. Call it before Form1::Form_Load.
void openLatheFile(Form1& form, const QString& path);
