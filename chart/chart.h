#pragma once
// The chart engine: what other folders include.

#include "chart/engine.h"
