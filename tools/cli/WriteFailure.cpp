/*
 * Hands the wording of write failures and the check of an output path to the jobs floor, adding
 * only that a fault found is said.
 */
#include "WriteFailure.h"

#include "AnalysisOptions.h"
#include "jobs/WriteFailure.h"

namespace talmaro::cli {

std::string writeFailureText(const CliTranslation& t, const std::string& path, const WriteResult& result) {
    return jobs::writeFailureText(t, path, result);
}

bool outputWritable(const CliTranslation& t, const std::string& path) {
    const std::optional<std::string> fault = jobs::outputFault(t, path);
    if (fault) say(*fault);
    return !fault;
}

}  // namespace talmaro::cli
