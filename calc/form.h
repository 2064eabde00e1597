#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/box_id.h"
#include "calc/report_sink.h"

namespace calc {

// What a calculation run needs of the window, and nothing more. The window implements it on its
// controls; the headless runner and the tests implement it on a plain FormState (StateForm).
class Form {
public:
    virtual ~Form() = default;

    // The text of an input box (any box but Text6), without a copy: a box may hold megabytes. It
    // stays valid until the box changes, the form is asked for the same box again, or the run
    // yields.
    virtual std::u16string_view text(BoxId box) const = 0;
    // A count that changes whenever the text of input box `box` changes, and may change at other
    // times too; nothing when the form does not count. A run works out a box's number again only
    // when the count differs from the one it saw last, or when there is none.
    virtual std::optional<std::uint64_t> changeCount(BoxId /*box*/) const { return std::nullopt; }
    // Sets the text of a Text1 box (the run writes the trial gear there).
    virtual void setText(BoxId box, std::u16string_view text) = 0;
    // Sets the whole text of the report box Text6 to `report`; its first `unchangedPrefix` code
    // units are what the box holds already, so a window may keep them instead of copying them.
    // The box then shows its text from the first line.
    virtual void setReport(std::u16string_view report, std::size_t unchangedPrefix) = 0;
    // The string that holds the report box's text, for a form that keeps it as one: the run then
    // hands it the report written so far and writes the rest straight into it, instead of into a
    // copy of its own, and calls setReport no more. A long report is thus held once. Nothing for a
    // form that shows its text otherwise.
    virtual std::u16string* reportStorage() { return nullptr; }
    // Where the report goes, for a form that passes it on instead of holding it (the headless
    // runner writes it out): the run hands over each part of the report as soon as no later line
    // can change it, and the rest when it ends, so a long report is never held whole. It then
    // calls setReport no more. Nothing for a form that holds or shows the report.
    virtual ReportSink* reportSink() { return nullptr; }
    // Whether Check1 is checked.
    virtual bool isChecked() const = 0;
    // Sets the caption of the calculate button Command1.
    virtual void setCalculateCaption(std::u16string_view caption) = 0;
    // Lets the window process its pending events once. Returns false when the run must stop at
    // once (the application is ending): the run then touches the form no more.
    virtual bool processEvents() = 0;
    // Shows a modal message box with `text` and an OK button; returns when it is closed.
    virtual void showMessage(std::u16string_view text) = 0;
};

} // namespace calc
