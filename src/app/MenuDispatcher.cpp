// The menu dispatcher, the menu state and the about box.
#include "app/App.h"
#include "common/Version.h"
#include "link/ComPortChooser.h"
#include "report/GraphPrint.h"
#include "report/NumericalReport.h"
#include "report/TextExport.h"

namespace talmaro {

namespace {

// The two lines of the about box that name who makes the program.
const char* const kMakerLine1 = "Field software for the Sondex penetration logger";
const char* const kMakerLine2 = "Made by the Talmaro developers";

}  // namespace

// An empty event or one with another handle is left alone. Item ids that form ranges are handled
// first and return; the switch takes the single ones. SAVE, GRAPH, LIST and SCRLIST test
// plotOnScreen() here themselves.
void App::dispatchMenuCommand(std::optional<UserEvent> event) {
    if (!event || event->handle != menu::HEADER) return;
    const int item = event->item;

    // Ten consecutive ids stand for 1 to 10 pens per plot: EEN + 3 gives 4. An id inserted inside
    // the range would shift the numbers after it.
    if (item >= menu::EEN && item <= menu::EEN + 9) {
        setDefaultPensPerPlot(item - menu::EEN + 1);
        writePreferences();
        return;
    }
    // Counts from 1 as well: CM1 gives 1 and CM5 gives 5, so these ids must stay consecutive.
    if (item >= menu::CM1 && item <= menu::CM5) {
        setDefaultPenSpeed(item - menu::CM1 + 1);
        writePreferences();
        return;
    }
    // Counts from 0, unlike the two ranges above: ENGELS gives 0.
    if (item >= menu::ENGELS && item <= menu::SPAANS) {
        setLanguage(item - menu::ENGELS);
        return;
    }

    switch (item) {
        case menu::LOAD:
            loadFile();
            break;
        case menu::SAVE:
            if (plotOnScreen()) exportText(dataFile, texts, person, paths.resultsDir);
            break;
        case menu::GRAPH:
            // Reachable only with a plot on screen; checked again for a shortcut.
            if (plotOnScreen() && reportPrinter) {
                // A named local, because printGraph takes its address and the analysis has to live
                // through the call.
                const analysis::PlotAnalysis analysed = analyseShownPlot();
                printGraph(*reportPrinter, person, display, dataFile, screen.graph, texts,
                           paths.resultsDir, &analysed);
            }
            break;
        case menu::LIST:
            if (plotOnScreen() && reportPrinter)
                printNumerical(*reportPrinter, person, dataFile, display.penEnabled,
                               display.averageMode, texts, paths.resultsDir, analysisReportPages());
            break;
        case menu::PREVPLOT:
            display.previousPlot();
            break;
        case menu::NEXTPLOT:
            display.nextPlot();
            break;
        case menu::SCRLIST:
            if (plotOnScreen()) showListScreen();
            break;
        case menu::PLOTINFO:
            showInfoScreen();
            break;
        case menu::CLOSE:
            // The question comes before the reset, while the plot is still on display.
            askSaveFirst();
            display.resetDisplay();
            break;
        case menu::LEAVE:
            // The menu and the close box; a person who stays can close again later.
            closeRequested = false;
            // Only a true result sets quitRequested; otherwise it keeps the value it had.
            if (penFiles.confirmLeave()) quitRequested = true;
            break;
        case menu::STYLE1:
        case menu::STYLE2:
        case menu::STYLE3:
            // The style numbers 0, 2 and 5 are not consecutive, so they cannot be computed from
            // the item id.
            setLineStyle(item == menu::STYLE1 ? 0 : item == menu::STYLE2 ? 2 : 5);
            writePreferences();
            break;
        case menu::GRID:
            toggleGrid();
            break;
        case menu::PROJ_DEL:
            planFiles.deleteDataFile();
            break;
        case menu::EDITPLAN:
            editPlan();
            break;
        case menu::LOADPLAN:
            // No path is given, so loadPlanCommand goes on to the plan editor even when no plan
            // was loaded.
            loadPlanCommand();
            break;
        case menu::PLAN_DEL:
            planFiles.deletePlanFile();
            break;
        case menu::SAVEPLAN:
            planFiles.savePlan();
            break;
        case menu::PLAN_CLOSE:
            closePlanCommand();
            break;
        case menu::CONEDEF:
            chooseDefaultConeCommand();
            break;
        case menu::FIRMA:
            companyPrompt();
            break;
        case menu::NRPLOTSDEF:
            plotCountPrompt();
            break;
        case menu::PROGPROJ:
        case menu::READ:
        case menu::CLEARMEM:
        case menu::IDENTIFYSX:
            // These four commands need the link. The port table is read again first, because
            // reloadPortTable closes the port when its device has changed, and linkReady() must
            // answer for the state after that.
            reloadPortTable();
            if (!link.linkReady()) {
                person.message(noLinkText());
                break;
            }
            if (item == menu::PROGPROJ) sendPlanCommand();
            if (item == menu::READ) readDataCommand();
            if (item == menu::CLEARMEM) clearMemoryCommand();
            if (item == menu::IDENTIFYSX) identifyCommand();
            break;
        case menu::INFO:
            person.message(aboutText());
            break;
        case menu::XFIT:
            toggleAxisFit();
            break;
        default:
            // Items without an action, and commands whose parts are not built yet.
            break;
    }
}

void App::updateMenuState() {
    followMenuState();
    person.processEvents();
}

// Works out the dimming from the plan and the display on each call, so it can be repeated at will;
// forgetMeasuredData calls it right after resetting the display.
void App::followMenuState() {
    const bool noPlanProject = plan.projectCount < 1;
    for (int item : {menu::PROGPROJ, menu::SAVEPLAN, menu::PLAN_CLOSE})
        screen.menus.setDimmed(item, noPlanProject);  // changes only what differs
    const bool noPlot = !display.plotShown;
    for (int item : {menu::RESULTS, menu::SAVE, menu::CLOSE, menu::AFDRUKKEN})
        screen.menus.setDimmed(item, noPlot);
}

// texts[161] and texts[163] are joined without a space between them; the only space added comes
// before the version.
std::string App::aboutText() const {
    return std::string("Korvan Talmaro Software\n\n") + kMakerLine1 + "\n" + kMakerLine2 + "\n\n" +
           texts[161] + texts[163] + " " + versionText();
}

// Shared by the close command and by loading and closing a plan, which ask before the measured
// data is forgotten.
void App::askSaveFirst() {
    penFiles.askSaveFirst();
}

}  // namespace talmaro
