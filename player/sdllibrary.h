#pragma once

// SDL2 and SDL2_image, loaded the first time the preview starts rather than
// with the program: a run that never plays (the automatic mode, --help)
// does not pay for loading them and the twenty-odd libraries they pull in.
//
// Calls go through the table: sdl().SDL_Init(...). The declarations come
// from SDL's own headers, so every pointer has SDL's exact type.

#include <QString>

#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

// One line per group of calls.
// clang-format off
#define QS_SDL_FUNCTIONS(X)                                                                       \
    X(SDL_Init) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_Quit) X(SDL_GetError)             \
    X(SDL_SetHint) X(SDL_GetHint) X(SDL_TLSCleanup) X(SDL_ShowCursor)                             \
    X(SDL_OpenAudio) X(SDL_CloseAudio) X(SDL_PauseAudio) X(SDL_LockAudio) X(SDL_UnlockAudio)      \
    X(SDL_CreateWindowFrom) X(SDL_SetWindowSize) X(SDL_DestroyWindow)                             \
    X(SDL_CreateRenderer) X(SDL_GetRendererInfo) X(SDL_SetRenderDrawColor) X(SDL_RenderClear)     \
    X(SDL_RenderCopy) X(SDL_RenderPresent) X(SDL_DestroyRenderer) X(SDL_GL_GetProcAddress)        \
    X(SDL_CreateTexture) X(SDL_UpdateYUVTexture) X(SDL_SetTextureScaleMode) X(SDL_QueryTexture)   \
    X(SDL_DestroyTexture)
// clang-format on

struct SdlLibrary
{
#define QS_SDL_POINTER(name) decltype(&::name) name = nullptr;
    QS_SDL_FUNCTIONS(QS_SDL_POINTER)
    // From SDL2_image; null without it (the player then draws no background).
    QS_SDL_POINTER(IMG_LoadTexture)
#undef QS_SDL_POINTER

    // Every SDL2 function above was found.
    bool loaded = false;
    // Why not, when not.
    QString error;
};

// The table, loaded on the first call (from any thread); it stays loaded for
// the rest of the run.
const SdlLibrary &sdl();

// Owning handles for the SDL objects the player keeps; null is fine.
struct SdlTextureFree
{
    void operator()(SDL_Texture *p) const
    {
        if (p)
            sdl().SDL_DestroyTexture(p);
    }
};
struct SdlRendererFree
{
    void operator()(SDL_Renderer *p) const
    {
        if (p)
            sdl().SDL_DestroyRenderer(p);
    }
};
struct SdlWindowFree
{
    void operator()(SDL_Window *p) const
    {
        if (p)
            sdl().SDL_DestroyWindow(p);
    }
};
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureFree>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlRendererFree>;
using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlWindowFree>;
