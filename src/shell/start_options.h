// The command line of Dorvane2: files to open as profiles and the options of one run.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace dorvane {

struct TStartOptions {
  QStringList files;
  QString port;            // --port DEVICE|sim: this run only
  QString configuration;   // --config FILE
  QString instanceName;    // --instance-name NAME: another single-instance name (tests)
  bool noSplashDelay = false;
};

struct TStartOptionsResult {
  std::optional<TStartOptions> options;
  QString error;  // when options is empty: the usage text with the reason
};

TStartOptionsResult ParseStartOptions(const QStringList& arguments);

}  // namespace dorvane
