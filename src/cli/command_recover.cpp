/*
 * Rebuilds a profile from an acquisition journal: the journal is read and written to -o as a
 * profile, and the trace and marker counts are reported on out.
 */
#include "cli/command_recover.h"

#include "cli/cli_args.h"
#include "profile/acquisition_journal.h"

namespace dorvane {

int RunRecover(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  const TCliArgs args(argv, {}, {"--output"});
  if (args.Positionals().size() != 1) throw TUsageError("one JOURNAL is required");
  if (!args.Option("--output")) throw TUsageError("-o OUT.zarn is required");
  const std::string& path = args.Positionals().front();
  const std::string output = *args.Option("--output");
  const TJournalContent journal = ReadAcquisitionJournal(path);
  const int markers = WriteRecoveredProfile(journal, output);
  // The journal stays: it is the only copy until the operator has checked the profile.
  out << journal.TraceCount() << " traces and " << markers << " markers"
      << (journal.name.empty() ? "" : " of " + journal.name) << " recovered into " << output << "\n";
  // A torn last record only adds this warning, and the command still returns 0.
  if (journal.torn) err << "zarn recover: the journal ends in a record cut short; it was left out\n";
  return 0;
}

}  // namespace dorvane
