#pragma once

#include "framework/UtilityCollections.h"
#include "framework/UtilityDigest.h"
#include "framework/UtilityFiles.h"
#include "framework/UtilityGeometry.h"
#include "framework/UtilityMath.h"
#include "framework/UtilityNetwork.h"
#include "framework/UtilityRandom.h"
#include "framework/UtilityReflection.h"
#include "framework/UtilityScripts.h"
#include "framework/UtilityText.h"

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
                 UtilityScripts
{
};
