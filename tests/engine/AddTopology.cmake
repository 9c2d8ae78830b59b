# SPDX-License-Identifier: MIT
# Copies the engine's sources to DESTINATION and adds a topology to the copy
# by the design note's steps: its unit's file in topologies/ and its line at
# the end of the list.
#
#     cmake -DSOURCE=engine -DDESTINATION=copy -DUNIT=TopologyDummy.cpp -DLINE="..." -P AddTopology.cmake
file(REMOVE_RECURSE ${DESTINATION})
file(COPY ${SOURCE}/ DESTINATION ${DESTINATION} PATTERN CMakeLists.txt EXCLUDE)
file(COPY ${UNIT} DESTINATION ${DESTINATION}/topologies)
file(APPEND ${DESTINATION}/topologies/TopologyList.h "${LINE}\n")
