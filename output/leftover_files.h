#pragma once

#include <string>

namespace output {

// Removes the temporary files that saves of `target` killed before they ended left beside it:
// regular files of the current user named as TemporaryFile names them for `target`, last changed
// before this process started and locked by no live save. Symbolic links are never followed, and
// a file that cannot be checked or removed stays.
void removeLeftovers(const std::string& target);

} // namespace output
