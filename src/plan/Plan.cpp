#include "plan/Plan.h"

namespace talmaro {

void clearPlan(Plan& plan) {
    plan = Plan{};
}

}  // namespace talmaro
