#pragma once

#include "framework/UtilityAnimation.h"
#include "framework/UtilityCollections.h"
#include "framework/UtilityDialogue.h"
#include "framework/UtilityDigest.h"
#include "framework/UtilityFiles.h"
#include "framework/UtilityGeneralFace.h"
#include "framework/UtilityGeneralNames.h"
#include "framework/UtilityGeneralTweens.h"
#include "framework/UtilityGeometry.h"
#include "framework/UtilityImages.h"
#include "framework/UtilityLists.h"
#include "framework/UtilityMath.h"
#include "framework/UtilityNetwork.h"
#include "framework/UtilityPicture.h"
#include "framework/UtilityRandom.h"
#include "framework/UtilityReflection.h"
#include "framework/UtilityScene.h"
#include "framework/UtilityScripts.h"
#include "framework/UtilitySort.h"
#include "framework/UtilityText.h"
#include "framework/UtilityTweens.h"
#include "framework/UtilityWidgets.h"

// The game's static helpers, assembled from one family per concern (a family is one file); a new family joins
// the list below.
struct Utility : UtilityText,
                 UtilityMath,
                 UtilityRandom,
                 UtilityGeometry,
                 UtilityDigest,
                 UtilityFiles,
                 UtilityCollections,
                 UtilityNetwork,
                 UtilityReflection,
                 UtilityScripts,
                 UtilityPicture,
                 UtilityScene,
                 UtilityAnimation,
                 UtilityWidgets,
                 UtilityImages,
                 UtilityTweens,
                 UtilityDialogue,
                 UtilityLists,
                 UtilityGeneralFace,
                 UtilityGeneralTweens,
                 UtilityGeneralNames,
                 UtilitySort
{
    // Both families make sprites: from a PNG file, and as a new object showing a sprite resource.
    using UtilityImages::CreateSprite;
    using UtilityPicture::CreateSprite;
};
