-- A whole chart: a year of monthly production with an area, bars, stacked
-- bars, a line with markers and markers on a second axis, a title, axis
-- titles, tick labels drawn by the script's own label procedures, a grid and
-- a legend.
--
--   build/apps/chartrun examples/chart_plot.lua                       (in a window)
--   build/apps/chartrun --headless --snapshots out --keys '<Enter>' examples/chart_plot.lua
--
-- The headless run saves the chart as out/chart_plot.png. The script checks
-- what the engine tells it; a check that fails stops it with a Lua error
-- (exit code 2).

local function check(condition, what)
  if not condition then error("check failed: " .. what, 2) end
end

-- Start-up: the data store and the text pool; the result is the graphics
-- mode PLOT will draw in (18 on a VGA: 640x480 in 16 colours).
local mode = VEKT_INIT(16000, 1000)
check(mode > 0, "a graphics adapter")

-- X and five series: 1 demand (an area), 2 and 3 the two workshops (bars,
-- the second stacked on the first), 4 the plan (a line with markers), 5 the
-- share of rejects (markers on the second Y axis).
INITDATA(6)
local months = {"Янв", "Фев", "Мар", "Апр", "Май", "Июн",
                "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"}
local demand = {18, 20, 21, 22, 24, 25, 27, 28, 27, 26, 24, 22}
local shop1 = {12, 14, 15, 13, 16, 18, 17, 19, 20, 18, 16, 15}
local shop2 = {8, 9, 7, 10, 11, 9, 12, 11, 10, 12, 13, 11}
local plan = {22, 22, 24, 24, 26, 26, 28, 28, 30, 30, 28, 26}
local rejects = {2.1, 1.8, 2.5, 1.6, 1.4, 1.9, 2.2, 1.7, 1.5, 1.3, 1.6, 1.2}
for i, month in ipairs(months) do
  check(STORE_DATA(month, demand[i], shop1[i], shop2[i], plan[i], rejects[i]) == i, "row " .. i)
end

-- Titles and scales.
G_LABEL("Выпуск продукции, 1990")
X_LABEL("Месяц")
Y_LABEL("Тонны")
Y_LABEL("Брак, %", 2)
SET_YUSER(1)
SET_YMIN(0)
SET_YMAX(40)
SET_YSTEP(5)
SET_YUSER(1, 2)
SET_YMIN(0, 2)
SET_YMAX(4, 2)
SET_YSTEP(0.5, 2)
SET_GRID(1, 1, 1)  -- dotted grid lines across the left Y axis

-- Colours: frame, grid, tick labels, axis titles, chart title, legend
-- background (black), plot background (none).
GRF_COLORS(15, 8, 7, 11, 14, 0, 0)

-- The series: type, style (marker or fill pattern), colour, legend text.
local series = {
  {2, 5, 9, "Спрос"},        -- area, hatched
  {3, 1, 10, "Цех 1"},       -- bars, solid
  {4, 8, 12, "Цех 2"},       -- stacked bars, lined
  {1, 3, 14, "План"},        -- line with diamonds
  {5, 6, 13, "Брак, %"},     -- crosses on the second axis
}
for i, s in ipairs(series) do
  SET_TYPE(i, s[1])
  SET_STYLE(i, s[2])
  SET_COLOR(i, s[3])
  LEGEND_SET(i, s[4])
end
SET_AXIS(5, 2)
SET_LN_PAT(4, 0)

-- Tick labels: the engine calls these for every labelled tick; the value of
-- an X tick on a text axis is the row number, whose text QRETRIEVE gives.
local x_labels, y_labels = 0, 0
function DRAWXSCALE()
  local row = RET_VALUE()
  X_SCALE(QRETRIEVE(row), row)
  x_labels = x_labels + 1
end
function DRAWYSCALE()
  local side = RET_SIDE()
  local format = string.format("%%%d.%df", math.floor(RET_YSIZE(side)), math.floor(RET_YDEC(side)))
  local value = RET_VALUE()
  Y_SCALE(string.format(format, value), value)
  y_labels = y_labels + 1
end

PLOT()
check(GRAPH_ACT() ~= 0, "graphics on")
check(x_labels == 12, "a label for every month, got " .. x_labels)
check(y_labels == 9 + 9, "nine labels on each Y axis, got " .. y_labels)
check(G_ERROR() == 0, "no engine error")

-- The legend in the upper left corner of the plot area, on its black box
-- with an outline 3 pixels out.
LEGEND_SAY(RET_XPIX1() + 8, RET_YPIX2() + 6, 1, 0, 0, 3)

snapshot("chart_plot")
print("Press a key to end.")
wait_key()
TEXTMODE()
