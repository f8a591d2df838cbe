#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {

// A loaded asset (texture, sprite, text, clip, template). Assets are shared: holders keep std::shared_ptr, the
// resource cache keeps one too, and UnloadUnusedAssets drops what only the cache holds. Destroying an asset frees
// its data at once and makes every Ref to it read as null; shared holders then see IsDestroyed(). An asset knows
// its shared owners, so code that is handed a plain pointer can share it again, and a script's handle shares it.
class Asset : public Object, public std::enable_shared_from_this<Asset>
{
public:
    using Object::Object;
    bool IsDestroyed() const { return GetHandle()->object == nullptr; }
    std::shared_ptr<const void> KeepAlive() const override { return weak_from_this().lock(); }

    // The resource path it was loaded from ("Shape/Map/City01"); empty for assets made in code. Templates write
    // asset fields by this path.
    const std::string& GetResourcePath() const { return m_resourcePath; }
    void SetResourcePath(std::string path) { m_resourcePath = std::move(path); }

protected:
    // Frees the asset's data (pixels, samples, bytes).
    virtual void Release() {}
    void DestroyNow() override
    {
        Release();
        InvalidateHandle();
    }

private:
    std::string m_resourcePath;
};

} // namespace engine
