#pragma once
// KIESKONUS, the menu command "Cone type default": the person picks the cone that new plan
// projects get, and may change the sizes of the two user-defined cones (10 and 11) in the
// editor USERFORMS on the way. The user-cone sizes change only when KIESKONUS is then closed
// with OK; the defaults file is written however the dialog ends.
//
// The flow decides; the window (ConeDialogsView) shows and reports the person's actions to
// the flow's handlers.
#include <optional>
#include <string>
#include <vector>

#include "plan/PlanDialogsContext.h"

namespace talmaro {

class DefaultConeFlow;

// What KIESKONUS shows.
struct DefaultConeScreen {
    std::string title;               // UI text 128
    std::string okText;              // KIESKONUS_OKBUTTON, UI text 178
    std::string editText;            // KIESKONUS_EDITBUTTON, UI text 177
    std::string cancelText;          // KIESKONUS_CANCELBUTTON, UI text 160
    std::vector<std::string> cones;  // KIESKONUS_LIST: the 11 cone texts, Latin-1
    int selected = 0;                // list index (cone - 1)
};

// Item indexes of the four rings of USERFORMS.
struct UserConeRings {
    int area10 = 0;   // USERFORMS_DIAM10
    int angle10 = 0;  // USERFORMS_DEGREE10
    int area11 = 0;   // USERFORMS_DIAM11
    int angle11 = 0;  // USERFORMS_DEGREE11
    bool operator==(const UserConeRings& o) const {
        return area10 == o.area10 && angle10 == o.angle10 && area11 == o.area11 &&
               angle11 == o.angle11;
    }
};

// What USERFORMS shows: its fixed title and labels, the ring items and the items selected.
struct UserConeForm {
    std::string title = "Edit userdef formats";
    std::string cone10Label = "Conus 10";
    std::string cone11Label = "Conus 11";
    std::string okText = "OK";
    std::string cancelText = "Cancel";
    std::vector<std::string> areaItems;   // 91: "0.0 cm²", "1.0 cm²" .. "9.9 cm²"
    std::vector<std::string> angleItems;  // 100: " 0°" .. "99°"
    UserConeRings selected;
};

class ConeDialogsView {
public:
    virtual ~ConeDialogsView() = default;
    // Builds KIESKONUS with its texts and list, and selects an item.
    virtual void openDefaultCone(const DefaultConeScreen& screen) = 0;
    // Replaces the list items (the user cones changed) and selects an item again.
    virtual void showCones(const std::vector<std::string>& cones, int selected) = 0;
    // Shows KIESKONUS modally; the person's actions go to the flow until it has finished.
    virtual void runDefaultCone(DefaultConeFlow& flow) = 0;
    // Shows USERFORMS modally; the ring items chosen on OK, nothing on Cancel or its close box.
    virtual std::optional<UserConeRings> editUserCones(const UserConeForm& form) = 0;
    // Discards the panels.
    virtual void closeDefaultCone() = 0;
};

// The decisions of KIESKONUS and USERFORMS, one handler per action of the person.
class DefaultConeFlow {
public:
    explicit DefaultConeFlow(const PlanDialogsContext& context);

    DefaultConeScreen screen() const;
    // KIESKONUS_LIST: the selected item changed.
    void coneSelected(int index);
    // KIESKONUS_EDITBUTTON: USERFORMS on the working user-cone sizes.
    void editPressed();
    // KIESKONUS_OKBUTTON: the selected cone becomes the default, the working sizes the user
    // cones of the preferences.
    void okPressed();
    // KIESKONUS_CANCELBUTTON and the close box: the preferences stay as they were.
    void cancelPressed();
    bool finished() const { return finished_; }

private:
    std::vector<std::string> coneTexts() const;

    PlanDialogsContext c_;
    // The user-cone sizes as edited in this dialog; they reach the preferences only with OK.
    int area10_, angle10_, area11_, angle11_;
    int selected_ = 0;
    bool finished_ = false;
};

// The menu command: runs the dialog, then writes the defaults file (storePreferences),
// after OK and Cancel alike.
void chooseDefaultCone(const PlanDialogsContext& context);

}  // namespace talmaro
