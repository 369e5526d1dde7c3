#pragma once
// chart/draw: point records, line patterns, lines, boxes and fills, polygons,
// world window.

#include "chart/draw/line_patterns.h"
#include "chart/draw/point_records.h"
#include "chart/draw/world_window.h"
