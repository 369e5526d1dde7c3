#pragma once
// chart/model: start-up and state, chart definition records, data store,
// property entry points, series ranges.

#include "chart/model/chart_records.h"
#include "chart/model/chart_setup.h"
#include "chart/model/chart_state.h"
#include "chart/model/data_buffers.h"
#include "chart/model/data_store.h"
#include "chart/model/dates.h"
#include "chart/model/engine_startup.h"
#include "chart/model/model_functions.h"
#include "chart/model/property_codes.h"
#include "chart/model/property_dispatch.h"
#include "chart/model/record_text.h"
#include "chart/model/series_ranges.h"
#include "chart/model/string_pool.h"
#include "chart/model/value_filters.h"
