-- The largest two-series chart the data store holds: 2,687 rows of two line
-- series, with a title, axis titles, ticks, tick labels and a legend, saved
-- as two_series_chart.png (640x480). The rows are read from a file of
-- "x a b" lines when one is given (three numbers at a time, the quickest way
-- plain Lua reads numbers), and computed otherwise.
--
--   build/apps/chartrun --headless --snapshots out bench/two_series_chart.lua [rows.txt]

local rows = arg[1]
VEKT_INIT(64504)
INITDATA(3)
if rows then
  local file = assert(io.open(rows))
  while true do
    local x, a, b = file:read("n", "n", "n")
    if not b then break end
    STORE_DATA(x, a, b)
  end
  file:close()
else
  for i = 0, 2686 do
    local t = i * 0.01
    STORE_DATA(t, 50 + 30 * math.sin(t * 1.3) + 5 * math.sin(t * 17),
               40 + 25 * math.cos(t * 0.7) + 4 * math.cos(t * 23))
  end
end

G_LABEL("Two signals")
X_LABEL("Time, s")
Y_LABEL("Value")
SET_TYPE(1, 1) SET_STYLE(1, 0) SET_COLOR(1, 14) LEGEND_SET(1, "Signal A")
SET_TYPE(2, 1) SET_STYLE(2, 0) SET_COLOR(2, 11) LEGEND_SET(2, "Signal B")

-- A tick label in the width and decimals the engine gives for its side.
local function tick_label(width, decimals)
  local side = RET_SIDE()
  local value = RET_VALUE()
  local format = string.format("%%%d.%df", math.floor(width(side)), math.floor(decimals(side)))
  return string.format(format, value), value
end
function DRAWXSCALE() X_SCALE(tick_label(RET_XSIZE, RET_XDEC)) end
function DRAWYSCALE() Y_SCALE(tick_label(RET_YSIZE, RET_YDEC)) end

PLOT()
LEGEND_SAY(RET_XPIX1() + 8, RET_YPIX2() + 6, 1, 0, 0, 3)
snapshot("two_series_chart")
