#pragma once

#include "core/reports/ReportData.h"

// Three posted weekly pay periods of January; employees are added by hand.
inline TReportData ThreePostedWeeks() {
    TReportData d;
    d.Company.Name = "Acme";
    d.Company.PayPeriodCount = 3;
    const char* dates[][3] = {{"01/06/2025", "01/12/2025", "01/17/2025"},
                              {"01/13/2025", "01/19/2025", "01/24/2025"},
                              {"01/20/2025", "01/26/2025", "01/31/2025"}};
    for (int k = 1; k <= 3; ++k) {
        d.Company.PPPDateFrom[k] = dates[k - 1][0];
        d.Company.PPPDateTo[k] = dates[k - 1][1];
        d.Company.PPPPayDate[k] = dates[k - 1][2];
    }
    return d;
}
