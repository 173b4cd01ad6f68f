/*
 * Builds the command table that main searches by name and prints as its usage listing. Each entry
 * pairs a command word with its one-line usage text and the function that runs it.
 */
#include "cli/commands.h"

#include "cli/command_acquire.h"
#include "cli/command_convert.h"
#include "cli/command_info.h"
#include "cli/command_process.h"
#include "cli/command_recover.h"
#include "cli/command_render.h"
#include "cli/command_simulate.h"
#include "cli/command_slice.h"

namespace dorvane {

const std::vector<TZarnCommand>& ZarnCommands() {
  // A function-local static is built on the first call and shared by every later one, so the
  // returned reference stays valid until the program ends. The order here is the order of the
  // usage listing, and the simulate usage holds a newline so that its second form prints on a line
  // of its own.
  static const std::vector<TZarnCommand> commands = {
      {"info", "zarn info FILE [--json]", RunInfo},
      {"process", "zarn process IN.zarn [--tools LIST.tls] [--plugins DIR] [--dat OUT.dat] [-o OUT.zarn]", RunProcess},
      {"acquire", "zarn acquire --port DEVICE|sim [--baud N] [--settings FILE] [--mode step|run|wheel] --traces N [--timeout SECONDS] [--odometer MM] [--odometer-mult N] -o OUT.zarn", RunAcquire},
      {"recover", "zarn recover JOURNAL -o OUT.zarn", RunRecover},
      {"simulate", "zarn simulate [--pty | --port DEVICE] [--baud N] [--duration SECONDS] [--record FILE] [--seed N] [--speed M/S] [--wheel METRES] [--marker-every MS] [--request-interval MS] [--drop-ack N] [--delay-ack MS] [--corrupt-count N] [--garbage N] [--split N]\n"
                   "  zarn simulate --site DIR --lines N [--spacing M] [--length M] [--seed N]", RunSimulate},
      {"render", "zarn render IN.zarn -o OUT.{png,bmp,wmf,svg,pdf} [--chart] [--zoom PERCENT] [--palette FILE.pal] "
                 "[--brightness B] [--contrast C] [--proportional] [--no-tools] [--plugins DIR]", RunRender},
      {"print", "zarn print IN.zarn -o PAGE.pdf [--zoom PERCENT] [--palette FILE.pal] [--brightness B] "
                "[--contrast C] [--proportional] [--no-tools] [--plugins DIR]", RunPrint},
      {"slice", "zarn slice PROFILE.zarn... [--yshift MM] (--sample N | --ns T) -o SLICE.png [--palette FILE.pal] "
                "[--no-tools] [--plugins DIR] [--json]", RunSlice},
      {"convert", "zarn convert IN.{dzt,dt1,hd,rd3,rad,sgy,segy} -o OUT.zarn | zarn convert IN.zarn -o OUT.{sgy,segy} "
                  "[--plugins DIR]", RunConvert},
  };
  return commands;
}

}  // namespace dorvane
