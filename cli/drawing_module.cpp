#include "cli/drawing_module.h"

#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <system_error>

namespace cli {
namespace {

// The module's path, relative to the folder of the running program: the build tree lays it out
// as the installation does.
std::string modulePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / CHANGEGEAR_DRAW_MODULE_FROM_BIN).lexically_normal().string();
}

} // namespace

result::Expected<void*> drawingModuleSymbol(const char* symbol) {
    const std::string path = modulePath();
    // Kept loaded for the rest of the process: the module holds cairo's and fontconfig's caches.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* found = module ? ::dlsym(module, symbol) : nullptr;
    if (!found) {
        const char* reason = ::dlerror();
        return result::Unexpected("cannot load the drawing module " + path + ": " +
                                  (reason ? reason : ""));
    }
    return found;
}

} // namespace cli
