-- A chart whose tick labels the script draws: DRAWXSCALE and DRAWYSCALE read
-- the tick being labelled with RET_VALUE and RET_SIDE, format it with the
-- width and decimals of its axis, and hand it to X_SCALE or Y_SCALE.
local function eq(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
end

-- Nothing to read before there is a chart.
eq(RET_VALUE(), nil, "RET_VALUE before INITDATA")
eq(RET_SIDE(), nil, "RET_SIDE before INITDATA")
eq(ATX(12.7, 1), 12, "ATX on a chart axis before INITDATA")

eq(VEKT_INIT(8000), 18, "VEKT_INIT chooses 640x480")
INITDATA(3)
for x = 0, 10 do STORE_DATA(x, x * x / 100, 20 - 2 * x) end
SET_TYPE(1, 1)
SET_TYPE(2, 1)
SET_AXIS(2, 2)
SET_S_FONT(2)
G_LABEL("Tick labels")

local function format(value, width, decimals)
  return string.format("%" .. math.floor(width) .. "." .. math.floor(decimals) .. "f", value)
end

local x_labels, y_labels = {}, {[1] = {}, [2] = {}}
function DRAWXSCALE()
  local value = RET_VALUE()
  local text = format(value, RET_XSIZE(), RET_XDEC())
  x_labels[#x_labels + 1] = text
  eq(X_SCALE(text, value), nil, "X_SCALE has no result")
end
function DRAWYSCALE()
  local side = RET_SIDE()
  local value = RET_VALUE()
  local text = format(value, RET_YSIZE(side), RET_YDEC(side))
  table.insert(y_labels[side], text)
  -- Inside the procedure, ATY maps on the axis being labelled.
  eq(ATY(value, 1), ATY(value, 1, side), "ATY on the side being labelled")
  Y_SCALE(text, value)
end

PLOT(2)
eq(table.concat(x_labels, " "), " 0  1  2  3  4  5  6  7  8  9 10", "X labels")
eq(table.concat(y_labels[1], " "), "0.0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0", "left Y labels")
eq(table.concat(y_labels[2], " "), " 0  2  4  6  8 10 12 14 16 18 20", "second Y labels")
eq(RET_SIDE(), 2, "the last side labelled")
eq(RET_VALUE(), 20, "the last tick labelled")
eq(ATX(10, 1), math.floor(RET_XPIX2()), "the X maximum at the plot area's right")
eq(ATY(0, 1, 1), math.floor(RET_YPIX1()), "the left Y minimum at the plot area's bottom")

-- Wrong arguments reach the error callback and draw nothing.
X_SCALE("x")
eq(G_ERROR(), 22, "X_SCALE with one argument")
eq(G_ERRCLASS(), 3, "its class")
Y_SCALE("y", "z")
eq(G_ERROR(), 23, "Y_SCALE without a number")
eq(ATX(5), -1, "ATX without a mode")
eq(G_ERROR(), 27, "ATX's error")
eq(ATX(5, 7), 5, "ATX in another mode")

snapshot("tick_labels")
TEXTMODE()
