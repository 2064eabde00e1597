#pragma once

#include <string>
#include <string_view>

#include "result/expected.h"

namespace chart_window {

// What the print dialog chose for a job beside its queue.
struct PrintJobOptions {
    int copies = 1;
    bool collate = true;
    int firstPage = 0; // with lastPage, the pages to print; 0 for every page
    int lastPage = 0;
};

// Sends the PDF document `pdf` as one job named `title` to the CUPS queue `queue` of the server
// the environment names (CUPS_SERVER, client.conf, or the local one). Fails with the server's
// reason, in its own words; a job it could not complete is cancelled.
result::Expected<void> submitPdfJob(const std::string& queue, const std::string& title,
                                    std::string_view pdf, const PrintJobOptions& options);

} // namespace chart_window
