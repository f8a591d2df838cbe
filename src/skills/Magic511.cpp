/*
 * Sets the wide table, whose region is 100 against 24 in kNarrow.
 */
#include "skills/Magic511.h"

const Magic510::Table Magic510::kWide = {{5, 10, 15}, {"15008", "15009", "15010"}, 100, 100, -180};
