/*
 * Decodes a picture file into a texture and writes that texture's raw data beside it. The steps
 * run strictly in order and stop at the first failure, so the output file is not touched unless
 * reading and decoding worked. As a scene component it converts once on start and ignores the
 * result.
 */
#include "framework/tools/TestPNGTextureData.h"

#include "engine/core/Application.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/resources/Texture.h"

bool TestPNGTextureData::Convert(const std::filesystem::path& folder)
{
    std::filesystem::path picture = folder / PictureName;
    auto bytes = engine::FileSystem::ReadAllBytes(picture);
    if (!bytes) {
        engine::Log::Error("TestPNGTextureData: cannot read " + picture.string());
        return false;
    }
    // Made small; decoding gives it the picture's size.
    std::shared_ptr<engine::Texture> texture = engine::Texture::Create(2, 2);
    if (!texture->LoadImage(*bytes, picture.string())) {
        return false;
    }
    texture->Apply();
    std::filesystem::path output = folder / BytesName;
    if (!engine::FileSystem::WriteAllBytes(output, texture->GetRawData())) {
        engine::Log::Error("TestPNGTextureData: cannot write " + output.string());
        return false;
    }
    return true;
}

void TestPNGTextureData::Start()
{
    Convert(engine::Application::Get().DataFolder());
}
