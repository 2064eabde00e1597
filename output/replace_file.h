#pragma once

#include <string>
#include <string_view>

#include "output/write_failure.h"
#include "result/expected.h"

namespace output {

// Writes `contents` to `path` as careful editors do. A regular file, or a name not yet taken, gets
// a new file beside it that is renamed over it, so that it holds either its old contents or all
// of the new ones, never a part; a file replaced keeps its mode, and its owner and group where the
// process may set them, a new one gets 0666 less the umask. A regular file the user may not write
// is not replaced, as the shell's `>` does not (root may write any), and nothing is made beside
// it. A regular file of several hard links is written into itself, so that all its names see the
// new contents, after a synced copy of the old ones (see writeInPlace). The temporary files that
// saves of the same name killed earlier left beside it are removed first (see removeLeftovers).
// A symbolic link stays and the file it finally leads to is replaced (or made, if missing) in that
// file's folder. Anything else that is not a folder (a device, a FIFO, a socket) is written into
// directly. Fails with `path` and the errno; no file made beside it is left behind, but the copy
// of a file written into itself whose old contents could not be put back.
result::Expected<void, WriteFailure> replaceFile(const std::string& path,
                                                 std::string_view contents);

} // namespace output
