#include "cli/printed_chart.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

#include "draw/chart_module.h"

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

std::optional<std::string> printedChart(const chart::Chart& chart, std::string_view title, bool svg,
                                        std::string& error) {
    const std::string path = modulePath();
    // Kept loaded for the rest of the process: the module holds cairo's and fontconfig's caches.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* symbol = module ? ::dlsym(module, draw::kChartPagesSymbol) : nullptr;
    if (!symbol) {
        const char* reason = ::dlerror();
        error = "cannot load the drawing module " + path + ": " + (reason ? reason : "");
        return std::nullopt;
    }
    std::string document;
    reinterpret_cast<draw::ChartPagesFunction>(symbol)(chart, title, svg, document);
    return document;
}

} // namespace cli
