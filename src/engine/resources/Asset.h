#pragma once

#include "engine/core/Object.h"

namespace engine {

// A loaded asset (texture, sprite, text, clip). Assets are shared: holders keep std::shared_ptr, the resource
// cache keeps one too, and UnloadUnusedAssets drops what only the cache holds. Destroying an asset frees its
// data at once and makes every Ref to it read as null; shared holders then see IsDestroyed().
class Asset : public Object
{
public:
    using Object::Object;
    bool IsDestroyed() const { return GetHandle()->object == nullptr; }

protected:
    // Frees the asset's data (pixels, samples, bytes).
    virtual void Release() {}
    void DestroyNow() override
    {
        Release();
        InvalidateHandle();
    }
};

} // namespace engine
