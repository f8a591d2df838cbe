-- The skill "落雷": a bolt falls on the enemy army's centre half a second into the cast, then the skill ends.
MagicThunder = {}

-- Frames from the start to the bolt, and from the bolt to the end.
local BOLT_FRAME = 30
local END_FRAME = 45
local REGION = 150

function MagicThunder.Initialize(side, magicID)
    MagicThunder.side = side
    MagicThunder.magicID = magicID
    MagicThunder.frame = 0
    -- The row of the skill being started is the driver's most recent one only now.
    import("MagicControl")
    local info = MagicControl.Instance.m_magicInfo
    MagicThunder.damage = info ~= nil and tonumber(info.ATTACK) or 0
end

function MagicThunder.Update()
    import("WarControl")
    import("MagicControl")
    MagicThunder.frame = MagicThunder.frame + 1
    if MagicThunder.frame == BOLT_FRAME then
        local war = WarControl.Instance
        local enemy = MagicControl.Instance:GetEnemySide(MagicThunder.side)
        war:OnMagicHitChecking(MagicThunder.side, MagicThunder.damage, war:GetArmyCentrePoint(enemy), REGION, false)
    elseif MagicThunder.frame == END_FRAME then
        MagicControl.Instance:OnMagicOver(MagicThunder.magicID)
    end
end
