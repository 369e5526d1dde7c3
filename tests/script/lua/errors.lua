-- Errors, memory refusal and line patterns seen from a script.
local function eq(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
end

-- Two errors in a row: the second remains, and each beeps.
T_ERR(4, 3)
T_ERR(24, 8)
eq(T_BEEPS(), 2, "beeps")
eq(G_ERROR(), 24, "the last code")
eq(G_ERROR(), 0, "G_ERROR clears the code")
eq(G_ERRCLASS(), 8, "the class survives G_ERROR")

T_ERR(66, 16)
eq(G_ERRCLASS(), 16, "G_ERRCLASS")
eq(G_ERROR(), 0, "G_ERRCLASS clears the code")
eq(G_ERRCLASS(), 16, "but not the class")

-- Blocks of 64505 bytes and more are refused with (15, 2).
eq(T_ALLOC(64504), 1, "the largest block")
eq(G_ERROR(), 0, "no error")
eq(T_ALLOC(64505), 0, "refused")
eq(G_ERROR(), 15, "code of a refused block")
eq(G_ERRCLASS(), 2, "class of a refused block")

-- Line patterns.
eq(G_LN_PAT(3, -3856), 3, "redefine and select")
eq(G_LN_PAT(), 3, "the current pattern")
eq(G_LN_PAT(11, 4660), 11, "a number outside the table is still stored")

-- A series index that is not finite is out of range for every series entry
-- point: (39, 6) and -1.
for _, name in ipairs({"SET_AXIS", "SET_TYPE", "SET_STYLE", "SET_LN_PAT", "SET_COLOR",
                       "LEGEND_SET", "SERIES_MIN", "SERIES_MAX", "SERIES_SUM"}) do
  for _, index in ipairs({0/0, 1/0, -1/0}) do
    local what = name .. "(" .. tostring(index) .. ", 4)"
    eq(_G[name](index, 4), -1, what)
    eq(G_ERROR() .. "/" .. G_ERRCLASS(), "39/6", what)
  end
end
