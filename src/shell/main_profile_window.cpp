#include "shell/main_profile_window.h"

namespace dorvane {

TMainProfileWindow::TMainProfileWindow(QWidget* parent, TProfileWindowHost& host)
    : TView2DForm(parent, &host, &TProfileEnvironment::Current()) {
  connect(this, &TView2DForm::closingWithSamples, this, [&host](const QString& path) { host.AddToHistory(path); });
  connect(this, &TView2DForm::commandsChanged, this, [&host] { host.UpdateCommands(); });
}

}  // namespace dorvane
