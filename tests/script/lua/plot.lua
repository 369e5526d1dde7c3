-- PLOT, X_RANGE, the legend, markers and bars reached from Lua, with the
-- label procedures running inside PLOT.
local function eq(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
end
local function error_is(code, class, what)
  eq(G_ERROR() .. "/" .. G_ERRCLASS(), code .. "/" .. class, what)
end

eq(VEKT_INIT(8000), 18, "VEKT_INIT")

-- Before INITDATA: PLOT reports (84, 39) and leaves text mode; X_RANGE does
-- nothing; a marker needs no chart.
eq(PLOT(), nil, "PLOT's result")
error_is(84, 39, "PLOT before INITDATA")
eq(GRAPH_ACT(), 0, "still in text mode")
eq(X_RANGE(1, 0, 1), nil, "X_RANGE without a chart")
G_MARKER(10, 10, 1, 15)
eq(G_ERROR(), 0, "G_MARKER without a chart")

-- Marker divisors: set with numbers, read with references.
MARK_SIZE(100, 75)
local dx, dy = ref(0), ref(0)
MARK_SIZE(dx, dy)
eq(dx.value .. "x" .. dy.value, "100x75", "the divisors read back")
local one = ref(1)
MARK_SIZE(one, 5)
MARK_SIZE(dx, dy)
eq(one.value .. " " .. dx.value, "1 100", "one by reference and one not: nothing")
MARK_SIZE(200, 150)

-- A chart of texts: lines and bars.
INITDATA(3)
for i, month in ipairs({"Jan", "Feb", "Mar", "Apr", "May"}) do
  STORE_DATA(month, i, 6 - i)
end
SET_TYPE(1, 1)
SET_TYPE(2, 3)
local x_labels = {}
function DRAWXSCALE()
  local row = RET_VALUE()
  x_labels[#x_labels + 1] = QRETRIEVE(row)
  X_SCALE(QRETRIEVE(row), row)
end
function DRAWYSCALE()
  Y_SCALE(string.format("%g", RET_VALUE()), RET_VALUE())
end
eq(PLOT(), nil, "PLOT's result")
eq(GRAPH_ACT(), 4, "graphics switched on")
eq(table.concat(x_labels, " "), "Jan Feb Mar Apr May", "an X label per category")
eq(G_ERROR(), 0, "no error")

-- X_RANGE lays the chart out for the rows with X (the row numbers of a text
-- axis) in the range; PLOT(1) then draws the series only, and QNEXT goes on
-- from the first plotted row.
eq(X_RANGE(1, 1, 3), 0, "X_RANGE's layout")
eq(RET_XMIN() .. ".." .. RET_XMAX(), "0.0..4.0", "a text axis spans the stored rows")
eq(SERIES_SUM(1), 9.0, "the rows of Feb, Mar and Apr")
x_labels = {}
PLOT(1)
eq(#x_labels, 0, "no frame, no labels")
eq(QNEXT(), "Jan", "QNEXT after PLOT")
X_RANGE(0)
eq(SERIES_SUM(1), 15.0, "all rows again")

-- A label procedure's error comes out of PLOT; the engine carries on.
function DRAWXSCALE() error("no label today") end
local ok, message = pcall(PLOT)
eq(ok, false, "PLOT fails with its procedure")
assert(message:find("no label today"), message)
function DRAWXSCALE() end
eq(PLOT(), nil, "the next PLOT")

-- The legend and single bars.
LEGEND_SET(1, "line")
LEGEND_SET(2, "bars")
eq(LEGEND_SAY(500, 20, 1, 0, 0, 2), nil, "LEGEND_SAY's result")
eq(G_ERROR(), 0, "LEGEND_SAY drew")
LEGEND_SAY("500", 20, 1)
error_is(32, 3, "LEGEND_SAY with a text for x")
G_VBAR(300, 200, 320, 4, 14, 0.5)
G_HBAR(100, 200, 240, 8, 12, 1)
eq(G_ERROR(), 0, "single bars")
TEXTMODE()
