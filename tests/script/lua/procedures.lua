-- DRAWXSCALE and DRAWYSCALE run inside an engine call; the engine calls they
-- make are served in frames of their own.
local function eq(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
end

local seen = {}
function DRAWXSCALE()
  seen[#seen + 1] = "x:" .. T_INFO(1, "two")
  local r = ref(0)
  T_STORE(9, r)
  seen[#seen + 1] = r.value
end
function DRAWYSCALE()
  seen[#seen + 1] = "y:" .. T_STR("inner")
end
eq(T_PROC("outer text"), "intact", "the outer frame")
eq(table.concat(seen, " "), "x:2:2,1 9 y:inner|5", "what the procedures saw")

-- A procedure's error stops the engine call's other procedures and comes out
-- of the engine call.
local y_ran = false
function DRAWXSCALE() error("label failed") end
function DRAWYSCALE() y_ran = true end
local ok, message = pcall(T_PROC, "x")
eq(ok, false, "the call fails")
assert(message:find("procedures%.lua:%d+: label failed"), "the procedure's own place: " .. message)
eq(y_ran, false, "DRAWYSCALE was skipped")

-- Without the procedures there is nothing to run.
DRAWXSCALE, DRAWYSCALE = nil, nil
eq(T_PROC("x"), "intact", "no procedures")
