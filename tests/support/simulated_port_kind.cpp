// Test programs that open the simulated unit register it, as the programs do when they start.
#include <gtest/gtest.h>

#include "acquisition/program_ports.h"
#include "simulator/simulator_port.h"

namespace {

class TSimulatedPortKind final : public ::testing::Environment {
 public:
  void SetUp() override { dorvane::RegisterSimulatorPort(dorvane::ProgramPorts()); }
};

[[maybe_unused]] ::testing::Environment* const kSimulatedPortKind =
    ::testing::AddGlobalTestEnvironment(new TSimulatedPortKind);

}  // namespace
