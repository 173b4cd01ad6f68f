// Shows a profile in a profile window inside an MDI area, for looking at the window (not installed).
// view_demo [PROFILE.zarn] [PALETTE.pal]; keys: H fit height, W fit width, P proportional, G depth grid,
// D hand tool, O open palette.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QKeyEvent>
#include <functional>
#include <map>

#include "profile/profile_environment.h"
#include "ui/dialog_facade.h"
#include "view/view2d_form.h"

namespace {

// Letter keys anywhere in the demo run its commands.
class TKeyCommands final : public QObject {
 public:
  explicit TKeyCommands(std::map<int, std::function<void()>> commands) : commands_(std::move(commands)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto found = commands_.find(static_cast<QKeyEvent*>(event)->key());
    if (found == commands_.end()) return false;
    found->second();
    return true;
  }

 private:
  std::map<int, std::function<void()>> commands_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  dorvane::TFacadeMessages messages;
  dorvane::TProfileEnvironment& environment = dorvane::TProfileEnvironment::Current();
  environment.programDir = DORVANE_BIN_DIR;
  environment.messages = &messages;
  QMainWindow main;
  main.setWindowTitle("view_demo");
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  main.resize(1400, 900);
  main.show();
  auto* form = new dorvane::TView2DForm;
  area->addSubWindow(form)->show();
  const QString path = argc > 1 ? QString(argv[1]) : QString(DORVANE_SAMPLE);
  form->OpenProfile(path);
  if (argc > 2) {
    form->LoadPalette(argv[2]);
    form->ApplyPalette();
  }
  std::map<int, std::function<void()>> commands = {
      {Qt::Key_H, [form] { form->FitWindow(true); }},
      {Qt::Key_W, [form] { form->FitWindow(false); }},
      {Qt::Key_P, [form] { form->SetProportional(!form->Proportional()); }},
      {Qt::Key_G, [form] { form->SetDepthGridVisible(!form->DepthGridVisible()); }},
      {Qt::Key_D,
       [form] {
         form->SetPointerTool(form->PointerTool() == dorvane::TPointerTool::Hand ? dorvane::TPointerTool::Arrow
                                                                                  : dorvane::TPointerTool::Hand);
       }},
      {Qt::Key_O, [form] { form->OpenPaletteCommand(); }},
  };
  TKeyCommands keys(std::move(commands));
  app.installEventFilter(&keys);
  return app.exec();
}
