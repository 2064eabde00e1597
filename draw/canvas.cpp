/*
 * Draws a document in memory: the cairo PDF or SVG surface streams every byte it writes through
 * the static append callback into m_bytes. Text goes through a pango layout built afresh on each
 * call by layoutFor, and shapes go through beginStroke and endStroke, which save and restore
 * cairo's state. As a result, the colour set by setTextColour outlives every shape. finish must
 * come last: it drops the context, finishes the surface so its last bytes arrive, and then moves
 * the bytes out.
 */
#include "draw/canvas.h"

#include <array>
#include <numbers>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <pango/pangocairo.h>

namespace draw {
namespace {

// With a dash offset of 0, each dashed line starts with a drawn stretch.
constexpr std::array<double, 2> kDash{4, 3}; // points drawn, points left out

// A pango layout of `text` in `font`.
using Layout = Handle<PangoLayout, g_object_unref>;

// The size is absolute in pango units, so a 9-point font is set as 9 * PANGO_SCALE, which is 9216.
Layout layoutFor(cairo_t* context, std::string_view text, const Font& font) {
    Layout layout(pango_cairo_create_layout(context));
    const Handle<PangoFontDescription, pango_font_description_free> description(
        pango_font_description_new());
    pango_font_description_set_family(description.get(),
                                      font.fixedWidth ? "IPAGothic" : "IPAPGothic");
    pango_font_description_set_weight(description.get(),
                                      font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description.get(), font.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description.get());
    // The length is passed explicitly, so the view need not end in a null character.
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

// Logical extents are in pango units; 10240 divided by PANGO_SCALE (1024) gives 10 points.
double logicalWidth(PangoLayout* layout) {
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

void setSource(cairo_t* context, Colour colour) {
    cairo_set_source_rgb(context, colour.red, colour.green, colour.blue);
}

// Sets up `stroke` in a state saved before, so that it does not outlast the shape.
void beginStroke(cairo_t* context, const Stroke& stroke) {
    cairo_save(context);
    setSource(context, stroke.colour);
    cairo_set_line_width(context, stroke.width);
    if (stroke.dashed)
        cairo_set_dash(context, kDash.data(), static_cast<int>(kDash.size()), 0);
    if (stroke.roundEnds)
        cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
}

// Strokes the path and brings back the state saved by beginStroke.
void endStroke(cairo_t* context) {
    cairo_stroke(context);
    cairo_restore(context);
}

} // namespace

// Right falls out of the switch to the final return. With x 100 and width 40, Left gives 100,
// Centre gives 80 and Right gives 60.
double alignedLeft(double x, double width, Align align) {
    switch (align) {
    case Align::Left:
        return x;
    case Align::Centre:
        return x - width / 2;
    case Align::Right:
        break;
    }
    return x - width;
}

// The surface is handed `this` for append, so the canvas must stay at this address while the
// surface lives.
Canvas::Canvas(output::Format format, double width, double height)
    : m_format(format), m_width(width), m_height(height),
      m_surface(format == output::Format::Pdf
                    ? cairo_pdf_surface_create_for_stream(&Canvas::append, this, width, height)
                    : cairo_svg_surface_create_for_stream(&Canvas::append, this, width, height)) {
    // The document unit is set to points, so the SVG's sizes read as the points given here.
    if (format == output::Format::Svg)
        cairo_svg_surface_set_document_unit(m_surface.get(), CAIRO_SVG_UNIT_PT);
    m_context.reset(cairo_create(m_surface.get()));
}

// Appends each chunk cairo hands over and always reports success.
cairo_status_t Canvas::append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<Canvas*>(closure)->m_bytes.append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

double Canvas::text(double x, double top, std::string_view text, const Font& font, Align align) {
    const Layout layout = layoutFor(m_context.get(), text, font);
    const double width = logicalWidth(layout.get());
    // pango_cairo_show_layout puts the layout's top left at the current point, so `top` is the
    // text's top and not its baseline.
    cairo_move_to(m_context.get(), alignedLeft(x, width, align), top);
    pango_cairo_show_layout(m_context.get(), layout.get());
    return width;
}

double Canvas::paragraph(double x, double top, double width, std::string_view text,
                         const Font& font, bool measureOnly) {
    const Layout layout = layoutFor(m_context.get(), text, font);
    // The wrap width is in pango units. PANGO_WRAP_WORD_CHAR breaks at word ends and falls back to
    // characters inside a word too long for a line.
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    PangoRectangle logical{};
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    // The layout and its extents are built either way, so a measured height matches what drawing
    // would take.
    if (!measureOnly) {
        cairo_move_to(m_context.get(), x, top);
        pango_cairo_show_layout(m_context.get(), layout.get());
    }
    return static_cast<double>(logical.height) / PANGO_SCALE;
}

double Canvas::textWidth(std::string_view text, const Font& font) {
    return logicalWidth(layoutFor(m_context.get(), text, font).get());
}

double Canvas::lineHeight(const Font& font) {
    // The line height is the logical height of a one-line sample in this font.
    const Layout layout = layoutFor(m_context.get(), "Mg", font);
    PangoRectangle logical{};
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return static_cast<double>(logical.height) / PANGO_SCALE;
}

// The source is set outside any saved state. The shapes restore their own state, so this colour
// stays for later text.
void Canvas::setTextColour(Colour colour) {
    setSource(m_context.get(), colour);
}

void Canvas::line(Point from, Point to, const Stroke& stroke) {
    beginStroke(m_context.get(), stroke);
    cairo_move_to(m_context.get(), from.x, from.y);
    cairo_line_to(m_context.get(), to.x, to.y);
    endStroke(m_context.get());
}

void Canvas::arc(Point centre, double radius, double from, double to, const Stroke& stroke) {
    beginStroke(m_context.get(), stroke);
    // Without a new sub-path, cairo_arc would join the arc to the current point, which a drawn
    // text may have left behind.
    cairo_new_sub_path(m_context.get());
    cairo_arc(m_context.get(), centre.x, centre.y, radius, from, to);
    endStroke(m_context.get());
}

void Canvas::circle(Point centre, double radius, const Stroke& stroke) {
    arc(centre, radius, 0, 2 * std::numbers::pi, stroke);
}

// beginStroke's saved state is restored by endStroke, which also undoes the fill colour. The
// outline colour is set again only because the fill replaced it.
void Canvas::disc(Point centre, double radius, Colour fill, const Stroke& outline) {
    beginStroke(m_context.get(), outline);
    cairo_new_sub_path(m_context.get());
    cairo_arc(m_context.get(), centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    // Filled first, then outlined along the same path.
    setSource(m_context.get(), fill);
    cairo_fill_preserve(m_context.get());
    setSource(m_context.get(), outline.colour);
    endStroke(m_context.get());
}

// Save and restore keep the fill colour from becoming the text colour.
void Canvas::fillRectangle(double x, double y, double width, double height, Colour colour) {
    cairo_save(m_context.get());
    setSource(m_context.get(), colour);
    cairo_rectangle(m_context.get(), x, y, width, height);
    cairo_fill(m_context.get());
    cairo_restore(m_context.get());
}

void Canvas::setTitle(const std::string& title) {
    // Nothing happens for SVG.
    if (m_format == output::Format::Pdf)
        cairo_pdf_surface_set_metadata(m_surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
}

void Canvas::newPage() {
    cairo_show_page(m_context.get());
}

std::string Canvas::finish() {
    // The context is dropped first. Finishing the surface then flushes its remaining bytes through
    // append before the surface is destroyed and the bytes are moved out.
    m_context.reset();
    cairo_surface_finish(m_surface.get());
    m_surface.reset();
    return std::move(m_bytes);
}

} // namespace draw
