#pragma once
// chart/model: start-up and state, chart definition records, data store,
// property entry points, series ranges.

#include "chart/model/chart_state.h"
