-- The world window and the angle functions seen from a script on a VGA.
local function eq(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
end
local function near(actual, expected, tolerance, what)
  if type(actual) ~= "number" or math.abs(actual - expected) > tolerance then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
end

eq(VEKT_INIT(8000), 18, "640x480")
eq(WIN_WIDTH(), 100.0, "start width")
eq(WIN_HEIGHT(), 100.0, "start height")
eq(WIN_XDIR(), 1, "start direction")

-- A height of 0 makes world units square on the screen.
eq(SET_WINDOW(100, 0, 0, 0, 1, -1), nil, "SET_WINDOW has no result")
near(WIN_HEIGHT(), 74.9609, 1e-4, "derived height")
eq(WIN_YDIR(), -1, "mirrored y")
eq(WIN_X0(), 0.0, "x0")

-- Bad calls change nothing.
eq(SET_WINDOW(0, 50, 0, 0, 1, 1), nil, "width 0")
eq(G_ERRCLASS(), 5, "a degenerate window")
eq(G_ERROR(), 0, "G_ERRCLASS cleared the code")
SET_WINDOW(10, 10, 0, 0, 1)
eq(G_ERROR(), 11, "five arguments")
eq(G_ERRCLASS(), 3, "a parameter error")
eq(WIN_WIDTH(), 100.0, "the window stays")

-- Angles in tenths of a degree.
near(G_SIN(300), 0.50000005, 5e-9, "sine of 30 degrees")
near(G_COS(0), 1.0000000053, 1e-10, "cosine of 0")
eq(G_ATAN2(3, 4), 531, "angle of (3, 4)")
eq(G_ATAN2(-1, 0), 1800, "angle of (-1, 0)")
eq(G_ATAN2(1, -0.0001), 3600, "just below the x axis")
eq(G_SIN("300"), nil, "a text angle")
eq(G_ERROR(), 12, "G_SIN's code")
eq(G_ATAN2(1), nil, "one argument")
eq(G_ERROR(), 14, "G_ATAN2's code")
