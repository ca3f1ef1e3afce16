/*
 * Picks a message template for the kind of failed GIS write, fills in the target and puts the
 * reason after it. The texts are literals marked for translation and are looked up through the
 * run's JobTexts only at the end, so the English wording here is also the key of the lookup.
 */
#include "jobs/GisFaultText.h"

#include "settings/AnalysisTexts.h"

namespace talmaro::jobs {

std::string gisFaultText(const JobTexts& t, GisFault fault, const std::string& target, const std::string& reason) {
    const char* text = nullptr;
    switch (fault) {
        // Leaves before the reason is looked at, so `none` gives an empty string even when a
        // reason is passed.
        case GisFault::none: return {};
        case GisFault::exists:
            text = QT_TRANSLATE_NOOP("talmaro-cli", "%1 exists: give --overwrite to replace it.");
            break;
        case GisFault::cannotAppend:
            text = QT_TRANSLATE_NOOP("talmaro-cli", "--append works with GeoPackage and PostgreSQL only.");
            break;
        case GisFault::busy:
            text = QT_TRANSLATE_NOOP("talmaro-cli",
                "%1 is being written by another export, which did not finish within a minute: nothing was "
                "written. Try again when it is done.");
            break;
        case GisFault::noKey:
            text = QT_TRANSLATE_NOOP("talmaro-cli",
                "The table penetrations in %1 has no primary key on id, and it cannot be added (the same id "
                "twice?): nothing was written. Make the ids unique, then run: ALTER TABLE penetrations DROP "
                "CONSTRAINT penetrations_pkey, ADD PRIMARY KEY (id)");
            break;
        case GisFault::noDriver:
            text = QT_TRANSLATE_NOOP("talmaro-cli", "GDAL has no driver for the format of %1.");
            break;
        case GisFault::openFailed:
            text = QT_TRANSLATE_NOOP("talmaro-cli", "%1 could not be created or opened: nothing was written.");
            break;
        case GisFault::duplicate:  // the export that finds one names both files itself
        case GisFault::writeFailed:
        case GisFault::renameFailed:
            text = QT_TRANSLATE_NOOP("talmaro-cli", "Writing %1 failed: nothing was written.");
            break;
    }
    // The reason is appended after the filling, so a "%1" inside it is left as it stands. For
    // noDriver, "a.gpkg" and the reason "x", the English result is "GDAL has no driver for the
    // format of a.gpkg. (x)".
    std::string message = fillIn(t.text(text), {target});
    if (!reason.empty()) message += " (" + reason + ")";
    return message;
}

}  // namespace talmaro::jobs
