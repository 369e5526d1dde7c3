-- The DOS file wrappers on a real file and on a missing one.
local function eq(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
end

local handle = T_FOPEN("sample.dat")
assert(handle ~= 0, "sample.dat opens")
eq(T_FREAD(handle, 4), "0123", "the first bytes")
eq(T_FSEEK(handle, 10), 10, "seek")
eq(T_FREAD(handle, 100), "ABCDEF", "the rest")
eq(T_FREAD(handle, 4), "", "at the end")
T_FCLOSE(handle)
eq(T_FOPEN("missing.dat"), 0, "a missing file")
eq(T_FREAD(77, 4), -1, "read on a bad handle")
eq(T_FSEEK(77, 0), -1, "seek on a bad handle")
