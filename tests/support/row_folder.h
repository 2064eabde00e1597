#pragma once

// Scratch folders for the tests that write files, and what they hold.

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <sys/types.h>
#include <system_error>

#include "tests/support/drop_root.h"

namespace output::test {

namespace fs = std::filesystem;

using ::test::kNobody;

// A folder of its own for a row, which the unprivileged user a row may run as can reach. The
// targets go into its `work` folder, what the runner says to standard error beside it.
class RowFolder {
public:
    RowFolder() {
        std::string pattern = (fs::temp_directory_path() / "changegear-output-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data());
        fs::create_directory(work());
        for (const fs::path& folder : {m_root, work()})
            fs::permissions(folder, fs::perms(0755));
    }
    ~RowFolder() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    RowFolder(const RowFolder&) = delete;
    RowFolder& operator=(const RowFolder&) = delete;

    fs::path work() const { return m_root / "work"; }
    fs::path errors() const { return m_root / "stderr"; }

    // Every name under `work`, relative to it.
    std::set<std::string> names() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(work()))
            names.insert(entry.path().lexically_relative(work()).string());
        return names;
    }

private:
    fs::path m_root;
};

inline std::string fileContents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void makeFile(const fs::path& path, const std::string& contents,
                     fs::perms mode = fs::perms(0644)) {
    std::ofstream(path, std::ios::binary) << contents;
    fs::permissions(path, mode);
}

} // namespace output::test
