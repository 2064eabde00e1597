#include "draw/canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <pango/pangocairo.h>

#include "output/replace_file.h"

namespace draw {
namespace {

// A pango layout of `text` in `font`, freed with its owner.
struct Layout {
    PangoLayout* layout;
    ~Layout() { g_object_unref(layout); }
};

Layout layoutFor(cairo_t* context, std::string_view text, const Font& font) {
    PangoLayout* layout = pango_cairo_create_layout(context);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, font.fixedWidth ? "IPAGothic" : "IPAPGothic");
    pango_font_description_set_weight(description,
                                      font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description, font.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return Layout{layout};
}

double logicalWidth(PangoLayout* layout) {
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

} // namespace

Canvas::Canvas(output::Format format, double width, double height)
    : m_format(format), m_width(width), m_height(height) {
    m_surface = format == output::Format::Pdf
                    ? cairo_pdf_surface_create_for_stream(&Canvas::append, this, width, height)
                    : cairo_svg_surface_create_for_stream(&Canvas::append, this, width, height);
    if (format == output::Format::Svg)
        cairo_svg_surface_set_document_unit(m_surface, CAIRO_SVG_UNIT_PT);
    m_context = cairo_create(m_surface);
}

Canvas::~Canvas() {
    if (m_context)
        cairo_destroy(m_context);
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

cairo_status_t Canvas::append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<Canvas*>(closure)->m_bytes.append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

double Canvas::text(double x, double top, std::string_view text, const Font& font, Align align) {
    const Layout layout = layoutFor(m_context, text, font);
    const double width = logicalWidth(layout.layout);
    const double left = align == Align::Left     ? x
                        : align == Align::Centre ? x - width / 2
                                                 : x - width;
    cairo_move_to(m_context, left, top);
    pango_cairo_show_layout(m_context, layout.layout);
    return width;
}

double Canvas::paragraph(double x, double top, double width, std::string_view text,
                         const Font& font, bool measureOnly) {
    const Layout layout = layoutFor(m_context, text, font);
    pango_layout_set_width(layout.layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.layout, PANGO_WRAP_WORD_CHAR);
    PangoRectangle logical{};
    pango_layout_get_extents(layout.layout, nullptr, &logical);
    if (!measureOnly) {
        cairo_move_to(m_context, x, top);
        pango_cairo_show_layout(m_context, layout.layout);
    }
    return static_cast<double>(logical.height) / PANGO_SCALE;
}

double Canvas::textWidth(std::string_view text, const Font& font) {
    return logicalWidth(layoutFor(m_context, text, font).layout);
}

double Canvas::lineHeight(const Font& font) {
    const Layout layout = layoutFor(m_context, "Mg", font);
    PangoRectangle logical{};
    pango_layout_get_extents(layout.layout, nullptr, &logical);
    return static_cast<double>(logical.height) / PANGO_SCALE;
}

void Canvas::line(double x1, double y1, double x2, double y2, double width, double grey) {
    cairo_save(m_context);
    cairo_set_source_rgb(m_context, grey, grey, grey);
    cairo_set_line_width(m_context, width);
    cairo_move_to(m_context, x1, y1);
    cairo_line_to(m_context, x2, y2);
    cairo_stroke(m_context);
    cairo_restore(m_context);
}

void Canvas::fillRectangle(double x, double y, double width, double height, double grey) {
    cairo_save(m_context);
    cairo_set_source_rgb(m_context, grey, grey, grey);
    cairo_rectangle(m_context, x, y, width, height);
    cairo_fill(m_context);
    cairo_restore(m_context);
}

void Canvas::setColour(double red, double green, double blue) {
    cairo_set_source_rgb(m_context, red, green, blue);
}

void Canvas::setTitle(const std::string& title) {
    if (m_format == output::Format::Pdf)
        cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

void Canvas::newPage() {
    cairo_show_page(m_context);
}

std::string Canvas::finish() {
    cairo_destroy(m_context);
    m_context = nullptr;
    cairo_surface_finish(m_surface);
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    return std::move(m_bytes);
}

result::Expected<void> Canvas::saveAs(const std::string& path) {
    return output::replaceFile(path, finish());
}

} // namespace draw
