#include "core/util/States.h"

const QStringList& StateCodes() {
    static const QStringList codes = {
        "AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "GU", "HI", "IA",
        "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT",
        "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "OR", "PA", "PR", "RI",
        "SC", "SD", "TN", "TX", "UT", "VA", "VI", "VT", "WA", "WI", "WV", "WY",
    };
    return codes;
}

const QStringList& StateNames() {
    static const QStringList names = {
        "Alaska",         "Alabama",      "Arkansas",       "Arizona",
        "California",     "Colorado",     "Connecticut",    "District of Columbia",
        "Delaware",       "Florida",      "Georgia",        "Guam",
        "Hawaii",         "Iowa",         "Idaho",          "Illinois",
        "Indiana",        "Kansas",       "Kentucky",       "Louisiana",
        "Massachusetts",  "Maryland",     "Maine",          "Michigan",
        "Minnesota",      "Missouri",     "Mississippi",    "Montana",
        "North Carolina", "North Dakota", "Nebraska",       "New Hampshire",
        "New Jersey",     "New Mexico",   "Nevada",         "New York",
        "Ohio",           "Oklahoma",     "Oregon",         "Pennsylvania",
        "Puerto Rico",    "Rhode Island", "South Carolina", "South Dakota",
        "Tennessee",      "Texas",        "Utah",           "Virginia",
        "Virgin Islands", "Vermont",      "Washington",     "Wisconsin",
        "West Virginia",  "Wyoming",
    };
    return names;
}

int StateIndex(const QString& code) {
    const QStringList& codes = StateCodes();
    for (int i = 0; i < kStateCount; ++i)
        if (codes[i].compare(code, Qt::CaseInsensitive) == 0) return i;
    return kStateCount;
}

QString StateName(const QString& code) {
    return StateNameOf(StateIndex(code) + 1);
}

QString StateCode(int stateNum) {
    return stateNum >= 1 && stateNum <= kStateCount ? StateCodes()[stateNum - 1] : QString();
}

QString StateNameOf(int stateNum) {
    return stateNum >= 1 && stateNum <= kStateCount ? StateNames()[stateNum - 1] : QString();
}
