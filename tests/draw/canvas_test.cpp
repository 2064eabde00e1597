#include "draw/canvas.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// The style attribute of the last path that `svg` strokes or fills (glyph outlines aside, which
// cairo writes before the drawing).
std::string lastPathStyle(const std::string& svg) {
    const std::size_t path = svg.rfind("<path style=\"");
    if (path == std::string::npos)
        return {};
    const std::size_t start = path + std::string_view("<path style=\"").size();
    return svg.substr(start, svg.find('"', start) - start);
}

// The fill colour that the last glyph of `svg` is drawn in.
std::string lastTextFill(const std::string& svg) {
    const std::size_t fill = svg.rfind("fill:", svg.rfind("<use "));
    if (fill == std::string::npos)
        return {};
    const std::size_t start = fill + std::string_view("fill:").size();
    return svg.substr(start, svg.find(';', start) - start);
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The drawings set the text colour once and draw shapes in their own colours and line styles in
// between; a shape that left its colour, dashes or round ends behind would spill them onto what
// comes next.
TEST(Canvas, ShapesLeaveTheTextColourAndLineStyleAsTheyFoundThem) {
    draw::Canvas canvas(output::Format::Svg, 200, 200);
    canvas.setTextColour({1, 0, 0});
    const draw::Stroke fancy{.colour = {0, 0, 1}, .width = 3, .dashed = true, .roundEnds = true};
    canvas.line({10, 10}, {190, 10}, fancy);
    canvas.arc({100, 100}, 30, 0, 1, fancy);
    canvas.circle({100, 100}, 40, fancy);
    canvas.disc({100, 100}, 20, {0, 1, 0}, fancy);
    canvas.fillRectangle(0, 0, 10, 10, draw::grey(0.5));
    canvas.text(10, 150, "T", draw::Font{});
    canvas.line({10, 190}, {190, 190}, {draw::grey(0), 1});
    const std::string svg = canvas.finish();

    EXPECT_EQ(lastTextFill(svg), "rgb(100%,0%,0%)");
    const std::string plain = lastPathStyle(svg);
    EXPECT_TRUE(contains(plain, "stroke:rgb(0%,0%,0%)")) << plain;
    EXPECT_TRUE(contains(plain, "stroke-linecap:butt")) << plain;
    EXPECT_FALSE(contains(plain, "dasharray")) << plain;
}

// A disc is one path filled in its fill colour and outlined in the stroke's.
TEST(Canvas, DiscIsFilledAndOutlined) {
    draw::Canvas canvas(output::Format::Svg, 100, 100);
    canvas.disc({50, 50}, 20, {0, 1, 0}, {.colour = {0, 0, 1}, .width = 2, .dashed = true});
    const std::string disc = lastPathStyle(canvas.finish());
    EXPECT_TRUE(contains(disc, "fill:rgb(0%,100%,0%)")) << disc;
    EXPECT_TRUE(contains(disc, "stroke:rgb(0%,0%,100%)")) << disc;
    EXPECT_TRUE(contains(disc, "stroke-width:2;")) << disc;
    EXPECT_TRUE(contains(disc, "stroke-dasharray:4,3")) << disc;
}

} // namespace
