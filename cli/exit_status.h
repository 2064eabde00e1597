#pragma once

namespace cli {

// The runner's exit statuses; later tooling tells the outcomes apart by them.
enum ExitStatus : int {
    kExitCompleted = 0,    // the run ended normally, whether or not trains were found
    kExitMessage = 2,      // the run showed its message box instead of searching
    kExitBadInput = 64,    // the command line or a form file was wrong; nothing ran
    kExitOutputFailed = 74 // the report could not be written to standard output
};

} // namespace cli
