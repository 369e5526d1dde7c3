#pragma once
// Host-callable probes that tests offer beside the engine's functions, so a
// script can see what the engine side of the interface receives.

#include "chart/chart.h"

namespace script::testing {

// T_INFO(...)   "count:bits,bits,..." of its own arguments
// T_INTS(...)   host_param_int of each argument, comma-separated
// T_DBL(x)      host_param_double(1)
// T_STR(x)      host_param_str(1) ("<null>" when null) and its length, "text|len"
// T_DATE(x)     host_param_date(1)
// T_ELEM(a, i)  host_param_int(1, i);  T_ALEN(a): host_array_len(1)
// T_STORE(v, ...) stores v into every later argument
// T_NOTHING()   sets no result
// T_PROC(text)  runs DRAWXSCALE then DRAWYSCALE; returns "intact" when its own
//               frame (the text argument, the argument count) is unchanged after
// T_ALLOC(size) engine_alloc; returns 1 (and frees the block) or 0
// T_BEEPS()     complete beeps sounded so far
// T_ERR(c, k)   report_error(c, k)
// T_FOPEN(p), T_FREAD(h, n) (the text read, or -1), T_FSEEK(h, o) (the
//               position, or -1), T_FCLOSE(h)
// T_EXIT(code)  program exit
// T_THROW()     throws a C++ exception, as a bug in an engine function would
// T_STRICT()    from now on an engine error whose code and class are not in the
//               engine's error table throws, so the script stops there
void register_probe_functions(chart::FunctionTable& table);

}  // namespace script::testing
