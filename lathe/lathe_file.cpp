#include "lathe/lathe_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "calc/utf.h"
#include "form/quoted.h"

namespace lathe {
namespace {

enum class Key {
    Version,
    Name,
    Unit,
    Module,
    DiametralPitch,
    StudDistance,
    BanjoSlot,
    StudClearance,
    LeadScrewClearance,
    Backlash,
};

constexpr std::array<std::pair<std::string_view, Key>, 10> kKeys = {{
    {"version", Key::Version},
    {"name", Key::Name},
    {"unit", Key::Unit},
    {"module", Key::Module},
    {"diametral_pitch", Key::DiametralPitch},
    {"stud_distance", Key::StudDistance},
    {"banjo_slot", Key::BanjoSlot},
    {"stud_clearance", Key::StudClearance},
    {"lead_screw_clearance", Key::LeadScrewClearance},
    {"backlash", Key::Backlash},
}};

bool isGeometryKey(Key key) {
    return key != Key::Version && key != Key::Name && key != Key::Unit;
}

// A key is lowercase ASCII and "_"; anything else on the left of "=" is a control name.
bool looksLikeKey(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// The whole of `text` as a finite decimal number ("12", "0.5", "1e-3"), read without the locale.
std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "LOW..HIGH" with LOW <= HIGH, or a single number for a range of one length; every number
// at least `least` (and above it when `strict`).
std::optional<LengthRange> parseRange(std::string_view text, double least, bool strict) {
    const std::size_t dots = text.find("..");
    const std::optional<double> low = parseNumber(text.substr(0, dots));
    const std::optional<double> high =
        dots == std::string_view::npos ? low : parseNumber(text.substr(dots + 2));
    if (!low || !high || *low > *high || *low < least || (strict && *low == least))
        return std::nullopt;
    return LengthRange{*low, *high};
}

// The keys' values as read, turned into the lathe once every line is in.
class Reader {
public:
    explicit Reader(Lathe& lathe) : m_lathe(lathe) {}

    std::optional<std::string> readLine(int lineNumber, std::string_view line);
    std::optional<form::LineError> finish();

private:
    std::optional<std::string> readKey(Key key, std::string_view name, std::string_view value);

    Lathe& m_lathe;
    std::array<int, kKeys.size()> m_keyLine{}; // the line each key stood on; 0 when absent
    double m_module = 0;                       // in millimetres
    double m_diametralPitch = 0;               // per inch
    Geometry m_geometry;                       // lengths as the file gives them
};

std::optional<std::string> Reader::readLine(int lineNumber, std::string_view line) {
    const std::size_t equals = line.find('=');
    const std::string_view name = line.substr(0, equals);
    if (equals == std::string_view::npos || !looksLikeKey(name)) {
        if (result::Expected<void> applied = form::applyAssignment(m_lathe.boxes, line); !applied)
            return std::move(applied).error();
        return std::nullopt;
    }
    const auto entry = std::ranges::find(kKeys, name, &std::pair<std::string_view, Key>::first);
    if (entry == kKeys.end())
        return "unknown key " + form::quoted(name);
    int& keyLine = m_keyLine[static_cast<std::size_t>(entry - kKeys.begin())];
    if (keyLine != 0)
        return "repeated key " + form::quoted(name) + ", first on line " + std::to_string(keyLine);
    keyLine = lineNumber;
    return readKey(entry->second, name, line.substr(equals + 1));
}

std::optional<std::string> Reader::readKey(Key key, std::string_view name, std::string_view value) {
    const auto rejected = [&](std::string_view expected) {
        return std::string(name) + " takes " + std::string(expected) + ", not " +
               form::quoted(value);
    };
    const auto length = [&](double& target, double least, bool strict) {
        const std::optional<LengthRange> range = parseRange(value, least, strict);
        if (!range || range->low != range->high)
            return std::optional<std::string>(
                rejected(strict ? "a number greater than 0" : "a number of 0 or more"));
        target = range->low;
        return std::optional<std::string>();
    };
    switch (key) {
    case Key::Version:
        if (value != "1")
            return rejected("1, the only format version this program reads");
        return std::nullopt;
    case Key::Name:
        if (!calc::utf8ToUtf16(value))
            return "not valid UTF-8";
        m_lathe.name = value;
        return std::nullopt;
    case Key::Unit:
        if (value != "mm" && value != "in")
            return rejected("mm or in");
        m_lathe.unit = value == "mm" ? LengthUnit::Millimetre : LengthUnit::Inch;
        return std::nullopt;
    case Key::Module:
    case Key::DiametralPitch:
        if (m_keyLine[static_cast<std::size_t>(Key::Module)] != 0 &&
            m_keyLine[static_cast<std::size_t>(Key::DiametralPitch)] != 0)
            return std::string("module and diametral_pitch exclude each other");
        return length(key == Key::Module ? m_module : m_diametralPitch, 0, true);
    case Key::StudDistance:
    case Key::BanjoSlot: {
        const std::optional<LengthRange> range = parseRange(value, 0, key == Key::StudDistance);
        if (!range)
            return rejected(key == Key::StudDistance
                                ? "a length greater than 0, or LOW..HIGH"
                                : "LOW..HIGH, lengths of 0 or more with LOW <= HIGH");
        if (key == Key::StudDistance)
            m_geometry.studDistance = *range;
        else
            m_geometry.slot = *range;
        return std::nullopt;
    }
    case Key::StudClearance:
        return length(m_geometry.studClearance, 0, false);
    case Key::LeadScrewClearance:
        return length(m_geometry.leadScrewClearance, 0, false);
    case Key::Backlash:
        return length(m_geometry.backlash, 0, false);
    }
    return std::nullopt;
}

std::optional<form::LineError> Reader::finish() {
    int firstGeometryLine = 0;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (isGeometryKey(kKeys[i].second) && m_keyLine[i] != 0 &&
            (firstGeometryLine == 0 || m_keyLine[i] < firstGeometryLine))
            firstGeometryLine = m_keyLine[i];
    }
    if (firstGeometryLine == 0)
        return std::nullopt;
    if (m_module == 0 && m_diametralPitch == 0)
        return form::LineError{firstGeometryLine, "the geometry needs module or diametral_pitch"};
    if (m_geometry.studDistance.high == 0)
        return form::LineError{firstGeometryLine, "the geometry needs stud_distance"};
    // The pitch-circle diameter per tooth, in the unit of every other length of the file.
    const bool inches = m_lathe.unit == LengthUnit::Inch;
    if (m_module != 0)
        m_geometry.module = inches ? m_module / kMillimetresPerInch : m_module;
    else
        m_geometry.module = (inches ? 1.0 : kMillimetresPerInch) / m_diametralPitch;
    m_lathe.geometry = m_geometry;
    return std::nullopt;
}

} // namespace

std::optional<form::LineError> readLathe(std::string_view content, Lathe& lathe) {
    Reader reader(lathe);
    if (result::Expected<void, form::LineError> read = form::forEachLine(
            content,
            [&reader](int lineNumber, std::string_view line) -> result::Expected<void> {
                if (std::optional<std::string> reason = reader.readLine(lineNumber, line))
                    return result::Unexpected(std::move(*reason));
                return {};
            });
        !read)
        return std::move(read).error();
    return reader.finish();
}

} // namespace lathe
