/*
 * Picks a port maker by the text before the first colon and hands it the rest.
 */
#include "acquisition/link/port_registry.h"

namespace dorvane {

void TPortRegistry::Register(const std::string& prefix, TMaker maker) { makers_[prefix] = std::move(maker); }

std::unique_ptr<TLinkPort> TPortRegistry::Make(const std::string& name, const TLineSettings& line,
                                               TLinkPort::TClock clock) const {
  const std::size_t colon = name.find(':');
  // Without a colon, substr takes the whole name as prefix. So "sim" looks up "sim" with empty
  // options, "sim:wheel=0.05" looks up "sim" with "wheel=0.05", and an unregistered name goes
  // whole to the default.
  const std::string prefix = name.substr(0, colon);
  if (const auto kind = makers_.find(prefix); kind != makers_.end())
    return kind->second(colon == std::string::npos ? std::string() : name.substr(colon + 1), line, std::move(clock));
  if (!default_)
    throw TLinkError(TUserText(QT_TRANSLATE_NOOP("Core", "Port %1 is of no known kind"), {TUserText::Plain(name)}));
  return default_(name, line, std::move(clock));
}

std::vector<std::string> TPortRegistry::Prefixes() const {
  std::vector<std::string> prefixes;
  for (const auto& [prefix, maker] : makers_) prefixes.push_back(prefix);
  return prefixes;
}

}  // namespace dorvane
