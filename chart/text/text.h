#pragma once
// chart/text: fonts and font files, text rendering, character-cell text,
// scaled text, angle functions.

#include "chart/text/angle_functions.h"
