#pragma once

#include <string>
#include <string_view>

#include <cairo.h>

#include "output/format.h"
#include "result/expected.h"

namespace draw {

enum class Align { Left, Centre, Right };

// A font of the window's Japanese families: IPAPGothic for text, IPAGothic (fixed width) where
// digits must line up.
struct Font {
    double size = 9; // points
    bool bold = false;
    bool fixedWidth = false;
};

// A drawing in points (1/72 inch), kept in memory as a PDF or SVG document. PDF pages follow one
// another; SVG has no pages, so an SVG canvas is one sheet, as tall as it was made. Text is laid
// out by pango, so Japanese and Latin text mix as the fonts shape them.
class Canvas {
public:
    // `format` is Pdf or Svg.
    Canvas(output::Format format, double width, double height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    double width() const { return m_width; }
    double height() const { return m_height; }
    // The cairo context, for drawing beyond the helpers below.
    cairo_t* context() { return m_context; }

    // Draws UTF-8 `text` with its top at `top`, aligned on `x`; returns its width.
    double text(double x, double top, std::string_view text, const Font& font,
                Align align = Align::Left);
    // Draws UTF-8 `text` wrapped at word ends (or anywhere in a long word) to lines of at most
    // `width`; returns the height it took. With `measureOnly` it only returns the height.
    double paragraph(double x, double top, double width, std::string_view text, const Font& font,
                     bool measureOnly = false);
    double textWidth(std::string_view text, const Font& font);
    double lineHeight(const Font& font);

    void line(double x1, double y1, double x2, double y2, double width = 0.5, double grey = 0);
    void fillRectangle(double x, double y, double width, double height, double grey);
    void setColour(double red, double green, double blue);

    // The document's title, as a PDF viewer shows it (PDF only).
    void setTitle(const std::string& title);

    // Ends the page and starts the next (PDF only).
    void newPage();

    // Ends the document and returns its bytes; the canvas draws nothing after this.
    std::string finish();

    // Ends the document and writes it to `path` as output::replaceFile does. Fails with one line
    // naming the file and the reason.
    result::Expected<void> saveAs(const std::string& path);

private:
    static cairo_status_t append(void* closure, const unsigned char* data, unsigned int length);

    output::Format m_format;
    double m_width;
    double m_height;
    std::string m_bytes;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_context = nullptr;
};

} // namespace draw
