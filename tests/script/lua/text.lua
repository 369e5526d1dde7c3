-- Fonts, character-cell text and text widths seen from a script on a VGA.
local function eq(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
end

eq(VEKT_INIT(8000), 18, "VEKT_INIT chooses 640x480")
eq(CUR_FONT(), 1, "the start-up font")
eq(FONT_HGT(1), 14, "8x14")
eq(FONT_HGT(2), 16, "8x16 on a VGA")

-- A real bitmap font file, from the fixtures beside this folder.
local slot = FONT_OPEN("../../fixtures/fonts/IBMHSS10.FNT")
eq(slot, 4, "the first loaded font")
eq(FONT_HGT(slot), 10, "its glyph height")
eq(FONT_OPEN("missing.fnt"), -1, "a missing font file")
eq(G_ERROR(), 66, "its code")
eq(G_ERRCLASS(), 16, "its class")
eq(SEL_FONT(slot), slot, "selected")
eq(CUR_FONT(), slot, "now current")
eq(SEL_FONT(3), 0, "slot 3 stays empty")
eq(G_ERROR(), 68, "a bad slot")
eq(CUR_FONT(), slot, "still current")
eq(TEXT_WIDTH(slot, "W"), 11, "a proportional width")
eq(TEXT_WIDTH(1, "0000"), 32, "four ROM digits")

-- The grid of a font, and text written on it.
GRAPH_ON()
local rows, columns = ref(0), ref(0)
eq(G_SAY(rows, columns, 1), 0, "grid query")
eq(rows.value, 34, "480 / 14 rows")
eq(columns.value, 80, "80 columns")
eq(G_SAY(rows, columns, slot, 87), 0, "with the W as reference")
eq(columns.value, 58, "640 / 11 columns")
eq(G_SAY(0, 75, 1, 15, -1, "0123456789"), 5, "cut at the right edge")
eq(G_SAY(40, 0, 1, 15, -1, "x"), 0, "below the grid")
eq(G_SAY(0, 0, 1), nil, "a query needs references")
eq(G_ERROR(), 73, "wrong arguments")
eq(G_ERRCLASS(), 4, "their class")
TEXTMODE()
