-- The month's internal affairs: their screens come with the campaign.
InternalAffairsState = {}

function InternalAffairsState.OnEnter() end

function InternalAffairsState.OnExit() end
