#pragma once
// chart/render: axis scaling, value mapping and the chart pass, coordinate
// queries, chart frame, ticks, markers and bars, legend, PLOT.

#include "chart/render/axis_scaling.h"
#include "chart/render/axis_ticks.h"
#include "chart/render/chart_frame.h"
#include "chart/render/chart_pass.h"
#include "chart/render/coordinate_queries.h"
#include "chart/render/number_helpers.h"
#include "chart/render/series_drawing.h"
#include "chart/render/tick_labels.h"
#include "chart/render/value_to_pixel.h"
