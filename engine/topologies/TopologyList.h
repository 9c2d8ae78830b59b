// SPDX-License-Identifier: MIT
// The one list of topologies, in the order --topology lists them: each line
// names the topology and its unit's function (TopologyUnits.h). It is read
// where the list is spelled out, with BRENLOC_TOPOLOGY(name, unit) defined
// for the purpose, and so has no include guard.
BRENLOC_TOPOLOGY(Pi, PiUnit)
BRENLOC_TOPOLOGY(T, TUnit)
BRENLOC_TOPOLOGY(BridgedT, BridgedTUnit)
BRENLOC_TOPOLOGY(LSeriesFirst, LSeriesFirstUnit)
BRENLOC_TOPOLOGY(LShuntFirst, LShuntFirstUnit)
BRENLOC_TOPOLOGY(Series, SeriesUnit)
BRENLOC_TOPOLOGY(Shunt, ShuntUnit)
BRENLOC_TOPOLOGY(Splitter, SplitterUnit)
BRENLOC_TOPOLOGY(ReflectionLow, ReflectionLowUnit)
BRENLOC_TOPOLOGY(ReflectionHigh, ReflectionHighUnit)
BRENLOC_TOPOLOGY(QuarterWaveSeries, QuarterWaveSeriesUnit)
BRENLOC_TOPOLOGY(QuarterWaveShunt, QuarterWaveShuntUnit)
