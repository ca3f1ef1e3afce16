/*
 * Gives each control a fixed name, spelled like its enumerator, through one switch; the names are
 * string literals, so the returned pointer stays valid for the whole run.
 */
#include "view/MainScreen.h"

namespace talmaro {

const char* controlName(Control control) {
    switch (control) {
        case Control::MAIN_NEXTPLOT: return "MAIN_NEXTPLOT";
        case Control::MAIN_PREVPLOT: return "MAIN_PREVPLOT";
        case Control::MAIN_AVERAGE: return "MAIN_AVERAGE";
        case Control::MAIN_PLOTNAME: return "MAIN_PLOTNAME";
        case Control::MAIN_PROJECTNAME: return "MAIN_PROJECTNAME";
        case Control::MAIN_PLOTDATE: return "MAIN_PLOTDATE";
        case Control::MAIN_CONEINDEX: return "MAIN_CONEINDEX";
        case Control::MAIN_MOISTURE: return "MAIN_MOISTURE";
        case Control::MAIN_GPSCOOR: return "MAIN_GPSCOOR";
        case Control::MAIN_SONDEXSTATUS: return "MAIN_SONDEXSTATUS";
        case Control::PRESSURE_DEPTH: return "PRESSURE_DEPTH";
        case Control::PRESSURE_TEXTMSG_2: return "PRESSURE_TEXTMSG_2";
    }
    // Reached for a number cast to Control that matches no enumerator; the name is then empty, not
    // null.
    return "";
}

}  // namespace talmaro
