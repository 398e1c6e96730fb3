#pragma once
// GL textures by path: a picture registered in the resources given (engine::Image) wins, then a
// file under one of the search folders. A path that finds nothing logs one warning and draws
// white. Needs a current GL context.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gl.h"

#include "Image.h"
#include "platform/core/Resources.h"

namespace engine {

struct GlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

class TextureCache {
public:
    // The resources outlive the cache.
    explicit TextureCache(Resources& registered);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Folders tried in order for relative paths ("" is the working directory).
    void SetSearchFolders(std::vector<std::string> folders) { folders_ = std::move(folders); }

    const GlTexture& White() const { return white_; }
    // A round spot, opaque in the middle and clear at the rim (particles, glows).
    const GlTexture& SoftDot() const { return softDot_; }
    const GlTexture& Get(const std::string& path);
    // Pictures Get has sent to the GPU so far.
    long Loads() const { return loads_; }

    // A repeating, mipmapped texture of the picture.
    // Pictures that may be drawn smaller than they are get mipmaps and repeat; those always drawn
    // at their own size (texts) get neither: no mipmap pass when one comes, and clamped edges.
    enum class Use { Scaled, OwnSize };
    static GlTexture Upload(const Image& image, Use use = Use::Scaled);
    static void Free(GlTexture& texture);

private:
    struct Entry {
        GlTexture texture;
        std::weak_ptr<Image> source;  // the registered picture it was made from
    };
    std::shared_ptr<Image> Find(const std::string& path);

    Resources& registered_;
    std::vector<std::string> folders_{""};
    std::map<std::string, Entry> entries_;
    GlTexture white_;
    GlTexture softDot_;
    long loads_ = 0;
};

}  // namespace engine
