/*
 * Ends the process through std::exit unless a test installed its own exit. The installed exit is
 * not owned.
 */
#include "core/cdimport/IProgramExit.h"

#include <cstdlib>

namespace {
class TProcessExit : public IProgramExit {
public:
    void Exit(int exitCode) override { std::exit(exitCode); }
};

TProcessExit processExit;
IProgramExit* installedExit = nullptr;
} // namespace

IProgramExit& ProgramExit() { return installedExit ? *installedExit : processExit; }

void SetProgramExit(IProgramExit* exit) { installedExit = exit; }
