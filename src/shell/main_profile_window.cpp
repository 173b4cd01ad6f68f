/*
 * Wires TMainProfileWindow to its host. The view's closing-with-samples signal feeds the host's
 * recent-file list, and its commands-changed signal runs the host's command update. Export and
 * print pass the window to free command functions.
 */
#include "shell/main_profile_window.h"

#include "view/profile_output.h"

namespace dorvane {

TMainProfileWindow::TMainProfileWindow(QWidget* parent, TProfileWindowHost& host)
    : TView2DForm(parent, &host, &TProfileEnvironment::Current()), host_(host) {
  // The connections use this window as their context, so they end with it. The host must still
  // outlive the window.
  connect(this, &TView2DForm::closingWithSamples, this, [&host](const QString& path) { host.AddToHistory(path); });
  connect(this, &TView2DForm::commandsChanged, this, [&host] { host.UpdateCommands(); });
}

void TMainProfileWindow::ExportPicture(TPictureFormat format) { ExportPictureCommand(*this, format); }

void TMainProfileWindow::ExportDat() { ExportDatCommand(*this, host_); }

bool TMainProfileWindow::Print(QPrinter& printer) { return PrintCommand(*this, printer); }

}  // namespace dorvane
