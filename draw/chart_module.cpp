#include "draw/chart_module.h"

#include "draw/chart_page.h"

// C linkage gives the exported function a name that dlsym finds as written.
extern "C" __attribute__((visibility("default"))) void
changegear_chart_pages(const chart::Chart& chart, std::string_view title, bool svg,
                       std::string& document) {
    document += draw::chartPages(chart, title, svg ? draw::PageFormat::Svg : draw::PageFormat::Pdf);
}

// The runner and the module must agree on the signature.
static_assert(std::is_same_v<decltype(&changegear_chart_pages), draw::ChartPagesFunction>);
