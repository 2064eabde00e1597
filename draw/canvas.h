#pragma once

#include <string>
#include <string_view>

#include <cairo.h>

#include "draw/handle.h"
#include "output/format.h"

namespace draw {

enum class Align { Left, Centre, Right };

// Where text `width` wide starts when it is aligned on `x` by `align`.
double alignedLeft(double x, double width, Align align);

// A font of the window's Japanese families: IPAPGothic for text, IPAGothic (fixed width) where
// digits must line up.
struct Font {
    double size = 9; // points
    bool bold = false;
    bool fixedWidth = false;
};

// A colour by its red, green and blue parts, each from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// A shade from black (0) to white (1).
constexpr Colour grey(double level) {
    return {level, level, level};
}

// A point of the page, x to the right and y down from its top left corner.
struct Point {
    double x = 0;
    double y = 0;
};

// How a line is drawn.
struct Stroke {
    Colour colour;
    double width = 0.5;     // points
    bool dashed = false;    // 4 points drawn, 3 left out
    bool roundEnds = false; // each end a half circle, as wide as the line
};

// A drawing in points (1/72 inch), kept in memory as a PDF or SVG document. PDF pages follow one
// another; SVG has no pages, so an SVG canvas is one sheet, as tall as it was made. Text is laid
// out by pango, so Japanese and Latin text mix as the fonts shape them.
class Canvas {
public:
    // `format` is Pdf or Svg.
    Canvas(output::Format format, double width, double height);
    // cairo writes the document into the canvas through its address, so the canvas stays where
    // it was made.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    double width() const { return m_width; }
    double height() const { return m_height; }

    // Draws UTF-8 `text` with its top at `top`, aligned on `x`; returns its width.
    double text(double x, double top, std::string_view text, const Font& font,
                Align align = Align::Left);
    // Draws UTF-8 `text` wrapped at word ends (or anywhere in a long word) to lines of at most
    // `width`; returns the height it took. With `measureOnly` it only returns the height.
    double paragraph(double x, double top, double width, std::string_view text, const Font& font,
                     bool measureOnly = false);
    double textWidth(std::string_view text, const Font& font);
    double lineHeight(const Font& font);
    // The colour of the text drawn from now on; black until it is set. The shapes below bring
    // their own colours and leave this one as it is.
    void setTextColour(Colour colour);

    void line(Point from, Point to, const Stroke& stroke);
    // The arc about `centre` from the angle `from` to `to`, in radians clockwise from the x axis.
    void arc(Point centre, double radius, double from, double to, const Stroke& stroke);
    void circle(Point centre, double radius, const Stroke& stroke);
    // A circle filled with `fill`, then outlined.
    void disc(Point centre, double radius, Colour fill, const Stroke& outline);
    void fillRectangle(double x, double y, double width, double height, Colour colour);

    // The document's title, as a PDF viewer shows it (PDF only).
    void setTitle(const std::string& title);

    // Ends the page and starts the next (PDF only).
    void newPage();

    // Ends the document and returns its bytes; the canvas draws nothing after this.
    std::string finish();

private:
    static cairo_status_t append(void* closure, const unsigned char* data, unsigned int length);

    output::Format m_format;
    double m_width;
    double m_height;
    std::string m_bytes; // declared before the surface, which writes into it until it is gone
    Handle<cairo_surface_t, cairo_surface_destroy> m_surface;
    Handle<cairo_t, cairo_destroy> m_context; // declared after the surface, so destroyed first
};

} // namespace draw
