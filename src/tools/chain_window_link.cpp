#include "tools/chain_window_link.h"

#include <QCoreApplication>
#include <QWidget>

#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane {

void LinkChainToWindow(QWidget& window, TProfileHost& host, TToolChain& chain) {
  host.hasWindow = true;
  host.dialogParent = &window;
  // A tool's events go through its chain, which can end the run there when the user stops it.
  host.processEvents = [&chain] { chain.YieldToEvents(); };
  host.notifyToolChanged = [&chain] { chain.ToolChanged(); };
  host.postToolChanged = [&window, &chain] {
    QMetaObject::invokeMethod(&window, [&chain] { chain.ToolChanged(); }, Qt::QueuedConnection);
  };
  chain.processEvents = [] { QCoreApplication::processEvents(); };
}

}  // namespace dorvane
