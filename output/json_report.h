#pragma once

#include <ostream>
#include <string>

#include "output/train_stream.h"

namespace output {

// The run as one JSON object, ended by a line feed, with one train per line:
//   {"pitch_to_cut":TEXT,"tolerance":TEXT,"outcome":NAME,"messages":[TEXT...],"trains":[
//   {TRAIN},
//   ...]}
// where each train is an object of the fields of output/train_fields.h. Numbers are written so
// that a JSON parser gets the same double; a non-finite one is the string "Infinity",
// "-Infinity" or "NaN".
class JsonReport final : public TrainStream {
public:
    // `pitchToCut` and `tolerance`: Text3 and Text4 as typed, UTF-8.
    JsonReport(std::ostream& out, FitCheck check, std::string pitchToCut, std::string tolerance);

private:
    void appendOpening(std::string& out, const calc::RunRecord& record) override;
    void appendTrain(std::string& out, const RecordedTrain& train, calc::RunOutcome outcome,
                     bool first) override;
    void appendClosing(std::string& out, calc::RunOutcome outcome, bool noTrain) override;

    std::string m_pitchToCut;
    std::string m_tolerance;
};

} // namespace output
