/*
 * Makes textures, fills them and chooses how they blend, according to whether the renderer takes
 * colours multiplied by their alpha. paint() and the drawing code both ask blendsPremultiplied(),
 * so that pixels, corner colours and blend mode agree.
 */
#include "hosts/sdl/sdl_texture.h"

namespace brambleden {

SDL_BlendMode premultiplied(Blend blend) {
    const bool adds = blend == Blend::Additive;
    // The source is added as it is, and this is the share of the target that stays: all of it for
    // added light, or half under a source of half alpha.
    const SDL_BlendFactor kept = adds ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD);
}

bool blendsPremultiplied(SDL_Renderer* renderer) {
    // Finds out by setting the mode, which stays set on the renderer if it is accepted.
    return SDL_SetRenderDrawBlendMode(renderer, premultiplied(Blend::Normal)) == 0;
}

TextureHandle smoothTexture(SDL_Renderer* renderer, Size size) {
    TextureHandle texture(SDL_CreateTexture(renderer, kBitmapFormat, SDL_TEXTUREACCESS_STATIC,
                                            static_cast<int>(size.width),
                                            static_cast<int>(size.height)));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

bool paint(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* area,
           const Bitmap& bitmap) {
    if (blendsPremultiplied(renderer))
        return SDL_UpdateTexture(texture, area, bitmap.pixels.data(), bitmap.pitch()) == 0;
    return SDL_UpdateTexture(texture, area, bitmap.straightPixels().data(), bitmap.pitch()) == 0;
}

TextureHandle upload(SDL_Renderer* renderer, const Bitmap& bitmap) {
    TextureHandle texture = smoothTexture(renderer, {bitmap.width, bitmap.height});
    if (texture) paint(renderer, texture.get(), nullptr, bitmap);
    return texture;
}

Upload wholly(SDL_Texture* texture) {
    // Without a texture the sizes stay 0; Upload::at() then returns early and doesn't divide by
    // them.
    int width = 0, height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return {texture, Rect(0, 0, width, height), Size(width, height)};
}

}  // namespace brambleden
