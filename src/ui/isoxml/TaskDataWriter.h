#pragma once
// ISO 11783-10 task data (version 4.3) of a tillage prescription, written with Qt's XML writer:
// the folder TASKDATA holding TASKDATA.XML with
//   CTR  the customer                 FRM  the farm
//   PFD  the partfield, with its boundary as PLN (type 1) of LSG rings (1 outer, 2 holes) of PNT
//   TSK  one planned task (status 1) on them, naming the default (H), position-lost (I) and
//        out-of-field (J) treatment zones, with a TZN per zone: its code, designator, PLN
//        (type 2) polygons and a PDV of DDI 0033 (setpoint tillage depth) in millimetres.
// The folder is written beside the target and renamed into place when complete (an existing
// one is exchanged for it in one step, with `overwrite` only), so that a terminal never finds
// half a task.
#include <string>

#include "report/PrescriptionFiles.h"

namespace talmaro {

// The TASKDATA folder of a target: the target itself when it is named TASKDATA (any letter
// case), else TASKDATA inside it.
std::string taskDataFolder(const std::string& target);

// TASKDATA.XML's text.
std::string taskDataXml(const TaskDataPlan& plan);

TaskDataResult writeTaskData(const TaskDataPlan& plan, const std::string& target, bool overwrite);

}  // namespace talmaro
