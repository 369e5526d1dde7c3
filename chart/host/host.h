#pragma once
// chart/host: the engine's side of the host runtime, errors, memory and file
// wrappers, the interrupt gate and the memory utilities.

#include "chart/host/dos_files.h"
#include "chart/host/engine_memory.h"
#include "chart/host/error_table.h"
#include "chart/host/errors.h"
#include "chart/host/far_ptr.h"
#include "chart/host/function_table.h"
#include "chart/host/host_interface.h"
#include "chart/host/host_memory.h"
#include "chart/host/host_runtime.h"
#include "chart/host/host_value.h"
#include "chart/host/interrupt_gate.h"
#include "chart/host/memory_utils.h"
