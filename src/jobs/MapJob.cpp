/*
 * Builds the field map into the caller's object and turns its problem, if it has one, into a
 * failed result with a translated reason and a fixed code that does not change with the language.
 */
#include "jobs/MapJob.h"

#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

JobResult buildMapJob(const PenProject& project, const MapRequest& request, const JobTexts& t, FieldMap& map) {
    // `map` is overwritten even when the job then fails.
    map = buildFieldMap(project, request);
    switch (map.problem) {
        case MapProblem::noPosition: {
            JobResult none = JobResult::failure(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "No penetration of this file (of those switched on) has a position: there is no map to draw.")));
            none.code = "noPosition";
            return none;
        }
        case MapProblem::noProjection: {
            JobResult none = JobResult::failure(t.text(QT_TRANSLATE_NOOP("talmaro-cli",
                "The positions could not be projected (GDAL does not know the UTM zone; is the PROJ database installed?).")));
            none.code = "noProjection";
            return none;
        }
        case MapProblem::none:
            break;
    }
    JobResult result;
    if (map.withoutPosition > 0)
        result.say(fillIn(t.text(QT_TRANSLATE_NOOP("talmaro-cli", "Penetrations without a position, left out: %1.")),
                          {std::to_string(map.withoutPosition)}));
    // The count is reported also when it is 0, whereas the message above appears only if a
    // penetration was left out.
    result.counted("without_position", map.withoutPosition);
    return result;
}

}  // namespace talmaro::jobs
