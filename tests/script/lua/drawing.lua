-- The drawing primitives seen from a script on a VGA in 640x480x16.
local function eq(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
end

eq(VEKT_INIT(8000), 18, "VEKT_INIT chooses 640x480")
GRAPH_ON()

-- A line, and one that goes on from where it ended (a skip record).
eq(DRAW_LINE(10, 10, 100, 10, 15), nil, "DRAW_LINE has no result")
DRAW_LINE(-1347, 100, 60, 14)
-- Dashes: line pattern 1 is 8888h.
G_LN_PAT(1)
DRAW_LINE(10, 20, 25, 20, 15)
G_LN_PAT(0)

-- An outlined box filled solid in colour 4, corners in any order.
SET_FILL(1, 4)
eq(DRAW_BOX(200, 60, 150, 20, 15), nil, "DRAW_BOX has no result")

-- A filled triangle, closed from the array, relative to its origin.
SET_FILL(1, 2)
eq(DRAW_POLY(300, 20, {0, 0, 40, 0, 20, 40}, 15), nil, "DRAW_POLY has no result")
SET_FILL(0)

-- Wrong arguments reach the error callback and draw nothing.
DRAW_LINE(0, 0, "x", 400, 15)
eq(G_ERROR(), 4, "DRAW_LINE without four numbers")
eq(G_ERRCLASS(), 3, "class of DRAW_LINE's error")
DRAW_BOX(0, 400, 50)
eq(G_ERROR(), 5, "DRAW_BOX without four numbers")
DRAW_POLY(0, 400, 7, 15)
eq(G_ERROR(), 6, "DRAW_POLY without an array")
eq(G_ERRCLASS(), 3, "class of DRAW_POLY's error")

-- The host's colour table.
eq(COLOR_MAP(2), -1, "start value")
eq(COLOR_MAP(2, 300), 44, "the low 8 bits")
eq(COLOR_MAP(2), 44, "kept")
eq(COLOR_MAP(16, 1), nil, "outside 0..15")

snapshot("drawing")
