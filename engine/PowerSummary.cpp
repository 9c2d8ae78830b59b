// SPDX-License-Identifier: MIT
#include "PowerSummary.h"

void AppendPowerSummary(Record& summary, const PadOptions& o) {
    if (o.power_dBm)
        summary.push_back(NumberField("power_dBm", *o.power_dBm));
    if (o.rating_W)
        summary.push_back(NumberField("rating_W", *o.rating_W));
}

void AddPowerNotes(Report& report, const PadOptions& o) {
    if (o.power_dBm)
        report.powerTitle = "Power from a matched source of " + ShortestText(*o.power_dBm) + " dBm";
    if (o.rating_W)
        report.markNote = "! dissipates more than the rating of " + ShortestText(*o.rating_W) + " W";
}
