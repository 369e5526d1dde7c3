-- A chart's data and settings: numbers, dates and texts stored, every value
-- read back.
--
--   build/apps/chartrun examples/chart_data.lua                 (in a window)
--   build/apps/chartrun --headless examples/chart_data.lua
--
-- The script checks what it reads: a value that differs from what was stored
-- stops it with a Lua error (exit code 2).

local function expect(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
  print(string.format("  %-34s %s", what, tostring(actual)))
end

-- The engine's errors never stop a script; G_ERROR reads (and clears) the
-- last one's code, G_ERRCLASS its class.
local function expect_error(code, class, what)
  local got_code = G_ERROR()
  expect(got_code .. ", class " .. G_ERRCLASS(), code .. ", class " .. class, what)
end

-- Start-up: a data store of 8000 bytes and a text pool of 1000. The result is
-- the graphics mode the chart will be drawn in (18 on a VGA).
print("Start-up")
local mode = VEKT_INIT(8000, 1000)
expect(mode, 18, "VEKT_INIT(8000, 1000)")
expect(VEKT_INIT(16000), -2, "a second VEKT_INIT")
expect(GRAPH_ACT(), 0, "graphics not on yet")
expect(MAX_X() .. "x" .. MAX_Y(), "639x479", "extents of the chosen mode")

-- A chart of numbers: X and two series.
print("Numbers")
INITDATA(3)
expect(RET_COLS(), 3, "columns")
expect(RET_CAPAC(), 333, "rows that fit (8000 / 3 / 8)")
expect(G_LABEL("Step response"), "Step response", "chart title")
expect(X_LABEL("Time, s"), "Time, s", "X axis title")
expect(Y_LABEL("Output"), "Output", "left Y axis title")
expect(Y_LABEL("Control", 2), "Control", "second Y axis title")
expect(SET_TYPE(1, 1), 1, "series 1: lines with markers")
expect(SET_TYPE(2, 5), 5, "series 2: plot type 5")
expect(SET_AXIS(2, 2), 2, "series 2 on the second Y axis")
expect(SET_COLOR(1, 14), 14, "series 1 colour")
expect(SET_COLOR(1, 16), 14, "colour 16 is refused")
expect(SET_STYLE(2, 4), 4, "series 2 marker style")
expect(SET_LN_PAT(1, 2), 2, "series 1 line pattern")
expect(LEGEND_SET(1, "x(t)"), "x(t)", "series 1 legend")
expect(LEGEND_SET(2, "u(t)"), "u(t)", "series 2 legend")
expect(SET_GRID(1, 1, 3), 1, "grid on the left Y axis")
expect(SET_XEVERY(0), 1, "label every tick (0 counts as 1)")
expect(SET_YMIN(0), 0.0, "user minimum of the left Y axis")
expect(SET_YMAX(1.5), 1.5, "user maximum")
expect(SET_YUSER(1), 1, "user scale on")

local rows = {}
for i = 0, 10 do
  local t = i * 0.5
  local x = 1 - math.exp(-t)
  local u = 2 * math.exp(-t)
  rows[#rows + 1] = {t, x, u}
  expect(STORE_DATA(t, x, u), i + 1, string.format("STORE_DATA(%.1f, ...)", t))
end
expect(RET_ROWS(), #rows, "rows stored")
for r, row in ipairs(rows) do
  for column = 0, 2 do
    local value = CELL(r, column)
    if value ~= row[column + 1] then
      error(string.format("CELL(%d, %d) is %s", r, column, tostring(value)))
    end
  end
end
print("  every cell read back by CELL")
expect(CELL(11, 1, 0.25), 0.25, "CELL writes a cell")
expect(CELL(400, 1), nil, "CELL outside the store")
expect_error(85, 6, "CELL(400, 1)")

-- Only some rows plotted: BUFF_LIMIT sets the range, and with two variables
-- passed by reference reports it.
BUFF_LIMIT(3, 8)
local first, last = ref(0), ref(0)
BUFF_LIMIT(first, last)
expect(first.value .. ".." .. last.value, "3..8", "plotted rows")
BUFF_LIMIT()
BUFF_LIMIT(first, last)
expect(first.value .. ".." .. last.value, "1..11", "all rows again")

-- The chart's colours: numbers set slots, references receive them.
GRF_COLORS(nil, 7, nil, nil, nil, 1)
local frame, grid, legend_back = ref(0), ref(0), ref(0)
GRF_COLORS(frame, grid, nil, nil, nil, legend_back)
expect(frame.value .. "," .. grid.value .. "," .. legend_back.value, "15,7,1", "colour slots 1, 2, 6")

-- A chart of dates: the first row fixes the X kind; dates are stored as day
-- numbers from 1900-01-01.
print("Dates")
INITDATA(2)
expect(STORE_DATA(date("19000101"), 10), 1, "1900-01-01")
expect(STORE_DATA(date("19000301"), 12), 2, "1900-03-01")
expect(STORE_DATA(date("19900315"), 17), 3, "1990-03-15")
expect(CELL(1, 0), 0.0, "day number of 1900-01-01")
expect(CELL(2, 0), 59.0, "day number of 1900-03-01")
expect(CELL(3, 0), 32945.0, "day number of 1990-03-15")
expect(CELL(3, 1), 17.0, "its value")
expect(SET_XMIN(date("19900101")), 32872.0, "X minimum given as a date")
expect(SET_TYPE(0, 3), 1, "series 0 keeps the X kind (1: dates)")

-- A chart of texts: each X text goes to the text pool, the X cell holds the
-- row number.
print("Texts")
INITDATA(2)
local months = {"Jan", "Feb", "Mar", "Apr"}
for i, month in ipairs(months) do
  expect(STORE_DATA(month, i * 10), i, "STORE_DATA(\"" .. month .. "\", " .. i * 10 .. ")")
end
for i, month in ipairs(months) do
  expect(QRETRIEVE(i - 1), month, "QRETRIEVE(" .. (i - 1) .. ")")
  expect(CELL(i, 0), i - 1.0, "X cell of row " .. i)
  expect(CELL(i, 1), i * 10.0, "Y cell of row " .. i)
end
for _, month in ipairs(months) do expect(QNEXT(), month, "QNEXT()") end
expect(QNEXT(), nil, "QNEXT past the last text")
expect_error(25, 8, "QNEXT()")

-- Settings read back after a reset: the defaults.
print("Defaults")
VKT_RESET()
expect(G_LABEL(), "", "chart title")
expect(SET_COLOR(1), 14, "series 1 colour (15 - 1)")
expect(SET_STYLE(1), 1, "series 1 style")
expect(SET_BARFRC(), 0.75, "bar fraction")
expect(SET_VAL16(), 10, "chart value 16")
expect(SET_TYPE(5, 1), -1, "series 5 of a 2-column chart")
expect_error(39, 6, "SET_TYPE(5, 1)")

-- The screen: graphics on and back to text.
print("Screen")
GRAPH_ON()
expect(GRAPH_ACT(), 4, "graphics on (class 4)")
expect(CUR_MODE(), 18, "mode 12h")
TEXTMODE()
expect(GRAPH_ACT(), 0, "back in text mode")

-- The buffers freed: nothing more is stored.
VEKT_CLOSE()
expect(STORE_DATA("May", 50), -1, "STORE_DATA after VEKT_CLOSE")
expect_error(24, 8, "STORE_DATA after VEKT_CLOSE")
expect(QRETRIEVE(0), nil, "the texts went with their pool")
expect_error(25, 8, "QRETRIEVE(0)")
print("All values read back.")
