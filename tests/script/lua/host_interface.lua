-- The host interface seen from a script: what the engine side receives.
local function eq(actual, expected, what)
  if actual ~= expected then
    error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
  end
end

-- Type bits: 1 character, 2 numeric, 4 logical, 8 date, 512 array, +32 by reference.
eq(T_INFO(nil, "a", 1.5, true, date("19900315"), {1}, ref(2), ref(nil), ref("x")),
   "9:0,1,2,4,8,512,34,32,33", "type bits")
eq(T_INFO(1, nil), "2:2,0", "an explicit nil is an argument")
eq(T_INFO(1), "1:2", "an absent argument is not")
eq(T_INFO(), "0:", "no arguments")

-- Integers: truncated toward zero, wrapped to 16 bits, 0 when not numeric.
eq(T_INTS(3.7, -3.7, 32768, 65535, 70000, -32769, "12", true, {5}, 0/0, math.huge),
   "3,-3,-32768,-1,4464,32767,0,0,0,0,0", "integers")
eq(T_DBL(-2.25), -2.25, "double")
eq(T_DBL(7), 7.0, "an integer as a double")
eq(math.type(T_DBL(7)), "float", "doubles come back as floats")
eq(T_DBL("1"), 0.0, "character is not numeric")

-- Strings and their lengths in bytes (code page 866 in the engine).
eq(T_STR("abc"), "abc|3", "string")
eq(T_STR(""), "|0", "empty string")
eq(T_STR(12), "<null>|0", "a number is not character")
eq(T_STR("Привет"), "Привет|6", "one byte a Cyrillic letter")

-- Dates: eight digits, eight blanks when empty.
eq(T_DATE(date("19900315")), "19900315", "date")
eq(T_DATE(date("")), "        ", "empty date")
eq(T_DATE("19900315"), "        ", "a text is no date")
eq(tostring(date("20000229")), "20000229", "date text")
eq(date("19900315") == date("19900315"), true, "equal dates")
eq(date("19900315") < date("19900316"), true, "dates in order")

-- Arrays: elements counted from 1.
local a = {10, "x", -7.9}
eq(T_ALEN(a), 3, "array length")
eq(T_ALEN(5), 0, "not an array")
eq(T_ELEM(a, 1), 10, "element 1")
eq(T_ELEM(a, 2), 0, "a character element")
eq(T_ELEM(a, 3), -7, "element 3")
eq(T_ELEM(a, 4), 0, "past the end")
eq(T_INFO(ref(a)), "1:544", "an array by reference")

-- Stores reach only arguments passed by reference.
local plain, r, n = 1, ref(1), ref(nil)
T_STORE(42, plain, r, n)
eq(plain, 1, "a plain variable is unchanged")
eq(r.value, 42, "stored by reference")
eq(math.type(r.value), "integer", "an integer is stored")
eq(n.value, 42, "stored into a reference to nil")
local s = ref("text")
T_STORE(-5, s)
eq(s.value, -5, "a character reference becomes numeric")
local untouched = ref("keep")
T_INTS(untouched)
eq(untouched.value, "keep", "no store, no change")
r.value = 7
eq(T_INTS(r), "7", "a reference passes its current value")

-- Results: a call that sets none gives one nil.
eq(T_NOTHING(), nil, "no result")
eq(select("#", T_NOTHING()), 1, "one value")
eq(math.type(G_ERROR()), "integer", "integer results")

-- The runtime keeps 10 characters of a name.
eq(G_ERRCLASSES, G_ERRCLASS, "a longer name reaches G_ERRCLASS")
eq(T_INFO_XYZ_ABC, nil, "unless its first 10 characters name no function")
