#pragma once

#include "pages/installation/modes/AutoModeBounds.h"

#include <QString>

#include <functional>
#include <vector>

// How the seasonal combo boxes (ids 1 to 20) hold each other in order.
namespace AutoModeInterlocks {

// 1 outdoor (ids 1-4), 2 water (5-12), 3 room air (13-20); 0 for any other id.
int group(int id);
std::vector<int> groupIds(int group);
// The circuit-1 box that a circuit-2 box (ids 5-8, 13-16) drives with one circuit; 0 for the others.
int twin(int id);
// Key path of the id's stored value.
QString keyPath(int id);

// Range of an id: its table pair narrowed by the current values (°C) of its neighbours. With one
// circuit the circuit-2 boxes drop their term against circuit 1.
AutoModeBounds::Range range(int id, const AutoModeBounds::Range& table, const std::function<int(int)>& currentCelsius,
                            bool oneCircuit);

} // namespace AutoModeInterlocks
