/*
 * Turns the print dialog's choices into a CUPS option list and sends a PDF as a single job on the
 * default connection. The steps run in order: create, start document, write data, finish.
 * JobOptions owns the option array for the length of the call and frees it however the function
 * returns. If any step fails, the job is cancelled and the server's last error text is returned.
 */
#include "chart_window/cups_job.h"

#include <cups/cups.h>

namespace chart_window {

namespace {

// The options of a job, as CUPS takes them, freed with the job's request.
class JobOptions {
public:
    explicit JobOptions(const PrintJobOptions& options) {
        add("copies", std::to_string(options.copies));
        // Collation matters only with more than one copy, so a single copy sends no collate
        // option.
        if (options.copies > 1)
            add("collate", options.collate ? "true" : "false");
        // firstPage 0 means every page and sends no range. Pages 2 to 5 become the option value
        // 2-5.
        if (options.firstPage > 0)
            add("page-ranges",
                std::to_string(options.firstPage) + '-' + std::to_string(options.lastPage));
    }
    ~JobOptions() { cupsFreeOptions(m_count, m_options); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    int count() const { return m_count; }
    cups_option_t* options() const { return m_options; }

private:
    void add(const char* name, const std::string& value) {
        m_count = cupsAddOption(name, value.c_str(), m_count, &m_options);
    }

    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

} // namespace

result::Expected<void> submitPdfJob(const std::string& queue, const std::string& title,
                                    std::string_view pdf, const PrintJobOptions& options) {
    const JobOptions jobOptions(options);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(),
                                  jobOptions.count(), jobOptions.options());
    // Job id 0 means the server made no job, so there is nothing to cancel.
    if (job == 0)
        return result::Unexpected(std::string(cupsLastErrorString()));
    constexpr int kLastDocument = 1;
    // The && stops at a failed start, so no data is written to a document that never began.
    const bool sent =
        cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF,
                          kLastDocument) == HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // Finishing also ends a request whose data could not be sent, so the job can be cancelled.
    const bool finished =
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (sent && finished)
        return {};
    // The reason is read before cancelling, since the cancel request becomes the last one and
    // would replace its error text.
    std::string reason = cupsLastErrorString();
    constexpr int kPurge = 0;
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, kPurge);
    return result::Unexpected(std::move(reason));
}

} // namespace chart_window
