/*
 * Builds job results: the two failure makers start a fresh result, while the adders return the
 * same object so that calls can be chained.
 */
#include "jobs/Job.h"

namespace talmaro::jobs {

// An absent name gives 0, just like a recorded zero; with a repeated name the first entry counts.
long JobResult::count(const std::string& name) const {
    for (const auto& [key, value] : counts)
        if (key == name) return value;
    return 0;
}

JobResult JobResult::failure(std::string message) {
    JobResult result;
    result.status = JobStatus::failed;
    result.messages.push_back(std::move(message));
    return result;
}

JobResult JobResult::wrongUse(std::string message) {
    JobResult result = failure(std::move(message));
    result.status = JobStatus::wrongUsage;
    return result;
}

JobResult& JobResult::say(std::string message) {
    messages.push_back(std::move(message));
    return *this;
}

JobResult& JobResult::counted(const std::string& name, long value) {
    counts.emplace_back(name, value);
    return *this;
}

}  // namespace talmaro::jobs
