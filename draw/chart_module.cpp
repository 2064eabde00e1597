#include "draw/chart_module.h"

#include <type_traits>

#include "draw/chart_page.h"

// C linkage gives the exported function a name that dlsym finds as written.
extern "C" __attribute__((visibility("default"))) void
changegear_chart_pages(const chart::Chart& chart, std::string_view title, output::Format format,
                       output::Language language, std::string& document) {
    document += draw::chartPages(chart, title, format, language);
}

// The runner and the module must agree on the signature.
static_assert(std::is_same_v<decltype(&changegear_chart_pages), draw::ChartPagesFunction>);
