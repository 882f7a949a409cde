#pragma once

namespace Config {

// One retention report threshold, in seconds of foreground time.
struct RetentionTimeReportDataConfig {
    int Id = 0;
    int ReportTimes = 0;
    int RetentionTime = 0;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("Id", r.Id);
        v("ReportTimes", r.ReportTimes);
        v("RetentionTime", r.RetentionTime);
    }
};

}  // namespace Config
