// File > Export and printing of a profile window: the file dialogs, the picture of the whole chart, the
// text table of the processed samples and the printed page. Failures are shown to the user.
#pragma once
#include <memory>

#include "view/chart_picture.h"
#include "ui/picture_export.h"

class QPrinter;

namespace dorvane {

class TRadargram;
class TView2DForm;
class TViewHost;

// The radargram a picture export shows: the whole profile at 100 %, stretched as the window is in
// proportional mode except in a metafile (one unit per trace).
TRadargram ExportRadargram(const TRadargram& shown, TPictureFormat format);

// Asks for the file (named after the profile) and writes the chart of the whole profile.
void ExportPictureCommand(TView2DForm& window, TPictureFormat format);
// Asks for the file and writes every processed sample as text, with the locale's decimal separator, showing
// progress per trace.
void ExportDatCommand(TView2DForm& window, TViewHost& host);
// Prints the page of the window's profile (the whole radargram at the window's zoom); false when it failed.
bool PrintCommand(TView2DForm& window, QPrinter& printer);

}  // namespace dorvane
