#include "hosts/sdl/sdl_texture.h"

namespace brambleden {

SDL_BlendMode premultiplied(Blend blend) {
    const bool adds = blend == Blend::Additive;
    const SDL_BlendFactor kept = adds ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD);
}

bool blendsPremultiplied(SDL_Renderer* renderer) {
    return SDL_SetRenderDrawBlendMode(renderer, premultiplied(Blend::Normal)) == 0;
}

TextureHandle upload(SDL_Renderer* renderer, const Bitmap& bitmap) {
    TextureHandle texture(SDL_CreateTexture(renderer, kBitmapFormat, SDL_TEXTUREACCESS_STATIC,
                                            bitmap.width, bitmap.height));
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    if (blendsPremultiplied(renderer)) {
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
    } else {
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.straightPixels().data(), bitmap.pitch());
    }
    return texture;
}

Upload wholly(SDL_Texture* texture) {
    int width = 0, height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return {texture, Rect(0, 0, width, height), Size(width, height)};
}

}  // namespace brambleden
