/*
 * Runs the choice of the default cone on working copies, so that the preferences change only in
 * okPressed(). The constructor copies the two user cones and the selected cone, editPressed()
 * changes the copies, and coneTexts() builds the list from them. chooseDefaultCone() opens the
 * view with the flow's screen, lets it run the handlers, closes it and then stores the
 * preferences. Once finished_ is set, the selection, edit and OK handlers ignore further calls.
 */
#include "plan/ConeDialogs.h"

#include <algorithm>

#include "plan/ConeTypes.h"
#include "settings/Preferences.h"
#include "settings/UiTexts.h"

namespace talmaro {

namespace {

// Indexes into the context's UI texts.
constexpr int kUiTextTitle = 128;
constexpr int kUiTextEdit = 177;
constexpr int kUiTextOk = 178;
constexpr int kUiTextCancel = 160;

// The angle ring holds the angles 0..99 at the index of the angle; a stored angle outside
// that range (an edited defaults file) shows as the nearest end.
int angleRingIndex(int angle) { return std::clamp(angle, 0, CONE_ANGLE_RING_ITEMS - 1); }

// An index outside the ring gives the nearest end instead of reading past the table.
int areaOfRingIndex(int index) {
    const std::vector<int>& values = coneAreaRingValues();
    return values[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(values.size()) - 1))];
}

}  // namespace

DefaultConeFlow::DefaultConeFlow(const PlanDialogsContext& context)
    : c_(context),
      area10_(context.preferences.userCone10Area),
      angle10_(context.preferences.userCone10Angle),
      area11_(context.preferences.userCone11Area),
      angle11_(context.preferences.userCone11Angle) {
    // A default cone outside the table (an edited defaults file) shows as the first cone.
    const int cone = context.preferences.defaultConeType;
    // Cones count from 1 and list items from 0: cone 10 selects item 9, while cone 0 or 12 selects
    // item 0.
    selected_ = cone >= 1 && cone <= CONE_TYPE_COUNT ? cone - 1 : 0;
}

std::vector<std::string> DefaultConeFlow::coneTexts() const {
    std::vector<std::string> texts;
    // Nine fixed cones followed by the two user cones keep each list index equal to the cone
    // number minus 1, which selected_ relies on.
    for (int cone = 1; cone < FIRST_USER_CONE; ++cone) texts.push_back(fixedConeText(cone));
    texts.push_back(userConeText(area10_, angle10_));
    texts.push_back(userConeText(area11_, angle11_));
    return texts;
}

DefaultConeScreen DefaultConeFlow::screen() const {
    DefaultConeScreen screen;
    screen.title = c_.texts[kUiTextTitle];
    screen.okText = c_.texts[kUiTextOk];
    screen.editText = c_.texts[kUiTextEdit];
    screen.cancelText = c_.texts[kUiTextCancel];
    screen.cones = coneTexts();
    screen.selected = selected_;
    return screen;
}

void DefaultConeFlow::coneSelected(int index) {
    // An index that names no cone, such as -1 for an empty selection, leaves the previous choice
    // in place.
    if (finished_ || index < 0 || index >= CONE_TYPE_COUNT) return;
    selected_ = index;
}

void DefaultConeFlow::editPressed() {
    if (finished_) return;
    UserConeForm form;
    for (int area : coneAreaRingValues()) form.areaItems.push_back(coneAreaRingText(area));
    for (int angle = 0; angle < CONE_ANGLE_RING_ITEMS; ++angle)
        form.angleItems.push_back(coneAngleRingText(angle));
    // The rings start at the working sizes, so a second edit continues from the first.
    form.selected = {coneAreaRingIndex(area10_), angleRingIndex(angle10_),
                     coneAreaRingIndex(area11_), angleRingIndex(angle11_)};

    // On OK all four sizes are taken from the rings, even untouched ones. A stored area of 5 is
    // shown as item 1 and so comes back as 10.
    if (const std::optional<UserConeRings> chosen = c_.views.cones.editUserCones(form)) {
        area10_ = areaOfRingIndex(chosen->area10);
        angle10_ = angleRingIndex(chosen->angle10);
        area11_ = areaOfRingIndex(chosen->area11);
        angle11_ = angleRingIndex(chosen->angle11);
    }
    // The list is filled again after Cancel too, with unchanged texts and the same selection.
    c_.views.cones.showCones(coneTexts(), selected_);
}

void DefaultConeFlow::okPressed() {
    if (finished_) return;
    Preferences& preferences = c_.preferences;
    preferences.defaultConeType = selected_ + 1;
    preferences.userCone10Area = area10_;
    preferences.userCone10Angle = angle10_;
    preferences.userCone11Area = area11_;
    preferences.userCone11Angle = angle11_;
    // Looked up after the user cones are set, so a user cone chosen and edited in the same
    // dialog gives its new sizes.
    if (const std::optional<ConeType> cone = lookupCone(preferences.defaultConeType, preferences)) {
        preferences.defaultConeArea = cone->area;
        preferences.defaultConeAngle = cone->angle;
    }
    finished_ = true;
}

void DefaultConeFlow::cancelPressed() { finished_ = true; }

void chooseDefaultCone(const PlanDialogsContext& context) {
    DefaultConeFlow flow(context);
    ConeDialogsView& view = context.views.cones;
    view.openDefaultCone(flow.screen());
    view.runDefaultCone(flow);
    view.closeDefaultCone();
    // The store callback is optional. It runs after the flow has ended, so it sees what
    // okPressed() wrote.
    if (context.storePreferences) context.storePreferences();
}

}  // namespace talmaro
