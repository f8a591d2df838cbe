#pragma once

namespace engine::demo {

// The UI demo: on the canvas "UI Root" (1280 x 720 design units) a button that counts its clicks ("Button",
// "ClickCount"), a toggle group of three ("Toggles/Toggle1".."Toggle3", reported in "Toggles/Chosen"), a slider
// ("Volume"), a scroll list of thirty generals with a scrollbar ("ScrollList", its "Viewport/Content" and
// "Scrollbar"), an input field ("NameInput", echoed in "Greeting") and Chinese texts of several lengths
// ("Texts/Short", "Texts/Medium", "Texts/Long"). F1 shows the log viewer, Escape quits.
void BuildUiDemo();

} // namespace engine::demo
