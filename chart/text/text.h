#pragma once
// chart/text: fonts and font files, text rendering, character-cell text,
// scaled text, angle functions.

#include "chart/text/angle_functions.h"
#include "chart/text/cell_grid.h"
#include "chart/text/chart_text.h"
#include "chart/text/font_file.h"
#include "chart/text/font_record.h"
#include "chart/text/font_slots.h"
#include "chart/text/glyph_source.h"
#include "chart/text/scaled_text.h"
#include "chart/text/text_attrs.h"
#include "chart/text/text_background.h"
#include "chart/text/text_family.h"
#include "chart/text/text_render.h"
#include "chart/text/text_state.h"
