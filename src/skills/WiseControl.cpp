#include "skills/WiseControl.h"

void WiseControl::CheckHouXuanChuZhen()
{
    IsHouXuanChuZhen = false;
}
