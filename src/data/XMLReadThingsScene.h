#pragma once

#include "data/DataThingsScene.h"
#include "data/SheetReader.h"

// The reader of the scene objects' sprites ("Config/kq02/Things_Scene"), keyed by Sequence; a repeated key fails the
// load.
class XMLReadThingsScene : public SheetReader<XMLReadThingsScene, DataThingsScene>
{
public:
    using SheetReader::SheetReader;

    static constexpr SheetRules<DataThingsScene> kRules{
        &DataThingsScene::Sequence, false, SheetRepeat::Fail, nullptr, false, "场景ID不存在! key: "};
};
