-- First steps with the chart engine: how a script calls it, how its errors
-- are read, and line patterns, without a chart. The whole charts are in
-- chart_plot.lua and in the recipes of docs/recipes.md.
--
--   build/apps/chartrun examples/first_steps.lua                 (in a window)
--   build/apps/chartrun --headless --keys '<Enter>' examples/first_steps.lua
--
-- Engine functions are globals of their upper-case names. Strings, numbers,
-- booleans, nil and tables pass as character, numeric, logical, NIL and array
-- values; date("YYYYMMDD") makes a date and ref(x) passes x by reference.

-- Line patterns: G_LN_PAT([number], [word]) selects pattern `number` (0 is
-- solid, 1..10 the table's), first redefining it when a 16-bit word is given;
-- it returns the pattern now selected.
print("line pattern at start:      " .. G_LN_PAT())
print("dotted pattern 1 selected:  " .. G_LN_PAT(1))
print("pattern 3 as F0F0h:         " .. G_LN_PAT(3, 0xF0F0))
print("pattern 3 still selected:   " .. G_LN_PAT())

-- Errors never stop a script: they beep and are kept for G_ERROR and
-- G_ERRCLASS, which a script reads after a call that may fail.
print("last error: " .. G_ERROR() .. ", class " .. G_ERRCLASS())

-- The engine calls these two procedures for every labelled tick of a chart;
-- inside them RET_VALUE and friends tell which tick to label.
function DRAWXSCALE() end
function DRAWYSCALE() end

snapshot("first_steps")
print("Press a key to end.")
local key, scan = wait_key()
print(string.format("key %q (scan code %d)", key, scan))
