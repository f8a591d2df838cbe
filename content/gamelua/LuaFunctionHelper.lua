-- The script side of the host's table reads: data tables are module tables named after the table, with their
-- rows in sections.
LuaFunctionHelper = {}

-- The global at a dotted name ("A.B" is field B of global A), or nil.
local function Lookup(name)
    local value = _G
    for part in string.gmatch(name, "[^%.]+") do
        if type(value) ~= "table" then
            return nil
        end
        value = value[part]
    end
    return value
end

-- The section of a data table, or one row of it with an index.
function LuaFunctionHelper.GetLuaTable(luaName, sectionName, index)
    local data = Lookup(luaName)
    if type(data) ~= "table" then
        return nil
    end
    local section = data[sectionName]
    if index ~= nil then
        return type(section) == "table" and section[index] or nil
    end
    return section
end

function LuaFunctionHelper.GetLuaValue(name)
    return Lookup(name)
end

-- One row as a table of fields, for the host to read as text by field name: row `index` of the section, or the
-- section itself when it is the row.
function LuaFunctionHelper.GetTable(luaName, sectionName, index)
    local row = LuaFunctionHelper.GetLuaTable(luaName, sectionName, index)
    if type(row) ~= "table" then
        return nil
    end
    local fields = {}
    for key, value in pairs(row) do
        fields[key] = value
    end
    return fields
end
