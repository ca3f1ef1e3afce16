#pragma once
// GDAL's messages of failures while an export runs, kept instead of printed: the first one is
// the cause an export names.
#include <string>

#include <cpl_error.h>

namespace talmaro {

class GdalFailures {
public:
    GdalFailures() {
        CPLErrorReset();
        CPLPushErrorHandlerEx(&GdalFailures::keep, this);
    }
    ~GdalFailures() { CPLPopErrorHandler(); }
    GdalFailures(const GdalFailures&) = delete;
    GdalFailures& operator=(const GdalFailures&) = delete;

    const std::string& first() const { return first_; }
    bool any() const { return any_; }

private:
    static void CPL_STDCALL keep(CPLErr level, CPLErrorNum, const char* message) {
        auto* self = static_cast<GdalFailures*>(CPLGetErrorHandlerUserData());
        if (self == nullptr || level < CE_Failure) return;
        if (!self->any_) self->first_ = message != nullptr ? message : "";
        self->any_ = true;
    }
    std::string first_;
    bool any_ = false;
};

}  // namespace talmaro
