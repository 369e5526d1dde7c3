-- The display functions seen from a script on a VGA.
local function eq(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
end

eq(DISP_TYPE(), 0, "no display before detection")
eq(ADAPT_TYPE(), 0, "no adapter before detection")
eq(VEKT_INIT(8000), 18, "VEKT_INIT chooses 640x480")
eq(DISP_TYPE(), 4, "VGA analog display")
eq(ADAPT_TYPE(), 4, "VGA adapter")

-- GRAPHMODE chooses without switching.
eq(GRAPHMODE(3), 16, "640x350")
eq(GRAPHMODE(1), 13, "320x200 as BIOS mode 0Dh")
eq(GRAPHMODE(7), -1, "no such request")
eq(G_ERROR(), 34, "code of an unavailable class")
eq(G_ERRCLASS(), 6, "its class")
eq(GRAPHMODE("4"), -1, "a request must be a number")
eq(G_ERROR(), 0, "without an error")
eq(GRAPHMODE(4), 18, "640x480")
eq(CUR_MODE(), 0, "still no graphics mode")

GRAPH_ON()
eq(CUR_MODE(), 18, "the switch")
eq(MAX_X(), 639, "width")
eq(GRAPHMODE(3), -1, "not while graphics is on")

-- Fills and patterns.
eq(SET_FILL(2, nil, 14, 1), 2, "pattern fill")
eq(SET_FILL(), 2, "the pattern stays")
eq(DEF_FL_PAT(3, {1, 2, 3, 4, 5, 6, 7, 8}, 9, 10), nil, "DEF_FL_PAT has no result")
eq(DEF_FL_PAT(12, {1, 2, 3, 4, 5, 6, 7, 8}), nil, "outside 2..10: nothing")

-- Palette entries of the VGA, set at once while graphics is on.
eq(PAL_ENTRY(1, 63), 63, "set")
eq(PAL_ENTRY(1), 63, "read back")
eq(PAL_ENTRY(1, 64), 63, "out of range: unchanged")
eq(PAL_ENTRY(16, 1), nil, "no such entry")
eq(SET_CGAPAL(1, 0), nil, "SET_CGAPAL has no result")
eq(SET_DEVICE(1), nil, "no output devices")

TEXTMODE()
eq(CUR_MODE(), 3, "text again")
SET_ADAPT(1)
eq(ADAPT_TYPE(), 1, "overridden: CGA")
eq(DISP_TYPE(), 1, "with a CGA display")
SET_ADAPT(7)
eq(ADAPT_TYPE(), 1, "other codes change nothing")
