// SPDX-License-Identifier: MIT
#include "PowerSummary.h"

void AppendPowerSummary(Record& summary, const PadOptions& o) {
    if (o.power_dBm)
        summary.push_back(NumberField("power_dBm", *o.power_dBm));
    // Every power a report shows is in mW; rating_W stays for the programs that read it.
    if (o.rating_W) {
        Field watts = NumberField("rating_W", *o.rating_W);
        watts.inAligned = false;
        summary.push_back(watts);
        summary.push_back(NumberField("rating_mW", *o.rating_W * 1000.0));
    }
}

void AddPowerNotes(Report& report, const PadOptions& o) {
    if (o.power_dBm)
        report.powerTitle = "Power from a matched source of " + ShortestText(*o.power_dBm) + " dBm";
    if (o.rating_W)
        report.markNote = "! dissipates more than the rating of " + ShortestText(*o.rating_W * 1000.0) + " mW";
}
