/*
 * Describes Dorvane2's command-line options to QCommandLineParser and copies the parsed values
 * into TStartOptions. On failure it returns the parser's error text followed by the help text.
 */
#include "shell/start_options.h"

#include <QCommandLineParser>

namespace dorvane {

TStartOptionsResult ParseStartOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Dorvane2: acquisition and processing of ground-penetrating radar profiles.");
  const QCommandLineOption port("port", "Use this serial port for this run (device path or \"sim\").", "DEVICE");
  const QCommandLineOption config("config", "Use another configuration file.", "FILE");
  const QCommandLineOption noDelay("no-splash-delay", "Close the splash window as soon as the program is ready.");
  const QCommandLineOption instance("instance-name", "Name of the single-instance server (tests).", "NAME");
  parser.addOptions({port, config, noDelay, instance});
  parser.addPositionalArgument("files", "Profile files to open.", "[FILE...]");
  // parse, unlike process, neither prints nor exits, so the caller decides how to show the error.
  // Unknown options fail here.
  if (!parser.parse(arguments)) return {std::nullopt, parser.errorText() + "\n" + parser.helpText()};
  TStartOptions options;
  options.files = parser.positionalArguments();
  // value returns an empty string for an option that was not given, so an empty field means the
  // option was absent.
  options.port = parser.value(port);
  options.configuration = parser.value(config);
  options.instanceName = parser.value(instance);
  options.noSplashDelay = parser.isSet(noDelay);
  return {options, {}};
}

}  // namespace dorvane
