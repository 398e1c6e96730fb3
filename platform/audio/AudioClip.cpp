/*
 * Turns a resource path into a clip, asking the world's resources first and going to disk only
 * when they have none. The clip's length is read from the file's headers at load time.
 */
#include "AudioClip.h"

#include <filesystem>

#include "SoundLength.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

namespace engine {

namespace {

std::shared_ptr<AudioClip> FromDisk(Assets& assets, const std::string& path) {
    // The .ogg wins when both files exist. If it is there but cannot be read, the load fails
    // without trying the .wav.
    for (const char* extension : {".ogg", ".wav"}) {
        std::string file = assets.Path(path + extension);
        if (!std::filesystem::exists(file)) continue;
        std::string why;
        auto length = ReadSoundLength(file, why);
        if (!length) {
            Log::Warning("audio: " + file + " " + why);
            return nullptr;
        }
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::filesystem::path(path).filename().string();
        clip->path = path;
        clip->file = file;
        clip->length = *length;
        return clip;
    }
    Log::Warning("audio: no sound clip " + path + " under " + assets.Root());
    return nullptr;
}

}  // namespace

// The loader registered here keeps a reference to the world, so it must not run after that world
// is gone.
std::shared_ptr<AudioClip> AudioClip::Load(World& world, const std::string& path) {
    Resources& resources = world.resources();
    if (auto known = resources.Load<AudioClip>(path)) return known;
    // Set on every miss: clearing the resources for a new test drops the loader too.
    resources.SetLoader<AudioClip>([&world](const std::string& p) { return FromDisk(world.assets(), p); });
    return resources.LoadOrCreate<AudioClip>(path);
}

}  // namespace engine
