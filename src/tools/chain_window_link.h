// Wires a profile window to its chain and host services the Qt way: the blocking notification runs the
// chain's handler at once, the queued one after the caller has returned, and pending events are Qt's (a
// tool's go through the chain, which can stop the run there).
#pragma once

class QWidget;

namespace dorvane {

class TProfileHost;
class TToolChain;

// The window must outlive neither the host nor the chain; queued notifications die with the window.
void LinkChainToWindow(QWidget& window, TProfileHost& host, TToolChain& chain);

}  // namespace dorvane
