// TPortRegistry: which kind of port a port name opens. A program registers its kinds when it starts;
// a kind is chosen by a prefix that may carry options after a colon ("sim", "sim:wheel=0.05"), and any
// other name goes to the default kind (the serial devices).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/link/link_port.h"
#include "acquisition/link/port_config.h"

namespace dorvane {

class TPortRegistry {
 public:
  // Makes a closed port. `text` is the options after the prefix (empty without a colon), or the whole
  // name for the default kind. Bad options throw std::invalid_argument.
  using TMaker = std::function<std::unique_ptr<TLinkPort>(const std::string& text, const TLineSettings& line,
                                                          TLinkPort::TClock clock)>;

  // A second registration of the same prefix replaces the first.
  void Register(const std::string& prefix, TMaker maker);
  void SetDefault(TMaker maker) { default_ = std::move(maker); }
  // Throws TLinkError when no kind takes the name.
  std::unique_ptr<TLinkPort> Make(const std::string& name, const TLineSettings& line, TLinkPort::TClock clock) const;
  // The registered prefixes in order, for the list of ports to choose from.
  std::vector<std::string> Prefixes() const;

 private:
  std::map<std::string, TMaker> makers_;
  TMaker default_;
};

}  // namespace dorvane
