// A window to look at the tools window at work: a profile drawn in grey levels beside the tools window,
// wired to its chain the way a profile window is. Usage: tools_preview PROFILE.zarn
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "profile/profile_container.h"
#include "tools/chain_window_link.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"
#include "tools/tools_form.h"
#include "ui/dialog_facade.h"

using namespace dorvane;

namespace {

// Opens the profile named on the command line, runs its tool list and shows the processed samples
// as a grey image in a main window, with the tools window beside it, linked to the chain as a
// profile window is. Radargram draws one image column per trace, up to 1200, and one row per
// sample. Each sample v gives the grey level 128 + v / 64, clamped to 0..255, so 3200 gives 178
// and −9000 gives 0; the level is repeated into red, green and blue. The image is at least 1×1 and
// starts mid-grey, so an empty profile still gives a valid picture. Every chain run redraws it
// through runFinished, and the chain is detached from the tools window after the event loop ends.
QImage Radargram(const T2Dview& profile) {
  const int samples = profile.Settings().LongTrace();
  const int traces = std::min(profile.NumTraces(), 1200);
  QImage image(std::max(traces, 1), std::max(samples, 1), QImage::Format_Grayscale8);
  image.fill(128);
  for (int t = 0; t < traces; ++t)
    for (int s = 0; s < samples; ++s) {
      const TSample v = profile.ExDat()[static_cast<std::size_t>(t) * samples + s];
      image.setPixel(t, s, qRgb(0, 0, 0) | static_cast<QRgb>(std::clamp<int>(128 + std::lround(v / 64), 0, 255)) * 0x010101);
    }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Real dialogs are installed here, unlike the scripted ones in the tests.
  TDialogs::Install(std::make_unique<TRealDialogs>());
  // Plugins are looked for in ../bin relative to the executable.
  const std::string programDir = QCoreApplication::applicationDirPath().toStdString() + "/../bin";
  T2Dview profile;
  // Without an argument the profile stays empty and only the grey placeholder is shown.
  if (argc > 1) profile.LoadFromFile(argv[1]);
  TListOfTools registry;
  registry.ScanPlugins(programDir, true);

  QMainWindow window;
  window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : "ZarnScan");
  auto* picture = new QLabel(&window);
  window.setCentralWidget(picture);
  window.move(10, 10);

  TProfileHost host(profile);
  TToolChain chain(profile, host, registry);
  TToolsForm tools(registry, programDir + "/plugins", &window);
  LinkChainToWindow(window, host, chain);
  host.language = [] { return 1033; };
  // Every finished run redraws the picture from the processed samples.
  chain.runFinished = [&] { picture->setPixmap(QPixmap::fromImage(Radargram(profile))); };
  // The tool list is the file beside the profile with the same base name.
  if (argc > 1) chain.LoadToolList(ToolListPath(argv[1]));
  tools.SetChain(&chain);
  // Running from the first tool draws the picture before the windows appear.
  chain.RunChain(0);
  // The window fits the image plus margins for the frame.
  window.resize(std::min(profile.NumTraces(), 1200) + 20, profile.Settings().LongTrace() + 40);
  window.show();
  // Places the tools window 20 px to the right of the main window.
  tools.move(window.geometry().right() + 20, 10);
  tools.resize(260, 420);
  tools.show();
  const int result = app.exec();
  // Detaches the chain while the chain and the tools window both still exist.
  tools.SetChain(nullptr);
  return result;
}
