-- The king list of the picking map reports its selection here; the map shows nothing more about the king yet.
ForceMapView = { CurrentKing = nil }

function ForceMapView.SetCurrentKing(king)
    ForceMapView.CurrentKing = king
end

function ForceMapView.UnSelectKing(king)
    if ForceMapView.CurrentKing == king then
        ForceMapView.CurrentKing = nil
    end
end
