#pragma once
// chart/draw: point records, line patterns, lines, boxes and fills, polygons,
// world window.

#include "chart/draw/boxes.h"
#include "chart/draw/colour_map.h"
#include "chart/draw/crossing_buffer.h"
#include "chart/draw/draw_line.h"
#include "chart/draw/drawing_state.h"
#include "chart/draw/fill_block.h"
#include "chart/draw/fill_spans.h"
#include "chart/draw/line_core.h"
#include "chart/draw/line_patterns.h"
#include "chart/draw/point_records.h"
#include "chart/draw/polygons.h"
#include "chart/draw/world_window.h"
